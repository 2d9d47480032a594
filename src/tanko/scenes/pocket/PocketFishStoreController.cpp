/*
 * Runs the store, which keeps its offers in the save and replaces them when their period ends or
 * an ad has been watched. A purchase tests the price, puts the goods into the save, locks the
 * button, and then charges and saves in one step. Buying a fish takes two calls, since the name is
 * asked for in between, and currentButtonIndex carries the choice across. Ads work the same way,
 * with freeShellsPanel remembering which reward is due.
 */
#include "tanko/scenes/pocket/PocketFishStoreController.h"

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/content/Schema.h"
#include "engine/ui/Text.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/scenes/Currency.h"
#include "tanko/scenes/pocket/FreeShellsPanel.h"
#include "tanko/scenes/pocket/PocketScreen.h"
#include "tanko/scenes/pocket/StoreButtons.h"
#include "tanko/scenes/pocket/StoreOffers.h"

namespace Tanko {
namespace {

using platform::Clock::Now;

constexpr int plainOffers = PocketFishStoreController::maxFishItem / 2;
constexpr float firstStatus = 60;
constexpr int notYetHungry = -1;

PocketFishData& Save() { return *GameData::pocketFishData; }

}  // namespace

void PocketFishStoreController::Describe(Schema<PocketFishStoreController>& schema) {
    schema.Extends<AdOfferScreen>();
    ENGINE_FIELDS(schema, moneyText, normalFishButtons, colorFishButtons, specialFishButton, upgradeFoodButton,
                  backgroundButton, nameFishPanel, notEnoughMoneyPanel, fullCapacityPanel, confirmUpgradeFoodPanel,
                  buyClip);
    ENGINE_HANDLERS(schema, NameFish, _ConfirmUpgradeFood, _UpgradeFood, _ShowAdsForOffers);
}

void PocketFishStoreController::OnFirstFrame() {
    constexpr platform::Ticks period = updateAllItemsHour * platform::ticksPerHour;
    // Adds nothing, but shows the balance.
    MoneyChanged(0);
    // A refresh point ahead of the clock was set by a clock that was ahead, and would keep the offers for as long.
    const platform::Ticks sinceRefresh = Now() - Save().lastRefreshStore;
    // Existing offers stay while their age is from 0 up to, but not including, 12 hours.
    if (Save().storeItems && sinceRefresh >= 0 && sinceRefresh < period) return BindButtons();
    RefreshShopItems();
    // Rounds down to a multiple of the period. If the clock stands at 27 hours, 24 is stored and
    // the next refresh is due at 36, not 39.
    Save().lastRefreshStore = Now() - Now() % period;
    SaveData();
}

// Leaves lastRefreshStore alone, so offers won by an ad don't postpone the timed refresh.
void PocketFishStoreController::RefreshShopItems() {
    auto& offers = Save().storeItems.emplace();
    // Indexes 0 to 2 ask for plain fish and 3 to 5 for coloured ones.
    for (int i = 0; i < maxFishItem; ++i) offers.push_back(StoreOffers::RandomStoreItemFish(i >= plainOffers));
    Save().storeItem_specialFish = StoreOffers::RandomStoreItemSpecialFish();
    Save().storeItem_food = StoreOffers::RandomStoreItemFood();
    // Clears the stamp that BuyBackground sets, so the new area offer doesn't inherit the purchase
    // of the old one.
    Save().backgroundPurchaseDay = 0;
    BtnPurchaseBackground::RandomBackground();
    BindButtons();
}

void PocketFishStoreController::BindButtons() {
    // A save can hold the fish list without these two offers. Filling them here lets the food
    // methods dereference theirs without a test.
    if (!Save().storeItem_specialFish) Save().storeItem_specialFish = StoreOffers::RandomStoreItemSpecialFish();
    if (!Save().storeItem_food) Save().storeItem_food = StoreOffers::RandomStoreItemFood();
    for (int i = PocketFishStoreButton::specialIndex; i < maxFishItem; ++i) FishButton(i).Init(*this, i);
    upgradeFoodButton->Init();
    backgroundButton->UpdateButtonInfo();
}

PocketFishStoreButton& PocketFishStoreController::FishButton(int buttonIndex) const {
    // The special fish stands outside both rows. For the others, index 4 leads to the coloured row
    // and its child 4 % 3 = 1.
    if (buttonIndex == PocketFishStoreButton::specialIndex) return *specialFishButton;
    const Object& row = buttonIndex < plainOffers ? *normalFishButtons : *colorFishButtons;
    return *row.Child(buttonIndex % plainOffers).Get<PocketFishStoreButton>();
}

bool PocketFishStoreController::CanAfford(int price, const std::string& toDoWhat) {
    // Only tests the balance and takes nothing; a balance equal to the price is enough.
    if (GameData::playerData->shells >= price) return true;
    SetMessage(*notEnoughMoneyPanel,
               "Sorry, but you need more " + CurrencyName() + toDoWhat + ".\n\nKeep playing to earn more!");
    notEnoughMoneyPanel->SetActive(true);
    return false;
}

void PocketFishStoreController::Charge(int price) {
    MoneyChanged(-price);
    GamePlayHelper::PlaySound(buyClip);
    SaveData();
}

void PocketFishStoreController::MoneyChanged(int mone) {
    int& shells = GameData::playerData->shells;
    // A negative balance counts as 0 before the change: -5 with a gain of 10 becomes 10.
    shells = std::max(shells, 0) + mone;
    moneyText->text = std::to_string(shells);
}

void PocketFishStoreController::SaveData() { Get<PocketScreen>()->SaveData(); }

void PocketFishStoreController::BuyFish(int buttonIndex) {
    if (!CanAfford(FishButton(buttonIndex).itemInfo->purchasePrice, " to purchase this fish")) return;
    // A tank with 20 fish is full. Nothing has been paid at this point.
    if (std::ssize(Save().fishPurchased) >= maxBuyableFish) return fullCapacityPanel->SetActive(true);
    currentButtonIndex = buttonIndex;
    nameFishPanel->object().SetActive(true);
}

void PocketFishStoreController::NameFish() {
    PocketFishStoreButton& button = FishButton(currentButtonIndex);
    PocketFish_StoreItemInfo& offer = *button.itemInfo;
    // Stamped before the record is built, so the record is made from an offer that already carries
    // its purchase time.
    offer.purchaseDay = Now();
    Save().fishPurchased.push_back(
        std::make_shared<PocketFish_FishPurchasedData>(nameFishPanel->TakeName(), firstStatus, offer, notYetHungry));
    button.LockItem();
    Charge(offer.purchasePrice);
}

void PocketFishStoreController::_ConfirmUpgradeFood() {
    // A food level of 0 or less stands for a larger amount, a positive one for another kind of
    // food.
    const bool isMore = Save().storeItem_food->foodLevel <= 0;
    confirmUpgradeFoodPanel->Find("Title")->Get<engine::Text>()->text = isMore ? "CONFIRM PURCHASE" : "CHANGE THE FOOD";
    SetMessage(*confirmUpgradeFoodPanel, isMore ? "Would you like to buy more food for your fish?"
                                                : "Are you sure you want to change to this kind of food?");
    confirmUpgradeFoodPanel->SetActive(true);
}

void PocketFishStoreController::_UpgradeFood() {
    confirmUpgradeFoodPanel->SetActive(false);
    PocketFish_StoreItemInfo_UpgradeFood& offer = *Save().storeItem_food;
    const bool isMore = offer.foodLevel <= 0;
    const int price = offer.GetPurchasePrice();
    if (!CanAfford(price, isMore ? " to increase the amount of food" : " to change to this kind of food")) return;
    offer.purchaseDay = Now();
    // Each offer changes one value only: the amount grows by one and keeps its kind, or the kind
    // is replaced and the amount stays.
    if (isMore) {
        ++Save().currentFoodQuantity;
    } else {
        Save().currentFoodLv = offer.foodLevel;
    }
    upgradeFoodButton->LockItem();
    Charge(price);
}

bool PocketFishStoreController::BuyBackground(int price) {
    if (!CanAfford(price, GameManager::changeAsset ? " to purchase this backdrop" : " to purchase this area")) {
        return false;
    }
    // If the purchase is refused, nothing is charged, yet the result is still true, because false
    // is kept for too few shells.
    if (Save().PurchaseBackground()) {
        Save().backgroundPurchaseDay = Now();
        Charge(price);
    }
    return true;
}

void PocketFishStoreController::_ShowAds(Ref<FreeShellsPanel> panel) {
    // A second request during an ad must not replace the panel whose reward is pending.
    if (isShowingAds) return;
    freeShellsPanel = panel;
    RequestAd();
}

void PocketFishStoreController::WatchedAds() {
    EndAd();
    if (freeShellsPanel) {
        freeShellsPanel->WatchedAds();
        // Shows the balance again after the panel has handled its reward.
        MoneyChanged(0);
    } else {
        RefreshShopItems();
        SaveData();
    }
}

}  // namespace Tanko
