/*
 * Moves a pet sideways along the floor, flings fish upwards and, upgraded, throws walking aliens.
 * ChangedMovement picks a direction at intervals, Movement turns it into velocity, and
 * OnTriggerStay acts on whatever the pet is touching. Two separate cooldowns apply: isActive for
 * fish, which also stops the pet, and attacked for aliens.
 */
#include "tanko/pets/Pertwick.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "tanko/aliens/FloorShooter.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

constexpr float flingSeconds = 0.75F;

bool InBattle() { return Tank().currentMode == Mode::Battle; }

bool CanBeFlung(const Object& candidate) {
    const auto fish = candidate.Get<Fish>();
    return fish && candidate.active() && !fish->IsDead && !fish->IsFloorFish();
}

}  // namespace

void Pertwick::Describe(Schema<Pertwick>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, delayTime, delayAttackTime, alienFlyTime, alienStunDuration, speed_Upgraded, attackDamage,
                  pushClip, stunUpClip, stunDownClip);
}

void Pertwick::OnFirstFrame() {
    Pet_Fish::OnFirstFrame();
    if (!isUpgraded) movrikSkillAni = {};
}

Routine Pertwick::ChangedMovement(float time) {
    for (;;) {
        ChooseDirection();
        const bool wasInBattle = InBattle();
        // In battle the direction is chosen twice as often: a time of 2 becomes 1. A calm wait
        // also breaks off once a battle begins, while one begun in battle runs its full length.
        float remaining = wasInBattle ? time / 2 : time;
        do {
            co_await engine::NextFrame();
            remaining -= Time::delta();
        } while (remaining > 0 && (wasInBattle || !InBattle()));
    }
}

void Pertwick::FindEnemy() {
    targetAlien = Targets::Lowest(Targets::Aliens(), [this](const Object& alien) {
        // Only the horizontal distance counts, since the pet cannot leave its height. Aliens that
        // do not walk score endless and are ruled out.
        return Targets::IsWalker(alien) ? std::abs(alien.position().x - position().x) : engine::endless;
    });
}

void Pertwick::ChooseDirection() {
    // During the cooldown no alien is sought. ThrowAlien has cleared the target by then, so the
    // pet turns to fish meanwhile.
    if (isUpgraded && !attacked) FindEnemy();
    Ref<Object> goal = targetAlien;
    if (!goal && isActive && !InBattle()) {
        goal = Targets::Lowest(Tank()._Fishes->children(), [](const Object& fish) {
            return CanBeFlung(fish) ? fish.position().y : engine::endless;
        });
    }
    // Normalizing leaves just the sign: a goal 3 units to the left gives -1, so distance does not
    // affect speed. Without a goal the pet drifts at a random fraction of its speed either way.
    FishMovement.x = goal ? engine::Normalized({goal->position().x - position().x, 0}).x : engine::Random::Float(-1, 1);
}

void Pertwick::Movement() {
    myBody->velocity = {isActive ? FishMovement.x * (targetAlien ? speed_Upgraded : speed) : 0, 0};
}

void Pertwick::OnTriggerStay(Collider& other) {
    // Throwing does not depend on isActive, so a pet resting after a fling can still throw an
    // alien that touches it.
    if (isUpgraded && !attacked) ThrowAlien(other);
    if (isActive && !InBattle() && CanBeFlung(other.object())) Fling(other.object());
}

void Pertwick::ThrowAlien(Collider& other) {
    const auto walker = Targets::AlienOfZone(other).As<FloorShooter>();
    // If Stun refuses, no cooldown begins, and the next contact call may try again.
    if (!walker || !walker->Stun(alienFlyTime, alienStunDuration, stunUpClip, stunDownClip, Buffed(attackDamage)))
        return;
    myAni->SetTrigger("PushFish");
    targetAlien = {};
    Hold(attacked, delayAttackTime);
}

void Pertwick::Fling(Object& fish) {
    // The fish is moved to half of tank_maxY, only vertically.
    engine::Tween::MoveY(fish, Tank().tank_maxY / 2, flingSeconds);
    GamePlayHelper::PlaySound(pushClip);
    myAni->SetTrigger("PushFish");
    // This halts the pet as well as further flings until delayTime has passed.
    isActive = false;
    After(delayTime, [this] { isActive = true; });
}

}  // namespace Tanko
