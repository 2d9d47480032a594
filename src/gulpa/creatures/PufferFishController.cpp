/*
 * Alternates a fish between normal swimming and a puffed state, driven by the Puffing routine that
 * Init starts. The shared flag isPuffing switches the overrides: while it is set, the fish cannot
 * be eaten, neither chases nor avoids, and can bounce others. StartPuffing and StopPuffing keep
 * the flag, the animation and the speed in step, so the state should change through them.
 */
#include "gulpa/creatures/PufferFishController.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "gulpa/creatures/BossFishController.h"
#include "gulpa/creatures/StageRules.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

void PufferFishController::Describe(Schema<PufferFishController>& schema) {
    schema.Extends<FishController>();
    ENGINE_FIELDS(schema, normalDuration_Min, normalDuration_Max, puffingDuration_Min, puffingDuration_Max,
                  bounceDuration, bouncingClip, bouncingClip_Small, puffingClip, isPuffing);
}

void PufferFishController::Init(const std::shared_ptr<FishData>& fishData, Ref<FishSchoolController> school,
                                int schoolIndex) {
    FishController::Init(fishData, school, schoolIndex);
    Start(Puffing(Random::Float(0, normalDuration_Max)));
}

Routine PufferFishController::Puffing(float waitTime) {
    while (true) {
        co_await Seconds(waitTime);
        // A stunned or destroyed fish skips this puff and waits a new normal period. A stun in the
        // middle of a puff ends it at once, but the routine still sleeps out its time and then
        // calls StopPuffing again.
        if (!isStunning && !isDestroyed) {
            StartPuffing();
            co_await Seconds(Random::Float(puffingDuration_Min, puffingDuration_Max));
            StopPuffing();
        }
        waitTime = Random::Float(normalDuration_Min, normalDuration_Max);
    }
}

void PufferFishController::StartPuffing() {
    isPuffing = true;
    myAni->SetBool("IsPuffing", true);
    if (isCameraDisplayed) PlaySound(puffingClip);
    // Slows the current course to a fifth, so (2, 0) becomes (0.4, 0). wanderFactor gives the same
    // factor for as long as the puff lasts, and StopPuffing resets the velocity.
    targetVelocity *= puffingSpeedChange;
    ForgetOtherFish();
}

void PufferFishController::StopPuffing() {
    isPuffing = false;
    myAni->SetBool("IsPuffing", false);
    ResetSwimStyleVelocity();
}

void PufferFishController::ForgetOtherFish() {
    // Clears the timers together with the targets, so that no chase or escape from before the puff
    // carries on.
    currentChaseDuration = currentAvoidDuration = currentRandomMovementDuration = 0;
    avoidFish = chaseFish = {};
}

bool PufferFishController::Bounce(Ref<FishController> fish) {
    constexpr float push = 0.3F;
    constexpr int playerPenalty = -40;
    // The spikes of a puffer that is leaving the stage can still be switched on by its animation.
    if (!isPuffing || isDestroyed || currentCamera || !fish) return false;
    const Vec2 apart = position() - fish->position();
    // Only the signs of the distance count, so the push is equally strong at any range. With the
    // puffer at (3, 1) and the fish at (2, 1), apart is (1, 0): the puffer gets (0.3, -0.3), since
    // zero counts as negative, and the fish gets (-0.3, 0.3).
    const Vec2 direction{apart.x > 0 ? push : -push, apart.y > 0 ? push : -push};
    BeBounced(direction, bounceDuration);
    fish->BeBounced(-direction, bounceDuration);

    const bool isPlayer = fish->fishName == FishName::PlayableFish;
    PlaySound(isPlayer || fish.As<BossFishController>() ? bouncingClip : bouncingClip_Small);
    if (isPlayer) Stage().PopupScore(playerPenalty, position());
    return true;
}

void PufferFishController::OnTriggerBegin(Collider& other) {
    // Reverses the usual roles: entering another fish's detector makes that fish flee from this
    // one, without its usual delay. Flash areas reach the base class in both states, but touching
    // a fish does so only when not puffed.
    if (isPuffing && IsTagged(other, TagName::FishDetector)) {
        other.object().GetInParents<FishController>()->Avoid(highestLevel, detector(), true);
    } else if (IsTagged(other, TagName::FlashArea) || (!isPuffing && IsTagged(other, TagName::Fish))) {
        FishController::OnTriggerBegin(other);
    }
}

int PufferFishController::BeEaten(FishName eaterName, int eaterLv, Ref<Collider> fishMount,
                                  const std::vector<Sound>& eaterClips) {
    return isPuffing ? notEaten : FishController::BeEaten(eaterName, eaterLv, fishMount, eaterClips);
}

void PufferFishController::BeStunned(float stunDuration) {
    // Comes first, so that the stun starts from an unpuffed fish with its normal velocity.
    StopPuffing();
    FishController::BeStunned(stunDuration);
}

void PufferFishController::Avoid(int otherLv, Ref<Object> fish, bool skipDelay) {
    if (!isPuffing) FishController::Avoid(otherLv, fish, skipDelay);
}

void PufferFishController::Chase(int otherLv, Ref<Object> fish) {
    if (!isPuffing) FishController::Chase(otherLv, fish);
}

void PufferFishController::SetAvoidVelocity(Ref<Object> fish) {
    // Avoid and Chase refuse new targets during a puff; this and the next method drop one that is
    // still being followed.
    isPuffing ? ForgetOtherFish() : FishController::SetAvoidVelocity(fish);
}
void PufferFishController::SetChaseVelocity(Ref<Object> fish) {
    isPuffing ? ForgetOtherFish() : FishController::SetChaseVelocity(fish);
}

ParameterRows PufferFishController::WithPhases(ParameterRows rows) const {
    rows.push_back({normalDuration_Min, normalDuration_Max});
    rows.push_back({puffingDuration_Min, puffingDuration_Max});
    return rows;
}

ParameterRows PufferFishController::GetFishSchoolParameter_FloatList() const {
    return WithPhases(FishController::GetFishSchoolParameter_FloatList());
}

void PufferFishController::SetParameter_FloatList(const ParameterRows& newValue) {
    // The 2 is the number of rows that WithPhases adds, in the same order.
    const ParameterRows own = SetSharedTables(newValue, 2);
    Assign(own[0], {&normalDuration_Min, &normalDuration_Max});
    Assign(own[1], {&puffingDuration_Min, &puffingDuration_Max});
}

}  // namespace Gulpa
