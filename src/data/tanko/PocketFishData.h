#pragma once

#include <array>
#include <string>

#include "data/tanko/TankData.h"
#include "platform/Clock.h"

namespace Tanko {

/// A fish that the store offers.
struct PocketFish_StoreItemInfo {
    static constexpr std::string_view typeName = "Tanko.PocketFish_StoreItemInfo";

    FishName fishType = FishName::Guppy;
    int fishLevel = 0;
    int fishColor = 0;
    int purchasePrice = 0;
    platform::Ticks purchaseDay = 0;  ///< When it was last bought.

    PocketFish_StoreItemInfo() = default;
    PocketFish_StoreItemInfo(FishName fishType, int fishLevel, int fishColor, int price, platform::Ticks purchaseDay)
        : fishType(fishType),
          fishLevel(fishLevel),
          fishColor(fishColor),
          purchasePrice(price),
          purchaseDay(purchaseDay) {}

    void Describe(platform::Archive& archive);
};

/// The store's food offer.
struct PocketFish_StoreItemInfo_UpgradeFood {
    static constexpr std::string_view typeName = "Tanko.PocketFish_StoreItemInfo_UpgradeFood";

    int foodLevel = 0;  ///< 0 offers one more pellet at a time; 1 to 4 that kind of food.
    platform::Ticks purchaseDay = 0;

    PocketFish_StoreItemInfo_UpgradeFood() = default;
    PocketFish_StoreItemInfo_UpgradeFood(int foodLevel, platform::Ticks purchaseDay)
        : foodLevel(foodLevel), purchaseDay(purchaseDay) {}

    int GetPurchasePrice() const;

    void Describe(platform::Archive& archive);
};

/// A fish that the player owns.
struct PocketFish_FishPurchasedData : PocketFish_FishData {
    static constexpr std::string_view typeName = "Tanko.PocketFish_FishPurchasedData";
    static constexpr int kingLevel = 4;  ///< A fish of this level keeps it.
    static constexpr float maxStatus = 100;

    std::string name;
    float status = 60;  ///< Well-being, 0 to `maxStatus`.
    platform::Ticks purchaseDay = 0;
    int purchasePrice = 0;
    int fishLevel = 1;
    int fishColor = 0;
    float statusChangeAmount = 0;  ///< How fast `status` falls.

    PocketFish_FishPurchasedData() = default;
    PocketFish_FishPurchasedData(std::string name, float status, const PocketFish_StoreItemInfo& offer,
                                 int hungryPoint);
    PocketFish_FishPurchasedData(std::string name, float status, platform::Ticks purchaseDay, int purchasePrice,
                                 int fishColor, FishName fishType, int hungryPoint);

    /// Guppies and breeders grow with the days since they were bought.
    void UpdateFishLevel();
    int GetResaleValue() const;
    FishStatus GetFishStatus() const;
    /// Raises `status` to the top of the next band and returns that band.
    FishStatus FishStatusUp();

    void Describe(platform::Archive& archive);
};

/// The pocket-fish mode's save.
struct PocketFishData {
    static constexpr std::string_view typeName = "Tanko.PocketFishData";
    static constexpr int areaCount = 4;

    std::vector<std::shared_ptr<PocketFish_FishPurchasedData>> fishPurchased;
    std::shared_ptr<PocketFish_FishData> melbinChild;
    std::optional<std::vector<std::shared_ptr<PocketFish_StoreItemInfo>>> storeItems;
    std::shared_ptr<PocketFish_StoreItemInfo_UpgradeFood> storeItem_food;
    std::shared_ptr<PocketFish_StoreItemInfo> storeItem_specialFish;
    int storeItems_BackgroundIndex = 0;
    std::vector<PetName> selectedPets;
    platform::Ticks lastRefreshStore = 0;  ///< Start of the half day in which the offers were rolled.
    int currentBackground = 0;
    int currentFoodLv = 1;
    int currentFoodQuantity = 1;
    int backgroundPurchased = 1;  ///< How many of `backgroundState` are true.
    std::array<bool, areaCount> backgroundState{true};
    platform::Ticks backgroundPurchaseDay = 0;
    TankData tankData;
    int bulletLv = 0;
    float gunCountdownTime = 0;  ///< Seconds.

    /// Buys the background on offer; false when it is owned already.
    bool PurchaseBackground();
    /// False when it is not owned.
    bool SellBackground(int backgroundIndex);
    static int GetBackgroundPrice() { return 5000; }
    static int GetBackgroundRefundValue() { return 3000; }

    /// Brings a loaded record into the ranges that the game relies on. Says whether a fish was lost or the food or
    /// the gun were out of their range.
    bool Repair();

    void Describe(platform::Archive& archive);
};

}  // namespace Tanko
