/*
 * Runs one pet's button: it works out from the player data whether the pet is locked, for sale or
 * owned, and passes taps on to the PetSelectController of the scene. The button holds only its own
 * selected look, while the controller keeps the list of chosen pets and can turn a choice down.
 * The two therefore call each other, and must agree on isSelected.
 */
#include "tanko/scenes/petselect/BtnSelectPetController.h"

#include "data/tanko/GameData.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "tanko/scenes/petselect/PetPortrait.h"
#include "tanko/scenes/petselect/PetSelectController.h"

namespace Tanko {

void BtnSelectPetController::Describe(Schema<BtnSelectPetController>& schema) {
    ENGINE_FIELDS(schema, petName, petFullName, petInfo, ability, abilityDescription, cost, imgSelected, imgNormal,
                  portrait, lockMark, saleMark, isSelected);
    ENGINE_HANDLERS(schema, ChangeButtonStatus, BonusPet_Click, ShowPetInfo);
}

bool BtnSelectPetController::IsUnlocked() const {
    const PlayerData& player = *GameData::playerData;
    // Pets before Kavim open in the order of PetName, so unlockedPets of 3 opens indexes 0, 1 and
    // 2. Kavim and those after it, bonus pets included, open together with unlocked_Kavim.
    return petName < PetName::Kavim ? player.unlockedPets > engine::Index(petName) : player.unlocked_Kavim;
}

bool BtnSelectPetController::IsOwned() const {
    // The sign test comes first, so that a negative index does not reach at().
    return IsUnlocked() && (bonusIndex() < 0 || GameData::playerData->unlocked_BonusPets.at(bonusIndex()));
}

// The marks are read from the player data here alone, so a purchase shows when the button is next
// enabled. A bonus pet for sale can be tapped, but has no portrait yet.
void BtnSelectPetController::OnEnable() {
    Get<engine::Button>()->interactable = IsUnlocked();
    lockMark->SetActive(!IsUnlocked());
    saleMark->SetActive(IsUnlocked() && !IsOwned());
    if (IsOwned()) portrait->Show(petName);
}

void BtnSelectPetController::SetSelected(bool selected) {
    isSelected = selected;
    Get<engine::Image>()->sprite = selected ? imgSelected : imgNormal;
}

void BtnSelectPetController::ChangeButtonStatus() {
    // Flipped before the controller is told. If AddPet has no room it calls this method again,
    // which flips the look back and ends in a RemovePet that finds nothing.
    SetSelected(!isSelected);
    if (isSelected) {
        PetSelectController::InScene().AddPet(*this, true);
    } else {
        PetSelectController::InScene().RemovePet(*this, true);
    }
    engine::Ui::ClearSelection();
}

void BtnSelectPetController::SelectSavedPetButton() {
    SetSelected(true);
    PetSelectController::InScene().AddPet(*this, false);
}

void BtnSelectPetController::BonusPet_Click(int price) {
    // Once bought, a bonus pet's button chooses and drops the pet like the others.
    if (IsOwned()) return ChangeButtonStatus();
    PetSelectController::InScene()._ShowBuyBonusPetPanel(*this, price);
}

void BtnSelectPetController::ShowPetInfo() {
    if (IsOwned()) PetSelectController::InScene().ShowPetInfo(*this);
}

}  // namespace Tanko
