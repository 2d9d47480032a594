/*
 * Steers a missile at the prey that its Zentrak gives it in Init, and aims again at each physics
 * step. Contact with the target, a shot, or the loss of its owner ends the flight.
 * ActiveGarvothSkill turns it against its owner, and from then on the step and the trigger deal
 * with the owner alone.
 */
#include "tanko/aliens/Missile.h"

#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/FloorShooter.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"

namespace Tanko {
namespace {

constexpr float removalMargin = 2;
constexpr float pushFactor = 2.2F;
constexpr float returnMarkerScale = 0.77F;
constexpr int lastWeakGun = 5;  ///< A better gun breaks a missile with one shot.

}  // namespace

void Missile::Describe(Schema<Missile>& schema) {
    schema.Extends<Projectile>();
    ENGINE_FIELDS(schema, speed_UsingSkill, HP);
}

void Missile::ChangeParameter() { SetParameter(TestingController::instance->testingData->GetParameter_Missile()); }

void Missile::Init(Zentrak& zentrak, bool changeSpeed) {
    if (changeSpeed) speed = speed_UsingSkill;
    owner = zentrak;
    target = zentrak.FindMissileTarget();
    // With no prey left for it, the missile goes without smoke.
    if (!target) return Remove(false);
    LockOn();
    PointAlongFlight();
}

// Turns by the opposite of the velocity, so the velocity has to be set first.
void Missile::PointAlongFlight() { object().SetRotation(engine::Angle(-myBody->velocity)); }

void Missile::OnPhysicsStep() {
    if (!IsFlying()) return;
    if (!owner) return Remove(true);
    if (activeGarvothSkill) {
        FlyAt(owner->object(), speed);
    } else if (TargetAvailable()) {
        FlyAt(*target, speed);
    } else {
        DropTarget();
    }
    // Follows FlyAt, which would overwrite it. A pushSpeed of 2 gives 4.4 upwards and nothing
    // sideways.
    if (isPushed && !activeGarvothSkill) myBody->velocity = {0, pushFactor * pushSpeed};
    PointAlongFlight();
    RemoveBeyond(removalMargin);
}

void Missile::OnTriggerBegin(Collider& other) {
    if (!IsFlying()) return;
    Object& struck = other.object();
    if (activeGarvothSkill) {
        if (!owner || &owner->object() != &struck) return;
        owner->PetAttack(garvothSkillAttackDamage);
        Remove(true);
    } else if (Surroundings::IsTimeMode()) {
        if (!GamePlayHelper::IsMoney(struck.layer)) return;
        struck.Destroy();
        Remove(true);
    } else if (target == &struck && TargetAvailable()) {
        // Anything but its own target is passed through.
        const auto fish = struck.Get<Fish>();
        if (fish->virtualFishData) return DropTarget();
        fish->Explode(true);
        Remove(false);
    }
}

void Missile::Damaged(int bulletLevel) {
    if (!IsFlying()) return;
    // With HP 3, a gun of level 5 leaves 2 and one of level 6 leaves 0.
    HP = bulletLevel > lastWeakGun ? 0 : HP - 1;
    if (HP <= 0) Remove(true);
}

bool Missile::TouchCorva(float newPushSpeed, float pushDuration) {
    if (activeGarvothSkill) return false;
    pushSpeed = newPushSpeed;
    Start(CorvaPush(pushDuration));
    return true;
}

Routine Missile::CorvaPush(float duration) {
    isPushed = true;
    co_await engine::Seconds(duration);
    isPushed = false;
}

bool Missile::ActiveGarvothSkill(int damage) {
    if (!TurnOnOwner(damage, returnMarkerScale)) return false;
    // A contact that already exists would not begin again, so the hit is reported by hand.
    if (Surroundings::AreTouching(object(), owner->object())) OnTriggerBegin(*owner->Get<Collider>());
    return true;
}

Tunables Missile::tunables() { return {speed, HP, speed_UsingSkill}; }

}  // namespace Tanko
