#pragma once

#include "engine/render/Sprite.h"
#include "tanko/Common.h"

namespace Tanko {

class BtnSelectPetController;
class PetPortrait;

/// The pane that describes one pet, and the row of slots with the chosen ones.
class PetInfoPanel : public Component {
public:
    /// Each child is a slot, with its icon as child 0 and its lock as child 2.
    Ref<Object> selectedPetSlots;
    std::vector<Ref<engine::Button>> petLevelButtons;  ///< Three tabs under one parent.
    engine::Sprite selectedPetSlotSprite;
    Ref<engine::Button> upgradeButton;
    Ref<engine::Text> txtMessage, txtPetName, txtPetFullName, txtPetInfo, txtAbility, txtAbilityDescription;
    Ref<PetPortrait> imgPet;
    Ref<Object> hint;  ///< Fills the pane while it shows no pet.

    static void Describe(Schema<PetInfoPanel>& schema);

    void ShowPetInfo(BtnSelectPetController& pet);
    /// Level 1 is the description, and level 2 the upgraded ability.
    void ChangeInfoMessageContent(int level);
    void ResetPetInfo();
    void UpdateSelectedPetNumber(int maxNumber, const std::vector<Ref<BtnSelectPetController>>& selectedPets);

private:
    void OfferUpgrade(bool offered);
    void ShowInSlot(Object& icon, PetName pet) const;

    Ref<BtnSelectPetController> currentPetInfo;
};

}  // namespace Tanko
