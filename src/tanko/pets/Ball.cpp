/*
 * Flies a ball at an alien on a curved path. Init picks the values and the look, stores the target
 * and sets the ball off; until then the physics step does nothing. Each step then steers anew
 * while the target lasts. Once it is lost, the ball gets no new velocity and ends on the ground or
 * far outside the tank.
 */
#include "tanko/pets/Ball.h"

#include "data/testing/TestingController.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

constexpr int plainLooks = 3;
constexpr int upgradedLooks = 6;
constexpr float boundsMargin = 2;
constexpr float widestSwerve = 5;
constexpr float straighteningShare = 0.7F;  ///< With this share of the way left, the swerve starts to shrink.

// With a tank from -8 to 8 across, the ball may go from -10 to 10.
bool IsFarOutside(Vec2 point) {
    const GamePlayController& tank = Tank();
    return !engine::Bounds{Vec2(tank.tank_minX, tank.tank_minY) - boundsMargin,
                           Vec2(tank.tank_maxX, tank.tank_maxY) + boundsMargin}
                .Contains(point);
}

}  // namespace

void Ball::Describe(Schema<Ball>& schema) {
    ENGINE_FIELDS(schema, speed, speed_Upgraded, attackDamage, attackDamage_Upgraded);
    ENGINE_OPTIONAL(schema, burstClip);
}

void Ball::ChangeParameter() {
    if (TestingController::instance) SetParameter(TestingController::instance->testingData->GetParameter_Ball());
}

void Ball::Init(Ref<Object> alien, float offset, float buffValue, bool isUpgraded) {
    if (!alien) return object().Destroy();
    if (isUpgraded) {
        speed = speed_Upgraded;
        attackDamage = attackDamage_Upgraded;
    }
    const int ballType = engine::Random::Int(0, isUpgraded ? upgradedLooks : plainLooks);
    Get<engine::Animator>()->SetInt("Type", ballType);
    target = alien;
    movementOffset = currentOffsetValue = offset;
    originalPos = position();
    movrikBuff = buffValue;
    // Uses target and speed, so both must be set by now.
    object().body()->velocity = straightVelocity();
    isStarted = true;
}

void Ball::OnPhysicsStep() {
    if (!isStarted) return;
    // An alien whose first child is inactive no longer counts as a target.
    if (target && !target->Child(0).active()) target = {};
    if (target) {
        Home();
    } else if (IsFarOutside(position())) {
        object().Destroy();
    }
}

void Ball::Home() {
    const Vec2 goal = target->position();
    // If the alien is 10 away from the start, the swerve grows until the ball is within 7 of it,
    // then shrinks to 0. With an offset of 0.5 it goes 0.5, 1, 1.5 and stops growing at 5.
    if (engine::Distance(position(), goal) > straighteningShare * engine::Distance(originalPos, goal)) {
        if (std::abs(currentOffsetValue) < widestSwerve) currentOffsetValue += movementOffset;
    } else {
        currentOffsetValue = engine::MoveTowards(currentOffsetValue, 0, std::abs(movementOffset));
    }
    const Vec2 straight = straightVelocity();
    // For a velocity of (3, 4) this is (4, 3) with a sum of 7, so a swerve of 3.5 adds (2, 1.5).
    // The sum is 0 when there is no direction or speed, and must not divide.
    const Vec2 across{std::abs(straight.y), std::abs(straight.x)};
    const float sum = across.x + across.y;
    object().body()->velocity = sum > 0 ? straight + across / sum * currentOffsetValue : straight;
}

void Ball::OnTriggerBegin(Collider& other) {
    // One step can bring several contacts, but the ball may hit only once.
    if (object().isDoomed()) return;
    if (const auto alien = Targets::AlienOfBody(other); alien && target) {
        alien->PetAttack(engine::ToInt(movrikBuff * static_cast<float>(attackDamage)));
        Tank().AddSmoke(position(), true);
        object().Destroy();
    } else if (!target && other.HasTag("Ground")) {
        GamePlayHelper::PlaySound(burstClip);
        object().Destroy();
    }
}

}  // namespace Tanko
