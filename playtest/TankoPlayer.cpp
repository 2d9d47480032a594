/*
 * Chooses one tap at a time from the state of the tank and delivers it a reaction time later. Act
 * asks ChooseTap, which tries its sources in order of urgency and keeps the first that yields a
 * tap; an empty Tap means that there is nothing to do there. No plan is kept between calls: the
 * shopper and the fish lists are built afresh each time. Swimming fish and drifting valuables are
 * aimed at ahead of where they are, as the game runs on before the tap lands.
 */
#include "playtest/TankoPlayer.h"

#include "data/tanko/GameData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "playtest/TankoFighter.h"
#include "playtest/TankoShopper.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/fish/Guppy.h"
#include "tanko/level/items/Money.h"
#include "tanko/pets/Quessa.h"
#include "tanko/pets/Zidel.h"

namespace playtest {
namespace {

using namespace Tanko;

constexpr float reaction = TankoPlayer::reactionSeconds;
constexpr float starving = 9;  ///< Seconds of hunger left.
constexpr float peckish = 13;
constexpr int largeGuppyLevel = 3;

// A null widget gives an empty tap, so the shopper's empty answers pass straight through the chain
// in ChooseTap.
Tap TapOn(Ref<Component> widget) { return widget ? Tap(widget->object().rect()->worldBounds().center()) : Tap(); }

std::vector<Ref<Fish>> Fishes() { return Tank()._Fishes->GetAllInChildren<Fish>(); }

/// Reads on through tutorials and notices. What follows a lost level is for the caller to decide.
Tap Dismiss() {
    for (const auto& button : engine::Scenes::FindAll<engine::Button>()) {
        for (const char* handler : {"_Close", "_Next", "_InternetErrorPanel_ContinueButton"}) {
            if (button->onClick.Calls(handler)) return TapOn(button);
        }
    }
    return {};
}

bool CanDropFood() {
    const int dearestPellet = Tank().foodLv < GamePlayController::maxFoodLv ? 5 : 10;
    return Tank()._Foods->childCount() < Tank().foodLimited && Tank().money >= dearestPellet;
}

/// The pellet eaters that it looks after. Feeding a bigger shoal would leave no taps for collecting.
std::vector<Ref<GrowingFish>> Favourites() {
    constexpr std::size_t most = 10;
    constexpr int irreplaceable = 1000;
    auto eaters = Tank()._Fishes->GetAllInChildren<GrowingFish>();
    std::ranges::stable_sort(eaters, std::greater(), [](const Ref<GrowingFish>& fish) {
        const auto guppy = fish.As<Guppy>();
        const bool growsIntoQuota =
            guppy && guppy->guppyLevel < largeGuppyLevel && (IsWanted(MoneyType::Silver) || IsWanted(MoneyType::Gold));
        // Fish other than guppies rank highest, level with guppies that can still grow towards a
        // silver or gold quota. The rest rank by the money they drop, and those without a drop
        // come last.
        if (!guppy || growsIntoQuota) return irreplaceable;
        const auto drop = fish->ItemHold ? fish->ItemHold->Get<Money>() : Ref<Money>();
        return !drop ? 0 : IsWanted(drop->type) ? irreplaceable : drop->money;
    });
    // The min keeps a short list at its own length; resize would otherwise fill it up to 10 with
    // null references.
    eaters.resize(std::min(eaters.size(), most));
    return eaters;
}

/// Drops a pellet on the hungriest of the fish that `wantsFood` picks, unless enough are in the water.
Tap Feed(bool (*wantsFood)(const GrowingFish&)) {
    if (!CanDropFood() || Tank().currentMode == Mode::Battle) return {};
    auto eaters = Favourites();
    std::erase_if(eaters, [&](const Ref<GrowingFish>& fish) { return !wantsFood(*fish); });
    std::ranges::stable_sort(eaters, {}, [](const Ref<GrowingFish>& fish) { return fish->hungry; });
    const int served = Tank()._Foods->childCount();
    // Each pellet already in the water is counted against one of the hungriest: with 2 there, the
    // third hungriest, eaters[2], is served, and with as many pellets as eaters no more are
    // dropped.
    return served < std::ssize(eaters) ? InWater(Ahead(eaters[served]->object())) : Tap();
}

Tap DropPotion() {
    if (!Tank().feedStarPotion || !CanDropFood() || Tank().currentMode == Mode::Battle) return {};
    for (const auto& guppy : Tank()._Fishes->GetAllInChildren<Guppy>()) {
        if (guppy->guppyLevel == largeGuppyLevel && guppy->IsHungry()) return InWater(Ahead(guppy->object()));
    }
    return {};
}

/// Stars and beetles are left to the fish that live on them.
bool IsSomeonesMeal(const Money& valuable) {
    return std::ranges::any_of(Fishes(), [&](const Ref<Fish>& fish) {
        const bool eatsIt = (fish->fishName == FishName::Glintmaw && valuable.HasTag("Star")) ||
                            (fish->fishName == FishName::Shellgnash && valuable.HasTag("Beetle"));
        return eatsIt && fish->IsHungry() && IsWorthKeeping(fish->fishName);
    });
}

Tap Collect() {
    constexpr int quotaBonus = 500;
    Tap best;
    int bestWorth = 0;
    for (const auto& container : {Tank()._Coins, Tank()._SpecialMoney}) {
        for (const auto& valuable : container->GetAllInChildren<Money>()) {
            const float drift = (valuable.As<Beetle>() ? 1.0F : -1.0F) * valuable->speed * reaction;
            const Vec2 point = valuable->position() + Vec2(0, drift);
            const int worth = valuable->worth() + (IsWanted(valuable->type) ? quotaBonus : 0);
            // bestWorth starts at 0, so a valuable worth nothing is passed over unless the quota
            // bonus lifts it. A wanted one worth 10 counts as 510 and beats a coin worth 200; on a
            // tie the first found stays.
            if (worth <= bestWorth || point.y > Tank().tank_maxY || IsSomeonesMeal(*valuable) || !InWater(point))
                continue;
            bestWorth = worth;
            best = InWater(point);
        }
    }
    return best;
}

Tap TakePearl() {
    const auto quessa = Tank().FindPet<Quessa>();
    return quessa && quessa->hadPearl ? InWater(quessa->Get<Collider>()->bounds().center()) : Tap();
}

/// Zidel's blast costs the shoal, so it is kept for when it pays for the rest of the egg.
Tap ChargeZidel(const TankoShopper& shopper) {
    const auto zidel = Tank().FindPet<Zidel>();
    if (!zidel || zidel->level == 0 || Tank().currentMode != Mode::Normal) return {};
    const auto victims = std::ranges::count_if(Tank()._Fishes->GetAllInChildren<Guppy>(), [](const Ref<Guppy>& guppy) {
        return guppy->guppyLevel < Guppy::kingLevel;
    });
    // With 10 victims and a drop worth 40, the blast brings 400 and pays if 350 is missing.
    // Without an egg on sale MissingForEgg is endless, so it does not pay.
    const bool pays =
        static_cast<float>(victims * zidel->ItemHold.front()->Get<Money>()->worth()) >= shopper.MissingForEgg();
    // At least one fish must be outside the victims, or the blast would leave no shoal at all.
    return pays && victims < Tank()._Fishes->childCount() ? InWater(Ahead(zidel->object())) : Tap();
}

Tap ChooseTap() {
    // With time stopped nothing in the water can change, so only a button that lets the game go on
    // is looked for.
    if (Time::scale() == 0) return Dismiss();
    const TankoShopper shopper;
    Tap tap = TapOn(shopper.BattlePurchase());
    if (!tap) tap = Fight();
    if (!tap) tap = DropPotion();
    if (!tap) tap = Feed([](const GrowingFish& fish) { return fish.hungry < starving; });
    if (!tap) tap = TapOn(shopper.UrgentPurchase());
    if (!tap && Tank().currentMode != Mode::Battle) tap = TapOn(shopper.Purchase());
    if (!tap) tap = TakePearl();
    if (!tap) tap = ChargeZidel(shopper);
    if (!tap) tap = Collect();
    // A waiting potion would be the next thing dropped, and kills small guppies.
    if (tap || Tank().feedStarPotion) return tap;
    // Spare taps go into feeding before it is urgent: fish with GrowthFish set as soon as they are
    // hungry, others below 13 rather than 9.
    return Feed([](const GrowingFish& fish) { return fish.GrowthFish ? fish.IsHungry() : fish.hungry < peckish; });
}

}  // namespace

bool TankoPlayer::IsInLevel() { return GamePlayController::Instance && Tank().shopItemManager; }

void TankoPlayer::Act(Session& session) {
    const auto tank = GamePlayController::Instance;
    const Tap tap = IsInLevel() ? ChooseTap() : Tap();
    const bool wasPaused = Time::scale() == 0;
    session.Run(reactionSeconds);
    // A panel that came up meanwhile is not tapped blindly.
    if (tap && tank && wasPaused == (Time::scale() == 0)) session.TapWorld(*tap);
}

}  // namespace playtest
