/*
 * Offers the next pet slot for shells and carries out the purchase. Showing the offer works out
 * the slot and keeps its place in buttonIndex; the purchase reads price and lock sprite by that
 * same index, so the offer has to be shown first. A purchase either reports too few shells or
 * pays, saves and starts the unlock animation.
 */
#include "tanko/scenes/petselect/UnlockPetSlotPanel_Original.h"

#include "data/tanko/GameData.h"
#include "engine/content/Schema.h"
#include "engine/ui/Text.h"
#include "tanko/scenes/Currency.h"
#include "tanko/scenes/petselect/PetSelectController.h"

namespace Tanko {
namespace {

constexpr int firstSlotForSale = 4;
constexpr int lastSlot = 5;

}  // namespace

void UnlockPetSlotPanel_Original::Describe(Schema<UnlockPetSlotPanel_Original>& schema) {
    ENGINE_FIELDS(schema, purchasePetSlotResultPanel, notEnoughShellPanel, purchaseText, petSelectController,
                  petSlotLockSprites, petSlotPrice);
    ENGINE_HANDLERS(schema, ShowUnlockPetSlotPanel, PurchaseProduct);
}

std::string UnlockPetSlotPanel_Original::Ordinal(int slot) { return slot < lastSlot ? "fourth" : "fifth"; }

void UnlockPetSlotPanel_Original::ShowUnlockPetSlotPanel() {
    const int slot = GameData::playerData->maxPetSlot + 1;
    // With five slots owned, the next would be 6, and no offer appears.
    if (slot > lastSlot) return;
    // Owning 3 slots gives slot 4 and index 0; owning 4 gives index 1. Fewer than 3 would make the
    // index negative, which at() rejects.
    buttonIndex = slot - firstSlotForSale;
    purchaseText->text =
        "Would you like to open the " + Ordinal(slot) + " pet?\n\nCost: " + ShellsText(petSlotPrice.at(buttonIndex));
    object().SetActive(true);
}

void UnlockPetSlotPanel_Original::PurchaseProduct() {
    // Either outcome hides the offer, so a second finger in the same frame buys nothing.
    if (!object().activeSelf()) return;
    PlayerData& player = *GameData::playerData;
    const int price = petSlotPrice.at(buttonIndex);
    if (player.shells < price) {
        notEnoughShellPanel->SetActive(true);
        return object().SetActive(false);
    }
    player.shells -= price;
    // Shells and slot both change before the save, so one save holds the payment and what it
    // bought.
    player.maxPetSlot = firstSlotForSale + buttonIndex;
    petSelectController->SavePlayerData();
    petSelectController->UpdateMaxPetSlotNumber();
    purchasePetSlotResultPanel->SetActive(true);
    petSelectController->_ShowUnlockPetSlotAnimation(object(), petSlotLockSprites.at(buttonIndex));
}

}  // namespace Tanko
