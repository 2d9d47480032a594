#pragma once

#include "engine/render/Sprite.h"
#include "tanko/Common.h"

namespace Tanko {

class PetPortrait;

/// One pet's button in the selection, which also holds its texts and the price of its upgrade.
class BtnSelectPetController : public Component {
public:
    PetName petName = PetName::Borrim;
    std::string petFullName, petInfo, ability, abilityDescription;
    int cost = 0;
    engine::Sprite imgSelected, imgNormal;
    Ref<PetPortrait> portrait;
    Ref<Object> lockMark;  ///< Stands in for a pet that is not won yet.
    Ref<Object> saleMark;  ///< Stands in for a bonus pet that is not bought yet.
    bool isSelected = false;

    static void Describe(Schema<BtnSelectPetController>& schema);

    /// From 0 for the bonus pets, and negative for all others.
    int bonusIndex() const { return engine::Index(petName) - engine::Index(PetName::Sollen); }

    void ChangeButtonStatus();
    /// Chooses the pet without a sound.
    void SelectSavedPetButton();
    void BonusPet_Click(int price);
    void ShowPetInfo();

protected:
    void OnEnable() override;

private:
    bool IsUnlocked() const;
    bool IsOwned() const;
    void SetSelected(bool selected);
};

}  // namespace Tanko
