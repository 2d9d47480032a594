/*
 * Declares shop buttons that sit outside the numbered slots and trade an ad for money or for
 * unlocked items, each through its own WatchedAds.
 */
#pragma once

#include "tanko/level/shop/ShopItemButton.h"

namespace Tanko {

/// Gives money for an ad.
class FreeMoneyButton : public ShopItemButton {
public:
    static constexpr int buttonId = -2;

    void SetUpReward(int money);
    void BuyItem() override;
    void WatchedAds() override;
};

/// Unlocks every item for an ad.
class UnlockAllItemButton : public ShopItemButton {
public:
    static constexpr int buttonId = -3;

    // Refreshed by SetUpOffer and CheckInteractableState; BuyItem relies on it without asking the
    // manager again.
    bool canUnlockItem = false;
    Ref<engine::Slider> slider;

    static void Describe(Schema<UnlockAllItemButton>& schema);

    void SetUpOffer();
    void CheckInteractableState();
    void BuyItem() override;
    void WatchedAds() override;
    void DelayAfterWatchedAds(float delayTime) override;

protected:
    Routine DisableAdsButtonTemporarily(float delayTime) override;
};

}  // namespace Tanko
