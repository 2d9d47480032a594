/*
 * Drives a pet that punches, rests and sleeps. Outside a battle Punch swings and starts either a
 * cooldown or a sleep, and isPunchable blocks further punches until that routine ends. If
 * upgraded, Movement calls Hunt first, which sets attackMode from the current mode; this ends a
 * sleep early and lets the pet punch by itself.
 */
#include "tanko/pets/Ebrun.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/pets/Targets.h"

namespace Tanko {
namespace {

constexpr float secondsToFirstSnore = 0.5F;
constexpr float bobStep = 0.02F;
constexpr float bobReach = 0.5F;
constexpr float reachX = 2;
constexpr float reachY = 0.5F;

}  // namespace

void Ebrun::Describe(Schema<Ebrun>& schema) {
    schema.Extends<Pet_Fish>();
    ENGINE_FIELDS(schema, sleepEffect, punchClip, cooldownTime, sleepTime, cooldownTime_VirtualMode,
                  sleepTime_VirtualMode, punchLimit);
    ENGINE_FIELDS(schema, delayAttackTime, speed_AttackMode, attackDamage, stunRate, stunDuration, isSleeping);
}

void Ebrun::OnFirstFrame() {
    isPunchable = true;
    Pet_Fish::OnFirstFrame();
    if (!isUpgraded) movrikSkillAni = {};
    if (!isVirtualMode) return;
    cooldownTime = cooldownTime_VirtualMode;
    sleepTime = sleepTime_VirtualMode;
}

bool Ebrun::Punch() {
    if (!isPunchable || attackMode || Tank().currentMode == Mode::Battle) return false;
    Swing();
    // With a limit of 3, the fourth punch sends it to sleep and the count starts again.
    if (++punchCount > punchLimit) {
        punchCount = 0;
        Start(Sleep());
    } else {
        Start(CooldownSkill(cooldownTime));
    }
    return true;
}

void Ebrun::Swing() {
    myAni->SetTrigger("Punch");
    GamePlayHelper::PlaySound(punchClip);
}

Routine Ebrun::CooldownSkill(float time) {
    isPunchable = false;
    co_await engine::Seconds(time);
    isPunchable = true;
}

Routine Ebrun::Sleep() {
    isPunchable = false;
    isSleeping = true;
    myAni->SetBool("Sleep", true);
    float slept = 0;
    while (slept < sleepTime && !attackMode) {
        co_await engine::NextFrame();
        slept += Time::delta();
        // The effect waits half a second, so a shorter sleep doesn't show it.
        sleepEffect->SetActive(slept > secondsToFirstSnore);
    }
    sleepEffect->SetActive(false);
    myAni->SetBool("Sleep", false);
    isPunchable = true;
    isSleeping = false;
    offsetY = 0;
    // In a battle Hunt gives the direction instead.
    if (!attackMode) SteerAtRandom();
}

void Ebrun::Movement() {
    if (isUpgraded) Hunt();
    if (!isSleeping || target) {
        myBody->velocity = FishMovement * (attackMode ? speed_AttackMode : speed);
        return;
    }
    // A speed, not a height: it climbs by 0.02 a step to 0.5, in about 25 steps from 0, then falls
    // to -0.5 and turns again.
    offsetY += swimUp ? bobStep : -bobStep;
    swimUp = swimUp ? offsetY < bobReach : offsetY <= -bobReach;
    myBody->velocity = {0, offsetY};
}

void Ebrun::FindEnemy() {
    if (!Targets::TargetAvailable(target)) target = Targets::Nearest(Targets::Aliens(), position());
}

void Ebrun::Hunt() {
    attackMode = Tank().currentMode == Mode::Battle;
    if (attackMode) {
        FindEnemy();
    } else {
        target = {};
    }
    if (!target) {
        // Hunt stops the pet at its target, so it needs a new direction once that is gone.
        if (FishMovement == Vec2(0, 0)) SteerAtRandom();
        return;
    }
    const Vec2 offset = target->position() - position();
    // An alien 1.5 across and 0.3 up is in reach; at 0.8 up the pet swims closer.
    if (std::abs(offset.x) > reachX || std::abs(offset.y) > reachY) return Steer(DirectionTo(*target));
    if (isPunchable) Punch_AttackMode();
    FishMovement = {0, 0};
}

void Ebrun::Punch_AttackMode() {
    GamePlayHelper::Face(object(), target->position().x - position().x);
    Swing();
    Start(CooldownSkill(delayAttackTime));
}

}  // namespace Tanko
