/*
 * Moves a fish frame by frame, from the choice of a heading to the velocity of its body. OnFrame
 * runs the first state that applies, and a fish in none of them swims normally. Steering code
 * writes only targetVelocity: RandomMovement picks it, TurnBack and FollowFishSchool correct it.
 * UpdateVelocity then eases velocity towards it, and Movement scales the result by the speeds.
 * States that end call ResetSwimStyleVelocity to get a fresh heading.
 */
#include "gulpa/stage/FishController.h"

#include "engine/core/Random.h"
#include "gulpa/creatures/SuckAreaController.h"
#include "gulpa/stage/FishSchoolController.h"

namespace Gulpa {

using namespace engine;

void FishController::OnFrame() {
    if (currentCamera) return UpdateLeavingState();
    // When there is no longer a goal to be pulled to, UpdateSuckedState returns false and the fish
    // goes on to the states below in the same frame.
    if (isSucked && !isDestroyed && UpdateSuckedState()) return;
    if (currentBouncingTime > 0 && !isDestroyed) return UpdateBouncingState();
    // The special states return before GameObjectController::OnFrame, so Movement and CheckBound
    // are skipped and each state has to drive the body itself.
    if (isStunning) return UpdateStunningState();
    if (currentStopDuration > 0) return UpdateStopSwimmingState();
    // The heading is corrected before it is eased, and eased before Movement uses it.
    FollowFishSchool();
    UpdateVelocity(ownTurnRate);
    GameObjectController::OnFrame();
}

Routine FishController::RandomMovement() {
    while (true) {
        currentRandomMovementDuration = Random::Float(randomMovementDuration_min, randomMovementDuration_max);
        // The body runs at least once per draw, so the routine yields a frame even when
        // ResetSwimStyleVelocity has just set the duration to 0.
        do {
            if (!isBusy()) {
                TurnBack(position().x, limitX_Min, limitX_Max, targetVelocity.x);
                TurnBack(position().y, limitY_Min, limitY_Max, targetVelocity.y);
                currentRandomMovementDuration -= Time::delta();
            }
            co_await NextFrame();
        } while (currentRandomMovementDuration > 0);
        // A new heading during a stop would undo the zero target that Brake sets.
        if (!isBusy() && currentStopDuration <= 0) {
            targetVelocity = Vec2{Random::Float(-1, 1), Random::Float(-steepestClimb, steepestClimb)} * wanderFactor();
        }
    }
}

void FishController::TurnBack(float at, float low, float high, float& heading) const {
    const float least = velocityLimit * wanderFactor();
    // Only a heading that is not yet firmly inward is redrawn. With a least of 0.3 and a factor of
    // 1, -0.4 below the low limit becomes 0.3 to 1 and is then left alone on later frames.
    if (at < low && heading < least) {
        heading = Random::Float(least, wanderFactor());
    } else if (at > high && heading > -least) {
        heading = -Random::Float(least, wanderFactor());
    }
}

float FishController::TurnRate() const {
    constexpr float alertRate = 1, loneRate = 1.5F, schoolRate = 3, returningRate = 5;
    // True once the fish is outside a limit and already told to come back; the faster rate then
    // shortens its overshoot. A turn from -1 to 1 takes 0.4 seconds at rate 5, against 1.3 at 1.5.
    const auto returning = [this](float at, float low, float high, float heading) {
        return (at < low && heading >= velocityLimit) || (at > high && heading <= -velocityLimit);
    };
    if (swimType != SwimType::Alert && !isBusy() &&
        (returning(position().x, limitX_Min, limitX_Max, targetVelocity.x) ||
         returning(position().y, limitY_Min, limitY_Max, targetVelocity.y))) {
        return returningRate;
    }
    if (fishSchoolController) return schoolRate;
    return swimType == SwimType::Alert ? alertRate : loneRate;
}

void FishController::UpdateVelocity(float maxChangeValue) {
    // A positive argument overrides TurnRate. Rates are per second, hence the frame time.
    if (!isDestroyed) EaseVelocity((maxChangeValue > 0 ? maxChangeValue : TurnRate()) * Time::delta());
}

void FishController::EaseVelocity(float step) {
    const float before = velocity.x;
    velocity = {MoveTowards(velocity.x, targetVelocity.x, step), MoveTowards(velocity.y, targetVelocity.y, step)};
    myAni->SetBool("IsSwimming", targetVelocity != Vec2(0, 0));
    if (!canRotate) return;
    // At zero the fish keeps the side it last faced.
    if (velocity.x != 0) FlipFish(velocity.x > 0);
    // Negative only if this step carried the fish across zero, as from 0.1 to -0.1.
    if (before * velocity.x < 0) myAni->SetTrigger("Rotate");
}

void FishController::FlipFish(bool flipX) {
    spriteRenderer->flipX = flipX;
    // The sprite's flip does not move other objects, so the mouth, tail and stun effect are
    // mirrored by scale.
    mouth().SetLocalScale(MirrorScale(flipX));
    if (fishTail) fishTail->SetLocalScale(MirrorScale(flipX));
    stunEffect->object().parent()->SetLocalScale(MirrorScale(flipX));
}

void FishController::ChangeSpeed(float swimSpeed, float animationSpeed) {
    // A factor on top of speed: a second call replaces the first instead of compounding with it.
    speedChange = swimSpeed;
    if (myAni) myAni->SetFloat("Speed", animationSpeed);
}

void FishController::Movement() {
    if (isDestroyed || !myBody) return;
    if (currentAvoidDuration > 0) {
        UpdateAvoidingState();
    } else if (currentChaseDuration > 0) {
        UpdateChasingState();
    } else {
        myBody->velocity = velocity * speed * speedChange;
    }
}

void FishController::FollowFishSchool() {
    // Main and lone fish steer themselves; the rest are pulled back to the leader.
    if (!fishSchoolController || fishSchoolController->IsMainFish(fishSchoolIndex)) return;
    if (swimType != SwimType::Random || currentAvoidDuration > 0) return;
    targetVelocity = fishSchoolController->CheckVelocity({{minX, minY}, {maxX, maxY}}, position(), targetVelocity);
}

void FishController::UpdateLeavingState() {
    constexpr float leavingSpeed = 6;
    // The fish heads away from the camera: with the camera at 0, a fish at 2 goes right. At equal
    // x it goes left.
    targetVelocity = {currentCamera->position().x < position().x ? 1 : -1, 0};
    UpdateVelocity(ownTurnRate);
    myBody->velocity = velocity * leavingSpeed;
}

bool FishController::UpdateSuckedState() {
    const Ref<Object> goal = suckArea ? suckArea->GetSuckAbilityPos(fishLv) : nullptr;
    if (!goal) {
        isSucked = false;
        currentBouncingTime = 0;
        return false;
    }
    // With the body at rest, only the position set below moves the fish.
    myBody->velocity = velocity = {0, 0};
    SetPosition(MoveTowards(position(), goal->position(), suckArea->GetSuckAbilitySpeed(fishLv) * Time::delta()));
    return true;
}

void FishController::UpdateBouncingState() {
    currentBouncingTime -= Time::delta();
    if (currentBouncingTime <= 0) return ResetSwimStyleVelocity();
    myBody->velocity = velocity = {0, 0};
    // The ratio shrinks as the time runs out, so the fish travels from bouncingOriginal towards
    // bouncingTarget.
    SetPosition(SmoothStep(bouncingTarget, bouncingOriginal, currentBouncingTime / bouncingTime));
}

void FishController::Brake() {
    constexpr float brakingRate = 3;
    targetVelocity = {0, 0};
    UpdateVelocity(brakingRate);
    myBody->velocity = velocity * (speed / 2 * speedChange);
    // UpdateVelocity does nothing for a destroyed fish, so the animation is switched off here as
    // well.
    myAni->SetBool("IsSwimming", false);
}

void FishController::UpdateStunningState() {
    Brake();
    currentStunDuration -= Time::delta();
    if (currentStunDuration <= 0) {
        isStunning = false;
        stunEffect->Stop();
        ResetSwimStyleVelocity();
    } else if (!stunEffect->isPlaying()) {
        // Restarts an effect that ends before the stun does.
        stunEffect->Play();
    }
}

void FishController::UpdateStopSwimmingState() {
    currentStopDuration -= Time::delta();
    if (currentStopDuration > 0) {
        Brake();
    } else {
        ResetSwimStyleVelocity();
    }
}

void FishController::ResetSwimStyleVelocity() {
    if (fishName == FishName::PlayableFish) return;
    if (swimType == SwimType::Random) {
        // Ends the current stretch of RandomMovement, which then draws a new heading.
        currentRandomMovementDuration = 0;
    } else {
        ResetHorizontalSwimStyleVelocity();
    }
}

void FishController::ResetHorizontalSwimStyleVelocity() {
    const float across = swimType == SwimType::Alert ? 1 : Random::Float(slowestCrossing, 1);
    // The fish sets off again the way it faces, with no climb.
    targetVelocity = {facesRight() ? across : -across, 0};
}

}  // namespace Gulpa
