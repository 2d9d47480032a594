/*
 * Rolls new store offers from fixed ranges of prices, colours and food kinds. Prices are drawn in
 * whole steps and then multiplied, so they stay round numbers. Fish offers depend on the draws
 * alone, while food offers also look at the quantity and kind in the save, so that they never
 * offer a pellet beyond the limit or the food in use.
 */
#include "tanko/scenes/pocket/StoreOffers.h"

#include "data/tanko/GameData.h"
#include "engine/core/Random.h"
#include "tanko/level/GamePlayController.h"

namespace Tanko::StoreOffers {
namespace {

/// Whole numbers, both ends included.
struct Range {
    int from;
    int to;

    // `Int` leaves out its upper end, hence the 1: {5, 8} draws 5, 6, 7 or 8.
    int Draw() const { return engine::Random::Int(from, to + 1); }
};

/// What the store asks for one kind of fish, plain or coloured, and how many colours it comes in.
struct Listing {
    Range plainPrice;
    Range coloredPrice;
    Range colors;
};

constexpr int priceStep = 100;
/// By `FishName`, in steps.
constexpr std::array<Listing, 7> listings{{
    {{5, 8}, {10, 13}, {1, 3}},
    {{25, 28}, {30, 33}, {1, 3}},
    {{15, 18}, {10, 11}, {1, 1}},
    {{20, 23}, {25, 28}, {1, 3}},
    {{30, 33}, {35, 38}, {1, 3}},
    {{10, 13}, {15, 18}, {1, 3}},
    {{35, 39}, {40, 49}, {1, 3}},
}};

constexpr int specialPriceStep = 200;
constexpr Range rarityPrice{20, 24}, rarityColors{1, 2};
constexpr Range kingPrice{15, 19}, kingColors{0, 6};
constexpr Range foodKinds{1, 4};

std::shared_ptr<PocketFish_StoreItemInfo> Offer(FishName kind, int level, int color, int price) {
    return std::make_shared<PocketFish_StoreItemInfo>(kind, level, color, price, 0);
}

}  // namespace

std::shared_ptr<PocketFish_StoreItemInfo> RandomStoreItemFish(bool isColorFish) {
    const int kind = engine::Random::Int(0, std::ssize(listings));
    const Listing& listing = listings.at(kind);
    // A plain fish of kind 0 draws 5 to 8 steps and costs 500 to 800; its colour is 0.
    const int price = priceStep * (isColorFish ? listing.coloredPrice : listing.plainPrice).Draw();
    return Offer(static_cast<FishName>(kind), 1, isColorFish ? listing.colors.Draw() : 0, price);
}

std::shared_ptr<PocketFish_StoreItemInfo> RandomStoreItemSpecialFish() {
    enum Choice { PlainRarity, ColoredRarity, King, Count };
    // `Count` must stay last, as it is the number of choices; each of the three is equally likely.
    const int choice = engine::Random::Int(0, Count);
    // A king costs 3000 to 3800, a rarity 4000 to 4800.
    const int price = specialPriceStep * (choice == King ? kingPrice : rarityPrice).Draw();
    if (choice == King)
        return Offer(FishName::Guppy, PocketFish_FishPurchasedData::kingLevel, kingColors.Draw(), price);
    return Offer(FishName::Other, 1, choice == ColoredRarity ? rarityColors.Draw() : 0, price);
}

std::shared_ptr<PocketFish_StoreItemInfo_UpgradeFood> RandomStoreItemFood() {
    // At the pellet limit a kind is certain; below it, the draw of 0 or 1 makes it an even chance.
    const bool offersKind = !HasRoomForMoreFood() || engine::Random::Int(0, 2) == 0;
    return std::make_shared<PocketFish_StoreItemInfo_UpgradeFood>(offersKind ? RandomOtherFoodKind() : 0, 0);
}

bool HasRoomForMoreFood() { return GameData::pocketFishData->currentFoodQuantity < GamePlayController::maxFoodLimited; }

int RandomOtherFoodKind() {
    const int kind = foodKinds.Draw();
    // A draw of the kind in use moves on to the next, and the last wraps round: 2 becomes 3, and 4
    // becomes 4 % 4 + 1 = 1.
    return kind == GameData::pocketFishData->currentFoodLv ? kind % foodKinds.to + 1 : kind;
}

}  // namespace Tanko::StoreOffers
