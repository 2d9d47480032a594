/*
 * Fills the pane for one pet and the row of chosen pets, from data that the selection buttons
 * hold. ShowPetInfo remembers the pet, and the tabs then switch between its description and its
 * ability, while ResetPetInfo forgets it and brings back the hint. The slots are redrawn in full
 * on each change, apart from which pet the pane shows.
 */
#include "tanko/scenes/petselect/PetInfoPanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/scenes/petselect/BtnSelectPetController.h"
#include "tanko/scenes/petselect/PetPortrait.h"

namespace Tanko {
namespace {

// These are the levels that ChangeInfoMessageContent accepts; other values leave the pane
// unchanged.
constexpr int descriptionTab = 1;
constexpr int abilityTab = 2;
constexpr Vec2 zidelIconScale{1, 0.5F};

// Empty once the slots are full, and in pocket mode, where no next level is waiting. One free slot
// gives "1 more pet", two give "2 more pets".
std::string Request(int freeSlots) {
    if (freeSlots == 0 || GamePlayHelper::IsPocketMode()) return "";
    return "Choose " + std::to_string(freeSlots) + (freeSlots == 1 ? " more pet" : " more pets") +
           " to take to the next level";
}

}  // namespace

void PetInfoPanel::Describe(Schema<PetInfoPanel>& schema) {
    ENGINE_FIELDS(schema, selectedPetSlots, petLevelButtons, selectedPetSlotSprite, upgradeButton, txtMessage,
                  txtPetName, txtPetFullName, txtPetInfo, txtAbility, txtAbilityDescription, imgPet, hint);
    ENGINE_HANDLERS(schema, ChangeInfoMessageContent);
}

void PetInfoPanel::ShowPetInfo(BtnSelectPetController& pet) {
    // Must be set before ChangeInfoMessageContent at the end, which does nothing without a pet.
    currentPetInfo = pet;
    const bool isUpgraded = PetPortrait::IsUpgraded(pet.petName);
    OfferUpgrade(!isUpgraded);
    txtPetName->text = GamePlayHelper::GetDisplayName(pet.petName);
    txtPetFullName->text = pet.petFullName;
    imgPet->Show(pet.petName);
    hint->SetActive(false);
    petLevelButtons.at(0)->interactable = true;
    // The ability tab opens only for an upgraded pet, the same test that withdraws the upgrade
    // button.
    petLevelButtons.at(1)->interactable = isUpgraded;
    petLevelButtons.at(2)->interactable = false;
    petLevelButtons[0]->object().parent()->SetActive(true);
    ChangeInfoMessageContent(descriptionTab);
}

void PetInfoPanel::ChangeInfoMessageContent(int level) {
    if (!currentPetInfo || (level != descriptionTab && level != abilityTab)) return;
    // Both tabs' texts are filled each time, and the choice of tab only decides which object is
    // shown.
    txtPetInfo->text = currentPetInfo->petInfo;
    txtAbility->text = currentPetInfo->ability;
    txtAbilityDescription->text = currentPetInfo->abilityDescription;
    txtPetInfo->object().SetActive(level == descriptionTab);
    txtAbility->object().SetActive(level == abilityTab);
}

// Works on whichever upgradeButton is set, so PetSelectController::ShowPetPanel calls ShowButtons,
// which may replace it, before this.
void PetInfoPanel::ResetPetInfo() {
    currentPetInfo = {};
    petLevelButtons.at(0)->object().parent()->SetActive(false);
    OfferUpgrade(false);
    txtPetInfo->object().SetActive(false);
    txtAbility->object().SetActive(false);
    txtPetName->text.clear();
    txtPetFullName->text.clear();
    imgPet->Clear();
    hint->SetActive(true);
}

// The button object itself stays active; its image and label are what come and go. The label has
// to be child 0.
void PetInfoPanel::OfferUpgrade(bool offered) {
    upgradeButton->interactable = offered;
    upgradeButton->Get<engine::Image>()->SetEnabled(offered);  // A button with no label would look broken.
    upgradeButton->object().Child(0).Get<engine::Text>()->text = offered ? "UPGRADE" : "";
}

// Needs at least maxNumber slots, and no more pets than that, which AddPet sees to. With 4 slots
// and 2 pets, slots 0 and 1 get icons, 2 and 3 stay empty, and the message asks for 2 more. Slots
// past maxNumber are not touched.
void PetInfoPanel::UpdateSelectedPetNumber(int maxNumber,
                                           const std::vector<Ref<BtnSelectPetController>>& selectedPets) {
    const int selectedNumber = static_cast<int>(selectedPets.size());
    txtMessage->text = Request(maxNumber - selectedNumber);
    for (int i = 0; i < maxNumber; ++i) {
        const Object& slot = selectedPetSlots->Child(i);
        slot.Get<engine::Button>()->interactable = false;
        slot.Get<engine::Image>()->sprite = selectedPetSlotSprite;
        slot.Child(2).SetActive(false);
        slot.Child(0).SetActive(i < selectedNumber);
        if (i < selectedNumber) ShowInSlot(slot.Child(0), selectedPets[i]->petName);
    }
}

// Stretch and scale are set for other pets too, because removing a pet shifts those behind it into
// icons that Zidel may have used.
void PetInfoPanel::ShowInSlot(Object& icon, PetName pet) const {
    const bool isZidel = pet == PetName::Zidel;
    const auto image = icon.Get<engine::Image>();
    image->sprite = PetPortrait::SpriteOf(pet);
    image->stretch = isZidel;  // The flat cloud fills the tall icon, and is then drawn at half its height.
    icon.SetLocalScale(isZidel ? zidelIconScale : Vec2(1, 1));
}

}  // namespace Tanko
