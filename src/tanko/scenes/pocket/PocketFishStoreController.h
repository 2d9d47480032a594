#pragma once

#include "tanko/scenes/pocket/AdOfferScreen.h"

namespace Tanko {

class BtnPurchaseBackground;
class FishNameForm;
class FreeShellsPanel;
class PocketFishStoreButton;
class PocketFishStoreButton_UpgradeFood;

/// Sells fish, food and areas for the pocket tank. It stands beside a `PocketScreen`.
class PocketFishStoreController : public AdOfferScreen {
public:
    static constexpr int updateAllItemsHour = 12;
    static constexpr int maxBuyableFish = 20;
    static constexpr int maxFishItem = 6;  ///< The first half is plain, the second coloured.

    Ref<engine::Text> moneyText;
    Ref<Object> normalFishButtons, colorFishButtons;
    Ref<PocketFishStoreButton> specialFishButton;
    Ref<PocketFishStoreButton_UpgradeFood> upgradeFoodButton;
    Ref<BtnPurchaseBackground> backgroundButton;
    Ref<FishNameForm> nameFishPanel;
    Ref<Object> notEnoughMoneyPanel, fullCapacityPanel, confirmUpgradeFoodPanel;
    Sound buyClip;

    static void Describe(Schema<PocketFishStoreController>& schema);

    /// Asks for the fish's name; `NameFish` completes the purchase.
    void BuyFish(int buttonIndex);
    void NameFish();
    void _ConfirmUpgradeFood();
    void _UpgradeFood();
    /// False when the shells do not suffice.
    bool BuyBackground(int price);

    /// The ad is for that panel's reward or, with none, for new offers.
    void _ShowAds(Ref<FreeShellsPanel> panel);
    void _ShowAdsForOffers() { _ShowAds({}); }
    void WatchedAds() override;

protected:
    void OnCreate() override { SetUpQuillfenAds(); }
    void OnFirstFrame() override;

private:
    void RefreshShopItems();
    void BindButtons();
    PocketFishStoreButton& FishButton(int buttonIndex) const;
    /// When not, it tells the player that they need more shells `toDoWhat`.
    bool CanAfford(int price, const std::string& toDoWhat);
    /// Pays for what has just been handed over, and saves.
    void Charge(int price);
    void MoneyChanged(int mone);
    void SaveData();

    int currentButtonIndex = 0;
    Ref<FreeShellsPanel> freeShellsPanel;
};

}  // namespace Tanko
