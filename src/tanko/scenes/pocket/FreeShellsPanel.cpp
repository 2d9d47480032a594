/*
 * Runs a ring of ads that pay shells, where an item is due once the one before it has been
 * watched. A tap goes from the item to the panel, which remembers it and asks for the ad itself or
 * through the store. The reward comes back through the panel's WatchedAds, which lets the item
 * move the ring on, pays, sets up the items again and saves. Flags and times live in
 * GameData::classicVerData, the stock of rounds in the platform settings.
 */
#include "tanko/scenes/pocket/FreeShellsPanel.h"

#include "data/tanko/GameData.h"
#include "engine/content/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "platform/Settings.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/menu/SaveErrorPanel.h"
#include "tanko/scenes/pocket/PocketFishStoreController.h"
#include "tanko/scenes/pocket/PocketScreen.h"

namespace Tanko {
namespace {

constexpr int lastItem = ClassicVerData::adCount - 1;

}  // namespace

void FreeShellsDailyItem::Describe(Schema<FreeShellsDailyItem>& schema) {
    schema.Extends<TimedOffer>();
    ENGINE_FIELDS(schema, shellValueText, shellValue, cooldownTime_Long, cooldownTime_Short);
    ENGINE_HANDLERS(schema, _ShowAds);
}

// The first item follows the last, which closes the ring.
int FreeShellsDailyItem::previousIndex() const { return buttonIndex == 0 ? lastItem : buttonIndex - 1; }

platform::Ticks FreeShellsDailyItem::opensAt() const { return lastWatchAdTime + lockTime(); }

// The first item uses the short time, by default 21600 seconds or six hours; later items use the
// long one.
platform::Ticks FreeShellsDailyItem::lockTime() const {
    return (buttonIndex > 0 ? cooldownTime_Long : cooldownTime_Short) * platform::ticksPerSecond;
}

void FreeShellsDailyItem::RestartLock(platform::Ticks start) {
    lastWatchAdTime = GameData::classicVerData->freeShellsDailyWatchAdTime.at(buttonIndex) = start;
    // Kept only in memory, the lock would start again at every launch while the stored moment is still ahead.
    if (storeController) storeController->SaveRing();
}

void FreeShellsDailyItem::Init(FreeShellsPanel& panel) {
    const ClassicVerData& ring = *GameData::classicVerData;
    // Set before anything can unlock the item, because UnlockItem goes through the panel. The
    // place among the siblings is the item's index in the ring, so reordering them changes the
    // order of the ads.
    storeController = panel;
    buttonIndex = object().siblingIndex();
    shellValueText->text = std::to_string(shellValue);
    lastWatchAdTime = ring.freeShellsDailyWatchAdTime.at(buttonIndex);

    const bool isDue = ring.isWatchedAd.at(previousIndex());
    button->object().SetActive(isDue);
    if (!isDue) {
        // A countdown left running would unlock the item out of turn.
        buttonLock->SetActive(false);
    } else if (buttonIndex == 0 && panel.GetStockValue() > 0) {
        // While stock remains, a new round opens without a wait. At zero stock the first item has
        // to sit out its lock.
        UnlockItem();
    } else {
        LockUnlessDue();
    }
}

void FreeShellsDailyItem::UnlockItem() {
    // The first item opening with no stock means its wait is over, so the stock is filled up for
    // new rounds.
    if (buttonIndex == 0 && storeController->GetStockValue() <= 0) storeController->RefreshStock();
    TimedOffer::UnlockItem();
    if (storeController) storeController->SaveRing();
}

int FreeShellsDailyItem::WatchedAds() {
    ClassicVerData& ring = *GameData::classicVerData;
    lastWatchAdTime = platform::Clock::Now();
    // Marking this item and clearing the one before passes the turn on: after item 1, flag 0 is
    // off and flag 1 on, so item 2 is due.
    ring.isWatchedAd.at(buttonIndex) = true;
    ring.isWatchedAd.at(previousIndex()) = false;
    ring.freeShellsDailyWatchAdTime.at(buttonIndex) = lastWatchAdTime;
    // The last item ends a round, taking the stock from 3 to 2, say. The first item's time is
    // moved to this moment too, so its wait counts from the end of the round and not from its own
    // ad.
    if (buttonIndex == lastItem) {
        storeController->SetStockValue(storeController->GetStockValue() - 1);
        ring.freeShellsDailyWatchAdTime.front() = lastWatchAdTime;
    }
    LockItem();
    return shellValue;
}

void FreeShellsDailyItem::_ShowAds() {
    if (storeController) storeController->_ShowAds(*this);
}

void FreeShellsPanel::Describe(Schema<FreeShellsPanel>& schema) {
    schema.Extends<AdOfferScreen>();
    ENGINE_FIELDS(schema, freeShellsDailyItemList, stockValueText, rewardClip);
    ENGINE_OPTIONAL(schema, pocketFishStoreController, playerCurrentCoinText, internetErrorPanel);
}

void FreeShellsPanel::OnCreate() {
    // In the store the ads are requested by the store's controller, so the panel needs its own
    // setup just outside it.
    if (!pocketFishStoreController) SetUpQuillfenAds();
}

void FreeShellsPanel::OnEnable() {
    // Items read the ring as they are set up, so without it the panel closes itself.
    if (GameData::classicVerData) {
        RefreshItems();
    } else {
        object().SetActive(false);
    }
}

void FreeShellsPanel::RefreshItems() {
    // With nothing stored yet, the stock starts full at 3.
    SetStockValue(platform::Settings::GetInt(stockValueName, stockValueMax));
    for (const auto& item : freeShellsDailyItemList->children()) item->Get<FreeShellsDailyItem>()->Init(*this);
}

// Stored at once, because RefreshItems reads the value back from the settings.
void FreeShellsPanel::SetStockValue(int value) {
    stockValue = value;
    platform::Settings::SetInt(stockValueName, value);
    UpdateStockValueText();
}

void FreeShellsPanel::UpdateStockValueText() {
    stockValueText->text = "STOCK (" + std::to_string(stockValue) + ")";
    stockValueText->object().parent()->SetActive(stockValue > 0);
}

void FreeShellsPanel::_ShowAds(FreeShellsDailyItem& item) {
    // Kept because the reward arrives later, in a call that does not say which item it is for.
    currentItem = item;
    if (pocketFishStoreController) {
        pocketFishStoreController->_ShowAds(*this);
    } else {
        RequestAd();
    }
}

void FreeShellsPanel::WatchedAds() {
    EndAd();
    // Taken out as it is read, so a second report of the same ad finds no item and pays nothing.
    const Ref<FreeShellsDailyItem> item = std::exchange(currentItem, {});
    if (!item) return;
    GameData::playerData->shells += item->WatchedAds();
    if (playerCurrentCoinText) playerCurrentCoinText->text = std::to_string(GameData::playerData->shells);
    GamePlayHelper::PlaySound(rewardClip);
    // Comes after the item has moved the ring on, so that the next item shows its button.
    RefreshItems();
    SaveRing();
}

void FreeShellsPanel::SaveRing() {
    if (internetErrorPanel) return internetErrorPanel->SaveThen(GameData::SaveClassicVerData);
    // The store's Try again saves the bundle, which holds the ring and the shells too.
    GameData::SaveClassicVerData([store = pocketFishStoreController](bool written) {
        if (!written && store) store->Get<PocketScreen>()->internetErrorPanel->SetActive(true);
    });
}

}  // namespace Tanko
