/*
 * Holds the rules of the pocket-fish save: how bought fish age, feel and resell, which backgrounds
 * are owned, and what a loaded record must look like. A store offer becomes an owned fish through
 * the constructors, which work out its level from the purchase time at once; the resale value
 * follows from that level. Repair drops fish that cannot be made, bounds the numbers and recounts
 * the backgrounds. It leaves the tank inside the save alone, because TankData repairs itself while
 * it is read.
 */
#include "data/tanko/PocketFishData.h"

#include <cmath>

#include "data/Repair.h"
#include "platform/records/Archive.h"

namespace Tanko {

using platform::Archive;
using Purchased = PocketFish_FishPurchasedData;

namespace {

constexpr float statusPerBand = 20;
constexpr int adultLevel = 3;
constexpr int bestFoodLv = engine::Index(FoodType::SuperFood);
constexpr int maxBulletLv = 10;
constexpr std::size_t fishOffers = 6;

bool GrowsWithAge(FishName kind) { return kind == FishName::Guppy || kind == FishName::Breeder; }

void LimitMoment(platform::Ticks& moment) { moment = platform::Clock::Clamp(moment); }

/// For an offer or an owned fish; false when no fish can be made of it.
template <class Fish>
bool RepairFish(const std::shared_ptr<Fish>& fish) {
    // Only a missing fish or an unknown kind is fatal; the other values are bounded in place
    // without a report.
    if (!fish || !IsKnown(fish->fishType)) return false;
    Limit(fish->fishLevel, 1, Purchased::kingLevel);
    AtLeast(fish->fishColor, 0);
    LimitMoment(fish->purchaseDay);
    return true;
}

void RepairStore(PocketFishData& data) {
    LimitMoment(data.lastRefreshStore);
    LimitMoment(data.backgroundPurchaseDay);
    Limit(data.storeItems_BackgroundIndex, 0, PocketFishData::areaCount - 1);
    if (data.storeItem_food) {
        Limit(data.storeItem_food->foodLevel, 0, bestFoodLv);
        LimitMoment(data.storeItem_food->purchaseDay);
    }
    if (!RepairFish(data.storeItem_specialFish)) data.storeItem_specialFish.reset();
    if (!data.storeItems) return;
    const auto& offers = *data.storeItems;
    // The test also repairs: RepairFish bounds each offer as all_of visits it. One bad offer, or a
    // list shorter than six, discards them all.
    if (offers.size() >= fishOffers && std::ranges::all_of(offers, RepairFish<PocketFish_StoreItemInfo>)) return;
    // The store rolls new offers at the next visit.
    data.storeItems.reset();
    data.lastRefreshStore = 0;
}

}  // namespace

int PocketFish_StoreItemInfo_UpgradeFood::GetPurchasePrice() const {
    constexpr int pelletPrice = 300;
    constexpr int foodKindPrice = 500;
    return foodLevel <= 0 ? pelletPrice : foodKindPrice;
}

Purchased::PocketFish_FishPurchasedData(std::string name, float status, const PocketFish_StoreItemInfo& offer,
                                        int hungryPoint)
    : PocketFish_FishData(offer.fishType, static_cast<float>(hungryPoint)),
      name(std::move(name)),
      status(status),
      purchaseDay(offer.purchaseDay),
      purchasePrice(offer.purchasePrice),
      fishLevel(offer.fishLevel),
      fishColor(offer.fishColor) {
    // Must run after the members are set, as it reads them. The offer's level survives only when
    // it is kingLevel; otherwise kind and age decide.
    UpdateFishLevel();
}

Purchased::PocketFish_FishPurchasedData(std::string name, float status, platform::Ticks purchaseDay, int purchasePrice,
                                        int fishColor, FishName fishType, int hungryPoint)
    : Purchased(std::move(name), status, {fishType, 1, fishColor, purchasePrice, purchaseDay}, hungryPoint) {}

void Purchased::UpdateFishLevel() {
    // A purchase stamped by a clock that was ahead counts from when the clock is right, not from that far ahead.
    purchaseDay = std::min(purchaseDay, platform::Clock::Now());
    if (fishLevel == kingLevel) return;
    fishLevel = 1;
    if (!GrowsWithAge(fishType)) return;
    const auto days = (platform::Clock::Now() - purchaseDay) / platform::ticksPerDay;
    // Whole days count. Color 0 reaches level 2 after 1 day and adultLevel after 3; other colors
    // take 2 and 5 days.
    const int daysPerLevel = fishColor == 0 ? 1 : 2;
    if (days >= daysPerLevel) fishLevel = 2;
    if (days > 2 * daysPerLevel) fishLevel = adultLevel;
}

int Purchased::GetResaleValue() const {
    // Half is also the share of a kingLevel fish and of kinds that do not grow. The result is
    // rounded up: a level 2 guppy bought for 150 gives 112.5, so 113.
    double share = 0.5;
    if (GrowsWithAge(fishType) && fishLevel == 2) share = 0.75;
    if (GrowsWithAge(fishType) && fishLevel == adultLevel) share = 1;
    return static_cast<int>(std::ceil(share * purchasePrice));
}

FishStatus Purchased::GetFishStatus() const {
    // The upper edge of a band belongs to it: status 60 is not above 60 but is above 40, which
    // makes it band 2. Band 0 takes everything up to 20.
    int band = engine::Index(FishStatus::Happy);
    while (band > 0 && status <= static_cast<float>(band) * statusPerBand) --band;
    return static_cast<FishStatus>(band);
}

FishStatus Purchased::FishStatusUp() {
    const int nextBand = engine::Index(GetFishStatus()) + 1;
    // From status 60, in band 2, nextBand is 3 and status becomes 80, the upper edge of band 3.
    // The cap keeps status within 100.
    status = std::min(static_cast<float>(nextBand + 1) * statusPerBand, maxStatus);
    return GetFishStatus();
}

bool PocketFishData::PurchaseBackground() {
    // The exchange marks the background as owned and returns what it was before, so buying it
    // again leaves the count alone. No money is taken here.
    if (std::exchange(backgroundState.at(storeItems_BackgroundIndex), true)) return false;
    ++backgroundPurchased;
    return true;
}

bool PocketFishData::SellBackground(int backgroundIndex) {
    if (!std::exchange(backgroundState.at(backgroundIndex), false)) return false;
    --backgroundPurchased;
    return true;
}

bool PocketFishData::Repair() {
    bool repaired = std::erase_if(fishPurchased, std::not_fn(RepairFish<Purchased>)) > 0;
    for (const auto& fish : fishPurchased) Limit(fish->status, 0, Purchased::maxStatus);
    std::erase_if(selectedPets, std::not_fn(IsKnown<PetName>));
    RepairStore(*this);
    // At least one background must be owned, so the first is given when none is. The recount has
    // to follow this.
    if (std::ranges::count(backgroundState, true) == 0) backgroundState[0] = true;
    backgroundPurchased = static_cast<int>(std::ranges::count(backgroundState, true));
    Limit(currentBackground, 0, areaCount - 1);
    AtLeast(currentFoodQuantity, 1);
    repaired |= Limit(currentFoodLv, 1, bestFoodLv);
    repaired |= Limit(bulletLv, 0, maxBulletLv);
    return repaired;
}

void PocketFish_StoreItemInfo::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, fishType, fishLevel, fishColor, purchasePrice, purchaseDay);
}

void PocketFish_StoreItemInfo_UpgradeFood::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, foodLevel, purchaseDay);
}

void Purchased::Describe(Archive& archive) {
    // Describe is not virtual and hides the base's, so without this call the base fields would be
    // left out.
    PocketFish_FishData::Describe(archive);
    PLATFORM_FIELDS(archive, name, status, purchaseDay, purchasePrice, fishLevel, fishColor, statusChangeAmount);
}

void PocketFishData::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, fishPurchased, melbinChild, storeItems, storeItem_food, storeItem_specialFish,
                    storeItems_BackgroundIndex, selectedPets, lastRefreshStore, currentBackground, currentFoodLv,
                    currentFoodQuantity, backgroundPurchased, backgroundState, backgroundPurchaseDay, tankData,
                    bulletLv, gunCountdownTime);
}

}  // namespace Tanko
