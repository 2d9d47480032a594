/*
 * Picks an alien and steers at it in one of two ways, by isUpgraded. Movement calls Hunt on each
 * run and then turns FishMovement into the body's velocity, so the steering done here takes effect
 * there. Gravity is switched off for an upgraded chase and returns once there is no target.
 */
#include "tanko/pets/Tessik.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

constexpr float idleGravityScale = 18;

}  // namespace

void Tessik::Describe(Schema<Tessik>& schema) {
    schema.Extends<ContactFighter>();
    ENGINE_FIELDS(schema, attackDamage, attackDamage_Upgrade, delayAttackTime_Upgrade, speed_Upgrade);
}

void Tessik::OnFirstFrame() {
    // With a floor at -4 and a collider 1.5 high, it reaches up to -2.5.
    maxY = Tank().tank_minY + Get<Collider>()->bounds().size().y;
    Pet_Fish::OnFirstFrame();
    if (!isUpgraded) return;
    delayAttackTime = delayAttackTime_Upgrade;
    attackDamage = attackDamage_Upgrade;
    speed = speed_Upgrade;
}

Routine Tessik::ChangedMovement(float time) {
    for (;;) {
        // Idle wandering changes the horizontal direction only, and leaves a chase alone.
        if (!target) Steer({engine::Random::Float(-1, 1), FishMovement.y});
        co_await engine::Seconds(time);
    }
}

void Tessik::FindEnemy() {
    const auto isInReach = [this] {
        // The alien's lower edge counts, not its centre: at height 3 with extents of 1 it is in
        // reach if maxY is at least 2.
        return target->position().y - target->Get<Collider>()->bounds().extents().y <= maxY;
    };
    if (Targets::TargetAvailable(target) && (isUpgraded || isInReach())) return;
    target = isUpgraded ? Targets::Nearest(Targets::Aliens(), position()) : Targets::Deepest(Targets::Aliens());
}

void Tessik::HeadForTarget() {
    if (isUpgraded) {
        if (DistanceTo(*target) > passingDistance) myBody->gravityScale = 0;
        ContactFighter::HeadForTarget();
    } else if (const float across = target->position().x - position().x; std::abs(across) > passingDistance) {
        Steer({engine::Sign(across), 0});
    }
}

void Tessik::Movement() {
    Hunt();
    if (!target) myBody->gravityScale = idleGravityScale;
    // Without the upgrade the vertical speed is set to zero on each call, so a fall cannot build
    // up speed from one call to the next.
    myBody->velocity = Vec2(FishMovement.x, isUpgraded ? FishMovement.y : 0) * speed * (target ? chaseFactor : 1);
}

}  // namespace Tanko
