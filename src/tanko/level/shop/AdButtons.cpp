/*
 * Runs two shop buttons that are paid for with an ad: a tap only asks for the ad, and the reward
 * follows later in WatchedAds. Each setup method first stamps the button's negative id, which
 * ShowAds passes on, and hides the button's parent when there is nothing to offer.
 */
#include "tanko/level/shop/AdButtons.h"

#include "data/tanko/GameManager.h"
#include "engine/content/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/shop/ShopItemManager.h"

namespace Tanko {

void FreeMoneyButton::SetUpReward(int money) {
    id = buttonId;
    if (money <= 0) return object().parent()->SetActive(false);
    price = money;
    ChangeButtonPriceText("Get free\n$" + std::to_string(money));
}

void FreeMoneyButton::BuyItem() {
    if (!isClicking) ShowAds();
}

void FreeMoneyButton::WatchedAds() { Tank().MoneyChanged(price); }

void UnlockAllItemButton::Describe(Schema<UnlockAllItemButton>& schema) {
    schema.Extends<ShopItemButton>();
    ENGINE_FIELDS(schema, slider);
}

void UnlockAllItemButton::SetUpOffer() {
    id = buttonId;
    const bool isFirstLevel = GameManager::gameplayMode == GamePlayMode::Adventure && GameManager::currentTank == 1 &&
                              GameManager::currentLevel == 1;
    canUnlockItem = !isFirstLevel && Tank().shopItemManager->UnlockableItemAvailable();
    if (!canUnlockItem) object().parent()->SetActive(false);
}

// An offer that is inactive stays as it is. The slider stands at 1 when nothing can be unlocked,
// and at 0, where the cooldown also ends, when the button is ready.
void UnlockAllItemButton::CheckInteractableState() {
    if (!object().active()) return;
    canUnlockItem = Tank().shopItemManager->UnlockableItemAvailable();
    ChangeButtonInteractable(canUnlockItem);
    slider->SetValue(canUnlockItem ? 0 : 1);
}

void UnlockAllItemButton::BuyItem() {
    if (!isClicking && canUnlockItem) ShowAds();
}

void UnlockAllItemButton::WatchedAds() { Tank().shopItemManager->UnlockAllItems(false); }

void UnlockAllItemButton::DelayAfterWatchedAds(float delayTime) {
    if (canUnlockItem) ShopItemButton::DelayAfterWatchedAds(delayTime);
}

Routine UnlockAllItemButton::DisableAdsButtonTemporarily(float delayTime) {
    co_await ShopItemButton::DisableAdsButtonTemporarily(delayTime);
    // The base routine ends by making the ad button usable whatever is left to unlock, so this
    // check has to come after it.
    CheckInteractableState();
}

}  // namespace Tanko
