/*
 * Gathers what pets can go for and chooses among it. Nearest and Deepest only supply a score and
 * leave the choice to Lowest, while the two KeepOr functions hold on to a target that is still
 * good, so that a pet does not switch whenever another comes closer. TargetAvailable is the shared
 * test behind Aliens and KeepOrFirstAlien. No state is kept here, so callers pass in their current
 * target on each call.
 */
#include "tanko/pets/Targets.h"

#include "engine/physics/Collider.h"
#include "tanko/aliens/Dravoloth.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/items/Money.h"

namespace Tanko {

Ref<Object> Targets::Nearest(const std::vector<Ref<Object>>& candidates, Vec2 from) {
    return Lowest(candidates, [from](const Object& candidate) { return engine::Distance(from, candidate.position()); });
}

Ref<Object> Targets::Deepest(const std::vector<Ref<Object>>& candidates) {
    return Lowest(candidates, [](const Object& candidate) { return candidate.position().y; });
}

Ref<Object> Targets::KeepOrNearestCoin(Ref<Object> current, Vec2 from) {
    if (current && !current->Get<Money>()->isCollected) return current;
    // A collected coin leaves the container at once.
    return Nearest(Tank()._Coins->children(), from);
}

// The pellets stay in their containers; this list is a snapshot for one decision.
std::vector<Ref<Object>> Targets::Pellets() {
    std::vector<Ref<Object>> pellets;
    for (const auto& container : {Tank()._Foods, Tank()._KettuFoods}) {
        for (const auto& pellet : container->childList()) {
            if (pellet->HasTag("Food")) pellets.emplace_back(*pellet);
        }
    }
    return pellets;
}

bool Targets::TargetAvailable(Ref<Object> alien) {
    if (!alien || !alien->active()) return false;
    const auto enemy = alien->Get<Enemies>();
    return enemy && enemy->CanPetAttack();
}

std::vector<Ref<Object>> Targets::Aliens() {
    std::vector<Ref<Object>> aliens;
    for (Ref<Object> alien : Tank()._Enemies->children()) {
        // The loop holds a copy of the reference, so swapping a boss for its head leaves the
        // container alone. The swap comes before the test, which must judge the head.
        if (const auto boss = alien->Get<Dravoloth>()) alien = boss->GetCurrentHead();
        if (TargetAvailable(alien)) aliens.push_back(alien);
    }
    return aliens;
}

Ref<Object> Targets::KeepOrFirstAlien(Ref<Object> current) {
    if (TargetAvailable(current)) return current;
    const auto aliens = Aliens();
    return aliens.empty() ? Ref<Object>() : aliens.front();
}

bool Targets::IsWalker(const Object& alien) {
    const EnemyName kind = alien.Get<Enemies>()->alienType;
    return kind == EnemyName::Zentrak || kind == EnemyName::Vandrel;
}

Ref<Enemies> Targets::AlienOfZone(const Collider& other) {
    // The zone's collider sits on a child object, hence the step up to the parent for the Enemies
    // component.
    return other.HasTag("ShootingZone") ? other.object().parent()->Get<Enemies>() : Ref<Enemies>();
}

Ref<Enemies> Targets::AlienOfBody(const Collider& other) {
    return other.HasTag("Enemies") ? other.Get<Enemies>() : Ref<Enemies>();
}

}  // namespace Tanko
