/*
 * Runs three timed states of an alien as separate routines: the stun, a Zidel's shock and the
 * teleport. They meet in `isStunned`: while it is set, the shock leaves the animation speed alone,
 * countdowns stand still and a teleport does not begin.
 */
#include "tanko/aliens/Enemies.h"

#include "engine/animation/Animator.h"
#include "tanko/aliens/Surroundings.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/pets/Zidel.h"

namespace Tanko {

void Enemies::ShowEffect(Ref<Object> effect, bool show) {
    if (effect) effect->SetActive(show);
}

void Enemies::StunAlien(float duration) {
    if (IsDead) return;
    if (stun_.running()) {
        // Stuns do not add up; the longer time counts. With 2 seconds left, a stun of 3 gives 3,
        // and a stun of 1 changes nothing.
        currentStunDuration = std::max(currentStunDuration, duration);
        return;
    }
    currentStunDuration = duration;
    stun_ = Start(Stun());
}

Routine Enemies::Stun() {
    isStunned = true;
    ShowEffect(stunEffect, true);
    myAni->SetFloat("Speed", 0);
    while (currentStunDuration > 0) {
        co_await engine::NextFrame();
        currentStunDuration -= Time::delta();
    }
    ShowEffect(stunEffect, false);
    // A shock that is still running puts its own speed back on its next frame.
    myAni->SetFloat("Speed", 1);
    isStunned = false;
    BiteIfTouching();
}

Routine Enemies::WaitWhileStunned() {
    while (isStunned) co_await engine::NextFrame();
}

Routine Enemies::CountDown(float seconds) {
    while (seconds > 0) {
        co_await engine::NextFrame();
        // Stunned frames do not count, so 3 seconds with a 2-second stun in between last about 5.
        if (!isStunned) seconds -= Time::delta();
    }
}

void Enemies::TouchZidel(float affectDuration, Ref<Zidel> pet) {
    // A further touch renews the time, but the pet that came first keeps its hold.
    zidelSkillDuration = affectDuration;
    if (zidel) return;
    zidel = pet;
    slowDown_.Stop();
    slowDown_ = Start(ZidelSkill());
}

Routine Enemies::ZidelSkill() {
    while (zidelSkillDuration > 0 && zidel) {
        // Repeated each frame, because the end of a stun sets the speed to 1.
        SetZidel(zidel);
        co_await engine::NextFrame();
        zidelSkillDuration -= Time::delta();
    }
    SetZidel({});
}

void Enemies::SetZidel(Ref<Zidel> pet) {
    zidel = pet;
    if (!isStunned) myAni->SetFloat("Speed", zidel ? zidel->alienSpeedChange : 1);
    ShowEffect(electricShockEffect, static_cast<bool>(zidel));
}

void Enemies::BeginTeleport() {
    hadTeleported = true;
    teleport_ = Start(StartTeleportSkill());
}

Routine Enemies::StartTeleportSkill() {
    constexpr float fadeSeconds = 0.5F, secondsAway = 1.5F, secondsDazed = 1;
    const Vec2 edgeMargin{1, 3};
    co_await WaitWhileStunned();
    isFull = true;
    canDamage = false;
    teleportPortal_ = Surroundings::AddOpenPortal(portalPrefab, position());
    GamePlayHelper::PlaySound(portalInClip);
    myAni->SetTrigger("Disappear");
    co_await engine::Seconds(fadeSeconds);
    SetActiveAlienShootingZone(false);
    co_await engine::Seconds(secondsAway);

    teleportPortal_->Destroy();
    const engine::Bounds water = Surroundings::Water();
    const Vec2 exit = Surroundings::RandomPointIn({water.min + edgeMargin, water.max - edgeMargin});
    teleportPortal_ = Surroundings::AddOpenPortal(portalPrefab, exit);
    co_await engine::Seconds(fadeSeconds);
    SetPosition(exit);
    GamePlayHelper::PlaySound(portalOutClip);
    myAni->SetTrigger("Appear");
    co_await engine::Seconds(fadeSeconds);
    SetActiveAlienShootingZone(true);
    co_await engine::Seconds(secondsDazed);

    // Empties the field as well, so that `CancelTeleport` finds no portal to destroy a second
    // time.
    std::exchange(teleportPortal_, {})->Destroy();
    canDamage = true;
    // The eating delay may have outlasted the teleport; then the alien stays full and seeks no
    // target yet.
    isFull = eatingDelay_.running();
    if (isFull) co_return;
    FindTarget();
    BiteIfTouching();
}

void Enemies::CancelTeleport() {
    teleport_.Stop();
    if (teleportPortal_) teleportPortal_->Destroy();
}

}  // namespace Tanko
