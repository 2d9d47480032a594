/*
 * Answers questions about the tank for aliens and their weapons: its bounds, random places and
 * headings, and what there is to hunt. The game mode decides what Prey returns, and callers narrow
 * such lists with IsAvailable and Nearest.
 */
#include "tanko/aliens/Surroundings.h"

#include "data/tanko/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/items/Money.h"

namespace Tanko::Surroundings {

bool IsTimeMode() { return GameManager::gameplayMode == GamePlayMode::Time; }

engine::Bounds Water(float margin) {
    const GamePlayController& tank = Tank();
    // A tank from 0 to 10 with a margin of 2 gives -2 to 12; a negative margin would shrink it.
    return {{tank.tank_minX - margin, tank.tank_minY - margin}, {tank.tank_maxX + margin, tank.tank_maxY + margin}};
}

Vec2 RandomPointIn(const engine::Bounds& area) {
    return {engine::Random::Float(area.min.x, area.max.x), engine::Random::Float(area.min.y, area.max.y)};
}

// The result is not normalized, so its length varies from 0 to about 1.41.
Vec2 RandomHeading() { return RandomPointIn({{-1, -1}, {1, 1}}); }

std::vector<Ref<Object>> Valuables() {
    auto all = Tank()._Coins->children();
    for (const auto& special : Tank()._SpecialMoney->children()) all.push_back(special);
    return all;
}

std::vector<Ref<Object>> Prey() { return IsTimeMode() ? Valuables() : Tank()._Fishes->children(); }

bool IsAvailable(Ref<Object> prey) {
    if (!prey || !prey->active()) return false;
    // Money is looked for first, and an object that is neither money nor a fish is never
    // available.
    if (const auto valuable = prey->Get<Money>()) return !valuable->isCollected;
    const auto fish = prey->Get<Fish>();
    return fish && !fish->IsDead;
}

Ref<Object> Nearest(const std::vector<Ref<Object>>& objects, Vec2 from) {
    const auto distance = [from](const Ref<Object>& each) { return engine::Distance(each->position(), from); };
    const auto nearest = std::ranges::min_element(objects, {}, distance);
    return nearest == objects.end() ? Ref<Object>() : *nearest;
}

bool AreTouching(const Object& one, const Object& other) {
    // An object without a collider touches nothing.
    const auto first = one.Get<Collider>();
    const auto second = other.Get<Collider>();
    return first && second && first->IsTouching(*second);
}

Vec2 ArrivalPoint(EnemyName kind) {
    constexpr float walkerHeight = 1.2F;
    const Vec2 point = RandomPointIn(Water());
    const bool walks = kind == EnemyName::Zentrak || kind == EnemyName::Vandrel;
    // With the tank's bottom at -4, walkers appear at -2.8 whatever height was drawn.
    return {point.x, walks ? Tank().tank_minY + walkerHeight : point.y};
}

void OpenPortal(Object& portal) { portal.Get<engine::Animator>()->SetTrigger("Open"); }

Object& AddOpenPortal(const Template& portal, Vec2 position) {
    Object& added = Instantiate(portal, position);
    OpenPortal(added);
    return added;
}

}  // namespace Tanko::Surroundings
