/*
 * Decides what to buy from a snapshot: the constructor lists the fish in the tank and the items on
 * sale, so a shopper is out of date once either changes. Wish picks what to aim for: prey for
 * hungry hunters first, then saving for a near egg, then the ranked list in Investment. Purchase
 * returns that wish only once the money covers it and a reserve, while UrgentPurchase and
 * BattlePurchase ignore the reserve. An empty Item means that nothing should be bought now.
 */
#include "playtest/TankoShopper.h"

#include "data/tanko/GameData.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Guppy.h"
#include "tanko/level/items/Money.h"
#include "tanko/level/shop/ShopItemManager.h"

namespace playtest {
namespace {

using namespace Tanko;

constexpr int foodReserve = 30;  ///< Money kept back for pellets; for each fish, while none earns.
constexpr int firstStaples = 4;
constexpr int mostStaples = 8;  ///< About as many as one finger can feed and collect from.
constexpr int mostBreeders = 3;
constexpr int mostPredators = 4;
constexpr float patienceSeconds = 50;  ///< With the egg this near, it stops investing.
constexpr float gunSeconds = 15;       ///< A gun level is worth this much income.
// Higher than the 13 that TankoPlayer uses for pellets, so prey is bought while its hunter still
// has time to catch it.
constexpr float peckish = 16;
constexpr float starving = 9;

bool CanAfford(const ShopItemButton& item, int reserve) { return Tank().money >= item.price + reserve; }

Ref<Money> DropOf(const Fish& fish) { return fish.ItemHold ? fish.ItemHold->Get<Money>() : Ref<Money>(); }

}  // namespace

bool IsWanted(MoneyType type) {
    const LevelData& level = *GameData::levelData;
    for (std::size_t quota = 0; quota < level.collectItemList.size(); ++quota) {
        // A kind stops being wanted once its count is down to 0. On a level without quotas nothing
        // is wanted.
        if (level.collectItemList[quota] == type && level.collectQuanlity.at(quota) > 0) return true;
    }
    return false;
}

bool IsWorthKeeping(FishName kind) {
    if (GameData::levelData->collectItemList.empty()) return true;
    switch (kind) {
        // A fish also counts for what the next link makes of its product: Megamaw needs Carnivores
        // for Treasure, and Shellgnash needs Chompette's Beetles for Pearls.
        case FishName::Carnivore: return IsWanted(MoneyType::Diamond) || IsWanted(MoneyType::Treasure);
        case FishName::Glintmaw: return IsWanted(MoneyType::Diamond);
        case FishName::Chompette: return IsWanted(MoneyType::Beetle) || IsWanted(MoneyType::Pearl);
        case FishName::Shellgnash: return IsWanted(MoneyType::Pearl);
        case FishName::Megamaw: return IsWanted(MoneyType::Treasure);
        default: return true;
    }
}

TankoShopper::TankoShopper() : fishes_(Tank()._Fishes->GetAllInChildren<Fish>()) {
    for (const Item& item : Tank().shopItemManager->shopItemButtons) {
        if (!item || !item->button->interactable || item->maxLevel) continue;
        // A shuffled item still behind its condition is left out, so no choice rests on what a
        // player could not see.
        const bool isHidden = item->isRandomItem && item->HasOpenCondition();
        const auto gun = item.As<UpgradeGunButton>();
        if (!isHidden && !(gun && gun->bulletLevel >= UpgradeGunButton::lastMoneyLevel)) onSale_.push_back(item);
    }
}

template <class Button>
Ref<Button> TankoShopper::OnSale() const {
    for (const Item& item : onSale_) {
        if (const auto button = item.As<Button>()) return button;
    }
    return {};
}

TankoShopper::Item TankoShopper::FishOnSale(FishName kind) const {
    for (const Item& item : onSale_) {
        const auto button = item.As<AddFishButton>();
        if (button && button->fish->Get<Fish>()->fishName == kind) return item;
    }
    return {};
}

int TankoShopper::Count(FishName kind) const {
    return static_cast<int>(std::ranges::count_if(fishes_, [&](const auto& fish) { return fish->fishName == kind; }));
}

int TankoShopper::CountTagged(std::string_view tag) const {
    return static_cast<int>(std::ranges::count_if(fishes_, [&](const auto& fish) { return fish->HasTag(tag); }));
}

int TankoShopper::CountStaples() const {
    const bool smallOnesArePrey = Count(FishName::Carnivore) + Count(FishName::Chompette) > 0;
    // Small fish may be eaten before they grow, so they do not count while a hunter is about: 5
    // guppies and 1 breeder, with 2 small fish among them and a Carnivore in the tank, make 4
    // staples.
    return Count(FishName::Guppy) + Count(FishName::Breeder) - (smallOnesArePrey ? CountTagged("Small Fish") : 0);
}

int TankoShopper::CountDropping(MoneyType type) const {
    return static_cast<int>(std::ranges::count_if(fishes_, [&](const Ref<Fish>& fish) {
        const auto drop = DropOf(*fish);
        return drop && drop->type == type;
    }));
}

bool TankoShopper::CanUsePotion() const { return CountDropping(MoneyType::Gold) > 0 && !Tank().feedStarPotion; }

float TankoShopper::Income() const {
    float income = 0;
    for (const auto& fish : fishes_) {
        // Money per second, taking the mean of the shortest and longest wait: a drop of 35 every
        // 10 to 18 seconds gives 70 / 28 = 2.5. Fish without a drop add nothing.
        if (const auto drop = DropOf(*fish))
            income += 2.0F * static_cast<float>(drop->money) / (fish->time_Min + fish->time_Max);
    }
    return income;
}

TankoShopper::Item TankoShopper::Prey(float hungerBelow) const {
    int wantGuppies = 0;
    int wantCarnivores = 0;
    for (const auto& fish : fishes_) {
        if (fish->hungry >= hungerBelow || !IsWorthKeeping(fish->fishName)) continue;
        wantGuppies += fish->fishName == FishName::Carnivore || fish->fishName == FishName::Chompette;
        wantCarnivores += fish->fishName == FishName::Megamaw;
    }
    // Only a shortage leads to a purchase: for 2 hungry Carnivores and 1 hungry Chompette, 3 small
    // fish are enough and 2 are not. Carnivores for Megamaws are seen to first.
    if (wantCarnivores > Count(FishName::Carnivore)) return FishOnSale(FishName::Carnivore);
    return wantGuppies > CountTagged("Small Fish") ? YoungGuppies() : Item();
}

TankoShopper::Item TankoShopper::UrgentPurchase() const {
    const Item prey = Prey(starving);
    return prey && CanAfford(*prey, 0) ? prey : Item();
}

TankoShopper::Item TankoShopper::BattlePurchase() const {
    const Item gun = OnSale<UpgradeGunButton>();
    return GamePlayHelper::IsBossLevel() && gun && CanAfford(*gun, 0) ? gun : Item();
}

float TankoShopper::MissingForEgg() const {
    const auto egg = OnSale<EggButton>();
    // The price of all the pieces still to come, less the money in hand: at 500 a piece, level 1
    // of 3 and 400 saved, 600 is missing. At zero or less the whole egg can be paid for, and
    // Purchase then buys it without a reserve.
    return egg ? static_cast<float>(egg->price * (egg->maxItemLevel - egg->Egglevel) - Tank().money) : engine::endless;
}

TankoShopper::Item TankoShopper::Purchase() const {
    if (MissingForEgg() <= 0) return OnSale<EggButton>();
    const Item wish = Wish();
    // With 5 fish and no income, 30 * 6 = 180 is kept for pellets; with income, 30. A wish that is
    // too dear gives an empty Item and not a cheaper substitute, so the money is saved up for it.
    const int reserve = foodReserve * (Income() > 0 ? 1 : static_cast<int>(fishes_.size()) + 1);
    return wish && CanAfford(*wish, reserve) ? wish : Item();
}

TankoShopper::Item TankoShopper::Wish() const {
    if (const Item prey = Prey(peckish)) return prey;
    // Pieces are bought at the end, so that the money can still replace fish lost to an alien.
    return MissingForEgg() < Income() * patienceSeconds ? Item() : Investment();
}

TankoShopper::Item TankoShopper::Staple() const {
    const Item breeder = FishOnSale(FishName::Breeder);
    const Item guppy = FishOnSale(FishName::Guppy);
    // One breeder is enough where guppies can be bought; otherwise up to 3 are wanted, as guppies
    // then have to come from them.
    return breeder && Count(FishName::Breeder) < (guppy ? 1 : mostBreeders) ? breeder : guppy;
}

TankoShopper::Item TankoShopper::YoungGuppies() const {
    if (const Item guppy = FishOnSale(FishName::Guppy)) return guppy;
    return Count(FishName::Breeder) < mostBreeders ? FishOnSale(FishName::Breeder) : Item();
}

TankoShopper::Item TankoShopper::Investment() const {
    const int staples = CountStaples();
    if (staples < firstStaples && Staple()) return Staple();
    // The division drops the remainder: 4 staples ask for a limit of 2 pellets, and 8 or more for
    // 3.
    if (const Item more = OnSale<FoodQuantityButton>();
        more && Tank().foodLimited < 1 + std::min(staples, mostStaples) / 3)
        return more;
    if (const Item better = OnSale<FoodQualityButton>()) return better;
    const Item gun = OnSale<UpgradeGunButton>();
    if (gun && static_cast<float>(gun->price) < Income() * gunSeconds) return gun;
    if (staples < mostStaples && Staple()) return Staple();
    if (const Item supplier = QuotaSupplier()) return supplier;
    if (const Item key = Key()) return key;
    return NextEarner();
}

TankoShopper::Item TankoShopper::Key() const {
    for (const auto& condition : GameData::levelData->unlockCondition) {
        for (const Item& item : onSale_) {
            // A condition that ends in an item's id waits on that item, so buying it can open
            // another slot.
            if (condition && condition->ends_with(std::to_string(item->id))) return item;
        }
    }
    return {};
}

TankoShopper::Item TankoShopper::QuotaSupplier() const {
    const LevelData& level = *GameData::levelData;
    for (std::size_t quota = 0; quota < level.collectItemList.size(); ++quota) {
        const MoneyType type = level.collectItemList[quota];
        if (level.collectQuanlity.at(quota) < 1 || CountDropping(type) > 1) continue;
        const bool comesFromYoungGuppies = type == MoneyType::Silver || type == MoneyType::Gold;
        // Carnivores eat small fish, so each one raises the number wanted by one: with 1
        // Carnivore, buying goes on while there are fewer than 3.
        if (comesFromYoungGuppies && CountTagged("Small Fish") < 2 + Count(FishName::Carnivore)) return YoungGuppies();
        if (type == MoneyType::Star && CanUsePotion()) return OnSale<StarPotionButton>();
    }
    return {};
}

TankoShopper::Item TankoShopper::NextEarner() const {
    const auto buyBelow = [&](FishName kind, int most) {
        return Count(kind) < most && IsWorthKeeping(kind) ? FishOnSale(kind) : Item();
    };
    const int starGuppies = CountDropping(MoneyType::Star);
    const bool canGetCarnivores =
        FishOnSale(FishName::Carnivore) && Count(FishName::Carnivore) + Count(FishName::Megamaw) > 1;
    // Where guppies cannot be bought, more hunters would leave none to grow up and drop the coins that a quota wants.
    const bool needsTheYoung =
        !FishOnSale(FishName::Guppy) && (IsWanted(MoneyType::Silver) || IsWanted(MoneyType::Gold));
    const int mostHunters = needsTheYoung ? 1 : Count(FishName::Megamaw) > 0 ? 2 : mostPredators;
    // Each link of a food chain is bought only as far as the link below can feed it.
    for (const Item& earner :
         {buyBelow(FishName::Megamaw, canGetCarnivores ? mostPredators : 0),
          buyBelow(FishName::Shellgnash, Count(FishName::Chompette)), buyBelow(FishName::Glintmaw, starGuppies),
          buyBelow(FishName::Carnivore, mostHunters), buyBelow(FishName::Chompette, mostHunters)}) {
        // The candidates stand in order of preference, and a limit of 0 rules a fish out. The
        // first that is on sale, worth keeping and under its limit wins.
        if (earner) return earner;
    }
    const bool wantsStars = starGuppies < mostPredators && CanUsePotion();
    return wantsStars ? Item(OnSale<StarPotionButton>()) : Item();
}

}  // namespace playtest
