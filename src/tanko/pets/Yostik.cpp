/*
 * Watches for battle mode and, while it lasts, plans a way out of the aliens' reach again and
 * again. Movement sets SeenEnemies and starts the AvoidEnemies routine, which switches the shield,
 * has PlanEscape fill currentAvoidPoint and lets FollowWaypoints steer by it. Movement then
 * applies that direction to the body, at a higher pace by chaseFactor. The routine ends by itself
 * when SeenEnemies turns false.
 */
#include "tanko/pets/Yostik.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "tanko/aliens/DravolothSeparatedHead.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/Zones.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/fish/GrowingFish.h"
#include "tanko/pets/EscapePlanner.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

constexpr float planInterval = 0.2F;

/// A Dravoloth is taken to be at the middle of its body.
Vec2 WhereIs(const Object& alien) {
    // Of seven children, the one at index 3 is taken.
    const bool isLong = alien.Get<Enemies>()->alienType == EnemyName::Dravoloth;
    return (isLong ? alien.Child(alien.childCount() / 2) : alien).position();
}

/// Whether the shield is of use against it.
bool IsDangerous(const Ref<Object>& alien) {
    const auto head = alien->Get<DravolothSeparatedHead>();
    return Targets::IsWalker(*alien) || (head && head->IsDead);
}

}  // namespace

void Yostik::Describe(Schema<Yostik>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, shieldZone, limitDistance);
}

Tunables Yostik::tunables() {
    return {speed, ScaleOf(shieldZone->object().Child(0)), shieldZone->rotateSpeed, shieldZone->activeDuration,
            shieldZone->inactiveDuration};
}

void Yostik::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    // A count above one means that another Yostik is there already, and the fish are not set up
    // again.
    if (Tank().FindPets<Yostik>().size() == 1) ResetInitPet();
}

void Yostik::ResetInitPet() {
    for (const auto& fish : Tank()._Fishes->GetAllInChildren<GrowingFish>()) fish->InitPet();
}

void Yostik::OnLeftTank() {
    if (shieldZone) shieldZone->object().Destroy();
    // The growing fish are set up anew only if a Yostik can still be found.
    if (Tank().FindPet<Yostik>()) ResetInitPet();
}

void Yostik::Movement() {
    SeenEnemies = Tank().currentMode == Mode::Battle;
    myAni->SetBool("SeenEnemies", SeenEnemies);
    // Movement runs repeatedly, so without the test for a running planner each call in a battle
    // would start one more.
    if (SeenEnemies && !planner_.running()) planner_ = Start(AvoidEnemies());
    myBody->velocity = FishMovement * speed * (SeenEnemies ? chaseFactor : 1);
}

Routine Yostik::AvoidEnemies() {
    while (SeenEnemies) {
        // With no aliens in the container the last direction and the shield's state stay as they
        // are until the next round of the loop.
        if (const auto aliens = Tank()._Enemies->children(); !aliens.empty()) {
            shieldZone->object().SetActive(isUpgraded && std::ranges::any_of(aliens, IsDangerous));
            PlanEscape();
            FollowWaypoints();
        }
        co_await engine::Seconds(planInterval);
    }
    // Reached up to one planInterval after the battle ends, because the loop condition is tested
    // only after the wait.
    shieldZone->object().SetActive(false);
}

void Yostik::PlanEscape() {
    const GamePlayController& tank = Tank();
    std::vector<Vec2> aliens;
    for (const auto& alien : tank._Enemies->childList()) aliens.push_back(WhereIs(*alien));
    const engine::Bounds water{{tank.tank_minX, tank.tank_minY}, {tank.tank_maxX, tank.tank_maxY}};
    // Each plan replaces the previous one whole, so waypoints already passed are not carried over.
    currentAvoidPoint = EscapePlanner(water, position(), std::move(aliens)).Plan();
}

void Yostik::FollowWaypoints() {
    // The plan must hold at least one point here, as front() has no meaning on an empty vector. If
    // the point reached was the last one, the pet keeps its direction until the next plan.
    if (engine::Distance(position(), currentAvoidPoint.front()) <= limitDistance) {
        currentAvoidPoint.erase(currentAvoidPoint.begin());
    }
    if (!currentAvoidPoint.empty()) Steer(engine::Normalized(currentAvoidPoint.front() - position()));
}

}  // namespace Tanko
