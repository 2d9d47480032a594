/*
 * Settles what happens when fish meet: fleeing, chasing, eating, and being stunned, sucked in or
 * thrown. OnTriggerBegin sorts contacts by tag, and the reactions are kept as timers and
 * references, which the avoiding and chasing updates count down and follow. Avoid and Chase start
 * a routine for a new reaction and merely renew the timer of a running one. isDestroyed is set the
 * moment a fish is eaten or blown up, before the object goes, so that further contacts are
 * refused.
 */
#include "gulpa/stage/FishController.h"

#include "engine/core/Random.h"
#include "gulpa/creatures/FlashAreaController.h"
#include "gulpa/creatures/PufferFishController.h"
#include "gulpa/creatures/SuckAreaController.h"
#include "gulpa/stage/FishSchoolController.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/Swallowing.h"

namespace Gulpa {

using namespace engine;

void FishController::OnTriggerBegin(Collider& other) {
    if (isDestroyed) return;
    if (IsTagged(other, TagName::FlashArea)) {
        return BeStunned(other.object().GetInParents<FlashAreaController>()->GetFlashAbilityStunDuration(fishLv));
    }
    // The flash is handled before this test, so another flash can still lengthen a stun.
    if (isStunning) return;
    if (IsTagged(other, TagName::FishDetector_PufferFish)) {
        // The highest possible level makes fish of every level flee, and there is no hesitation
        // first.
        Avoid(std::numeric_limits<int>::max(), other.object(), true);
    } else if (IsTagged(other, TagName::Fish_PufferFish)) {
        other.object().GetInParents<PufferFishController>()->Bounce(this);
    } else if (IsTagged(other, TagName::Fish)) {
        Eat(other.Get<FishController>());
    }
}

void FishController::Avoid(int otherLv, Ref<Object> fish, bool skipDelay) {
    // A fish also flees from one of its own level; only a higher level makes it stay.
    if (isDestroyed || swimType != SwimType::Random || fishLv > otherLv) return;
    if (currentAvoidDuration <= 0) {
        Start(DelayAvoid(fish, skipDelay));
        return;
    }
    currentAvoidDuration = RandomAtLevel(avoidDuration_min, avoidDuration_max);
    if (fish) avoidFish = fish;
}

Routine FishController::DelayAvoid(Ref<Object> fish, bool skipDelay) {
    const float delay = skipDelay ? 0 : RandomAtLevel(delayAvoidDuration_min, delayAvoidDuration_max);
    // The timer includes the hesitation, so a delay of 0.5 and a flight of 2 give 2.5 seconds, and
    // a second threat meanwhile starts no second routine.
    currentAvoidDuration = delay + RandomAtLevel(avoidDuration_min, avoidDuration_max);
    if (!isFishSchool) currentAvoidSpeed = RandomAtLevel(avoidSpeed_min, avoidSpeed_max);
    targetVelocity = velocity = {0, 0};
    co_await Seconds(delay);
    // The threat may have gone during the wait.
    if (fish) SetAvoidVelocity(fish);
}

void FishController::SetAvoidVelocity(Ref<Object> fish) {
    targetVelocity = Normalized(position() - fish->position());
    avoidFish = fish;
}

void FishController::UpdateAvoidingState() {
    currentAvoidDuration -= Time::delta();
    myBody->velocity = velocity * currentAvoidSpeed * speedChange;
    if (currentAvoidDuration > 0) {
        if (avoidFish) SetAvoidVelocity(avoidFish);
        return;
    }
    const Ref<Collider> threat = avoidFish ? avoidFish->Get<Collider>() : nullptr;
    // The time is up, but a threat still inside the detector renews the flight; otherwise the fish
    // returns to its normal swimming.
    if (threat && detector().Get<Collider>()->IsTouching(*threat)) {
        currentAvoidDuration = RandomAtLevel(avoidDuration_min, avoidDuration_max);
    } else {
        ResetSwimStyleVelocity();
    }
}

void FishController::Chase(int otherLv, Ref<Object> fish) {
    if (isDestroyed || swimType == SwimType::Horizontal || otherLv >= fishLv) return;
    if (currentChaseDuration <= 0) {
        Start(DelayChase(fish));
        return;
    }
    currentChaseDuration = Random::Float(chaseDuration_min, chaseDuration_max);
    if (fish) chaseFish = fish;
}

Routine FishController::DelayChase(Ref<Object> fish) {
    constexpr float turnDelay = 0.5F;
    // The product is positive when the prey lies ahead: prey 3 to the right of a fish with
    // velocity.x -1 gives -3, so the fish pauses first. A fish without sideways velocity pauses
    // too.
    const bool approaching = (fish->position().x - position().x) * velocity.x > 0;
    currentChaseDuration = Random::Float(chaseDuration_min, chaseDuration_max);
    if (!approaching) {
        currentChaseDuration += turnDelay;
        // Only the target is zeroed, so the fish can ease to a halt, whereas DelayAvoid stops it
        // at once.
        targetVelocity = {0, 0};
        co_await Seconds(turnDelay);
    }
    if (fish) SetChaseVelocity(fish);
}

void FishController::SetChaseVelocity(Ref<Object> fish) {
    targetVelocity = Normalized(fish->position() - position());
    chaseFish = fish;
}

void FishController::UpdateChasingState() {
    currentChaseDuration -= Time::delta();
    myBody->velocity = velocity * currentChaseSpeed * speedChange;
    if (currentChaseDuration <= 0) {
        ResetSwimStyleVelocity();
    } else if (chaseFish) {
        SetChaseVelocity(chaseFish);
    }
}

void FishController::Eat(Ref<FishController> fish) {
    if (isDestroyed || isStunning || !fish) return;
    // The prey decides whether it can be eaten. Only a negative result is a refusal, so prey worth
    // 0 points still counts as a meal.
    if (fish->BeEaten(fishName, fishLv, mouth().Get<Collider>(), eatenClip) < 0) return;
    if (isCameraDisplayed) PlaySound(attackClip);
    myAni->SetTrigger("Eat");
}

int FishController::BeEaten(FishName eaterName, int eaterLv, Ref<Collider> fishMount,
                            const std::vector<Sound>& eaterClips) {
    if (swimType == SwimType::Alert || isDestroyed || fishLv >= eaterLv) return notEaten;
    // This must come before the animation, which runs over several frames in which another mouth
    // could touch the fish.
    isDestroyed = true;
    if (fishSchoolController) {
        fishSchoolController->LeftFishSchool(fishSchoolIndex);
        if (eaterName == FishName::PlayableFish && fishSchoolController->IsFishSchoolBonus()) {
            Stage().SchoolBonus(fishMount ? fishMount->position() : position());
        }
    }
    if (isCameraDisplayed) PlaySound(eaterClips.at(fishLv - 1));
    Start(BeEatenAnimation(fishMount));
    return grownthPoint;
}

int FishController::BeEaten(Ref<Collider> fishMount) {
    if (isDestroyed) return notEaten;
    isDestroyed = true;
    Start(BeEatenAnimation(fishMount));
    return grownthPoint;
}

Routine FishController::BeEatenAnimation(Ref<Collider> fishMount) {
    speed = 0;
    targetVelocity = velocity = {0, 0};
    co_await Swallow(object(), fishMount);
    Die();
}

void FishController::Exploded() {
    if (isDestroyed) return;
    isDestroyed = true;
    Die();
}

void FishController::Die() { object().Destroy(); }

bool FishController::BeEatedTail(Ref<Object> playableFish) {
    Stage().TailBonus(playableFish->Child(0).position());
    // Level 1 is passed whatever the player's level is, so a fish of level 2 or more gives chase.
    Chase(1, playableFish);
    Start(DisableTail());
    return true;
}

Routine FishController::DisableTail() {
    constexpr float regrowTime = 2;
    fishTail->SetActive(false);
    co_await Seconds(regrowTime);
    // The fish may have been destroyed while the tail was hidden, and then the tail stays off.
    if (!isDestroyed) fishTail->SetActive(true);
}

void FishController::BeSucked(Ref<SuckAreaController> area) {
    if (swimType == SwimType::Alert) return;
    suckArea = area;
    isSucked = true;
}

void FishController::BeStunned(float stunDuration) {
    isStunning = true;
    // The longer stun wins: with 1.5 seconds left, a new one of 1 second changes nothing.
    currentStunDuration = std::max(currentStunDuration, stunDuration);
}

void FishController::BeBounced(Vec2 bouncingDirection, float duration) {
    // A fast fish is thrown further, by up to this many pushes more.
    static constexpr float furthest = 5, reachPerSpeed = 0.2F;
    const auto reach = [this](float pace) {
        // Each axis has its own reach: speed 2, speedChange 1 and pace 3 give 1 + 1.2 = 2.2, and
        // the cap holds it to 6.
        return 1 + std::min(furthest, reachPerSpeed * std::abs(speed * speedChange * pace));
    };
    bouncingOriginal = position();
    bouncingTarget =
        HeldInBounds(position() + bouncingDirection * Vec2(reach(myBody->velocity.x), reach(myBody->velocity.y)));
    bouncingTime = currentBouncingTime = duration;
}

int FishController::GetScoreValue() const {
    constexpr int scorePerLevel = 5;
    return scorePerLevel * fishLv;
}

bool FishController::IsSameFish(FishName name, int color, SwimType style) const {
    return fishName == name && fishColor == color && swimType == style;
}

}  // namespace Gulpa
