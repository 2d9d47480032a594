#pragma once

#include "tanko/scenes/pocket/AdOfferScreen.h"
#include "tanko/scenes/pocket/TimedOffer.h"

namespace Tanko {

class FreeShellsPanel;
class PocketFishStoreController;
class SaveErrorPanel;

/// One step of the ring of ads that pay shells.
class FreeShellsDailyItem : public TimedOffer {
public:
    Ref<engine::Text> shellValueText;
    int shellValue = 0;
    int cooldownTime_Long = 0;       ///< Seconds that a later item waits after its own ad.
    int cooldownTime_Short = 21600;  ///< Seconds that the first item waits, with no stock, after the last round.

    static void Describe(Schema<FreeShellsDailyItem>& schema);

    void Init(FreeShellsPanel& panel);
    void UnlockItem() override;
    /// Moves the ring on, and returns the shells that are owed.
    int WatchedAds();
    void _ShowAds();

protected:
    platform::Ticks opensAt() const override;
    platform::Ticks lockTime() const override;
    void RestartLock(platform::Ticks start) override;

private:
    int previousIndex() const;

    Ref<FreeShellsPanel> storeController;
    int buttonIndex = -1;
    platform::Ticks lastWatchAdTime = 0;
};

/// Offers shells for ads, one item of the ring at a time, for as many rounds as the stock lasts.
class FreeShellsPanel : public AdOfferScreen {
public:
    static constexpr const char* stockValueName = "stockValue";
    static constexpr int stockValueMax = 3;

    Ref<PocketFishStoreController> pocketFishStoreController;  ///< In the store, which then plays the ads.
    Ref<SaveErrorPanel> internetErrorPanel;  ///< In a menu; in the store, the store's own dialog says so.
    Ref<Object> freeShellsDailyItemList;
    Ref<engine::Text> playerCurrentCoinText;
    Ref<engine::Text> stockValueText;  ///< Its parent is the badge.
    Sound rewardClip;

    static void Describe(Schema<FreeShellsPanel>& schema);

    int GetStockValue() const { return stockValue; }
    void SetStockValue(int value);
    void RefreshStock() { SetStockValue(stockValueMax); }
    void _ShowAds(FreeShellsDailyItem& item);
    void WatchedAds() override;
    /// Saves the ring, and says so when it could not be written.
    void SaveRing();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void RefreshItems();
    void UpdateStockValueText();

    Ref<FreeShellsDailyItem> currentItem;
    int stockValue = 0;
};

}  // namespace Tanko
