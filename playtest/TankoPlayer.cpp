#include "playtest/TankoPlayer.h"

#include "data/tanko/GameData.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "playtest/TankoShopper.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/fish/Guppy.h"
#include "tanko/level/items/Money.h"

namespace playtest {
namespace {

using namespace Tanko;
using Tap = std::optional<Vec2>;

constexpr float reaction = TankoPlayer::reactionSeconds;
constexpr float starving = 9;  ///< Seconds of hunger left.
constexpr float peckish = 13;
constexpr float edgeMargin = 0.15F;
constexpr float aimOffCentre = 0.25F;
constexpr int largeGuppyLevel = 3;

Tap TapOn(Ref<Component> widget) { return widget ? Tap(widget->object().rect()->worldBounds().center()) : Tap(); }

Vec2 InWater(Vec2 point) {
    return {engine::Clamp(point.x, Tank().tank_minX + edgeMargin, Tank().tank_maxX - edgeMargin),
            engine::Clamp(point.y, Tank().tank_minY + edgeMargin, Tank().tank_maxY - edgeMargin)};
}

/// Where it will be by the time that the finger gets there, if it keeps its course.
Vec2 Ahead(const Object& mover) {
    return mover.position() + (mover.body() ? mover.body()->velocity * reaction : Vec2(0, 0));
}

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
    return Tank()._Foods->childCount() < Tank().foodLimited && (Tank().money >= dearestPellet || Tank().hasWobbel);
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
        if (!guppy || growsIntoQuota) return irreplaceable;
        const auto drop = fish->ItemHold ? fish->ItemHold->Get<Money>() : Ref<Money>();
        return !drop ? 0 : IsWanted(drop->type) ? irreplaceable : drop->money;
    });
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
    return served < std::ssize(eaters) ? Tap(InWater(Ahead(eaters[served]->object()))) : Tap();
}

Tap DropPotion() {
    if (!Tank().feedStarPotion || !CanDropFood() || Tank().currentMode == Mode::Battle) return {};
    for (const auto& guppy : Tank()._Fishes->GetAllInChildren<Guppy>()) {
        if (guppy->guppyLevel == largeGuppyLevel && guppy->IsHungry()) return InWater(Ahead(guppy->object()));
    }
    return {};
}

Tap FeedWobbel() {
    const auto wobbel = Tank()._Enemies->GetInChildren<Enemies>();
    const bool feeds = Tank().currentMode == Mode::Battle && Tank().hasWobbel && wobbel && CanDropFood();
    return feeds ? Tap(InWater(Ahead(wobbel->object()))) : Tap();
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
            if (worth <= bestWorth || point.y > Tank().tank_maxY || IsSomeonesMeal(*valuable)) continue;
            bestWorth = worth;
            best = InWater(point);
        }
    }
    return best;
}

/// The way to the nearest fish, as long as the distance to it.
Vec2 ToNearestFish(Vec2 from) {
    std::optional<Vec2> nearest;
    for (const auto& fish : Fishes()) {
        const Vec2 way = fish->position() - from;
        if (!nearest || engine::Length(way) < engine::Length(*nearest)) nearest = way;
    }
    return nearest.value_or(Vec2(0, 0));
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

Tap TankoPlayer::ChooseTap() {
    if (engine::Time::scale() == 0) return Dismiss();
    const TankoShopper shopper;
    Tap tap = Tank().TapsShoot() ? Shoot() : FeedWobbel();
    if (!tap) tap = DropPotion();
    if (!tap) tap = Feed([](const GrowingFish& fish) { return fish.hungry < starving; });
    if (!tap) tap = TapOn(shopper.UrgentPurchase());
    if (!tap && Tank().currentMode != Mode::Battle) tap = TapOn(shopper.Purchase());
    if (!tap) tap = Collect();
    // A waiting potion would be the next thing dropped, and kills small guppies.
    if (tap || Tank().feedStarPotion) return tap;
    return Feed([](const GrowingFish& fish) { return fish.GrowthFish ? fish.IsHungry() : fish.hungry < peckish; });
}

bool TankoPlayer::IsWorthAShot(Object& target) const {
    if (const auto alien = target.Get<Enemies>()) return alien->CanPetAttack();
    return std::ranges::find(deflectedBalls_, Ref<Object>(target)) == deflectedBalls_.end();
}

Tap TankoPlayer::Shoot() {
    constexpr float projectileHeadStart = 4;  ///< A projectile counts as this much nearer to the fish.
    Ref<Collider> best;
    float nearest = engine::endless;
    for (const auto& container : {Tank()._EnemyWeapons, Tank()._Enemies}) {
        for (const auto& zone : container->GetAllInChildren<Collider>()) {
            if (!zone->HasTag("ShootingZone") || !zone->running() || !IsWorthAShot(*zone->object().parent())) continue;
            const float distance = engine::Length(ToNearestFish(zone->position())) -
                                   (container == Tank()._EnemyWeapons ? projectileHeadStart : 0);
            if (distance >= nearest || zone->bounds().min.y > Tank().tank_maxY) continue;
            nearest = distance;
            best = zone;
        }
    }
    if (!best) return {};
    Object& target = *best->object().parent();
    if (target.HasTag("EnergyBall")) deflectedBalls_.emplace_back(target);
    // A hit on the side that faces the fish knocks it away from them.
    const Vec2 centre = Ahead(target) + best->bounds().center() - target.position();
    return InWater(centre + engine::Normalized(ToNearestFish(centre)) * aimOffCentre);
}

}  // namespace playtest
