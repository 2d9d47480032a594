/*
 * Connects the player's fish with its abilities, the change between stages and its thought
 * bubbles. AbilityManager knows what is active, while the hooks here adjust timers, mouth and
 * target velocity. A stage change begins with LeftScreen and EndStage, and EnterScreen later
 * brings the fish back through StartStage. canControl is false during these swims, so OnFrame does
 * not move the fish and the routines do it through Travel.
 */
#include "gulpa/stage/PlayableFishController.h"

#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/creatures/FuryFishController.h"
#include "gulpa/creatures/ShieldAbilityController.h"
#include "gulpa/creatures/SuckAreaController.h"
#include "gulpa/creatures/YummyBubbleController.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

namespace {

/// World units a second, between stages.
constexpr float travelSpeed = 5;

}  // namespace

bool PlayableFishController::IsActive(AbilityName ability) const { return abilityManager->IsActive(ability); }

bool PlayableFishController::IsActiveAtMaxLv(AbilityName ability) const {
    return IsActive(ability) && abilityManager->IsMaxLv(ability);
}

bool PlayableFishController::StartAbility(AbilityName abilityName, float abilityDuration,
                                          const ParameterRows& abilityParameter, int abilityLv) {
    return CanUseAbility() && abilityManager->StartAbility(abilityName, abilityDuration, abilityParameter, abilityLv);
}

bool PlayableFishController::IsMoving() const {
    return speed > 0 && myBody->velocity.x != 0 && myBody->velocity.y != 0;
}

// IsMoving needs motion on both axes, so a fish swimming straight ahead at (2, 0) also gets its
// target x set to 1 or -1; y is left alone.
void PlayableFishController::Dash_Update() {
    if (!IsMoving()) targetVelocity.x = facesRight() ? 1 : -1;
}

// Checked on each call because a stun can come while sucking: the animation flag then drops and
// the ability ends. Otherwise the area is fitted to the mouth's current scale before it starts.
void PlayableFishController::Suck_Update(SuckAreaController& suckAreaController) {
    myAni->SetBool("IsSucking", CanUseAbility());
    if (!CanUseAbility()) return suckAreaController.EndAbility();
    suckAreaController.object().SetLocalScale(mouth().localScale());
    suckAreaController.object().Child(0).SetLocalScale(mouth().Child(0, 0).localScale());
    suckAreaController.StartAbility();
}

void PlayableFishController::Suck_End() { myAni->SetBool("IsSucking", false); }

bool PlayableFishController::Potion_Start() {
    if (currentPoisonedDuration <= 0) return false;
    // Not 0, so that the next frame still restores the fish's look.
    currentPoisonedDuration = 0.001F;
    return true;
}

void PlayableFishController::InitFuryFish(FuryFishController& furyFish, float furySpeed) {
    furyFish.Init(this, lvSize, lvSpeed_min, lvSpeed_max, furySpeed);
}

// Move and StopMoving are ignored during Fury, so the old target is cleared here. The setters turn
// an endless protection into a timed one.
void PlayableFishController::Fury_End(float duration) {
    ShowFlashEffect(duration);
    SetNotEatableDuration(duration);
    SetNotDetectableDuration(duration);
    SetFishMountState(true);
    targetVelocity = {0, 0};
}

bool PlayableFishController::UseShield() {
    const auto shield = abilityManager->GetAbilityController(AbilityName::Shield).As<ShieldAbilityController>();
    return shield && shield->UseShield();
}

void PlayableFishController::LeftScreen(StageMode mode) {
    canControl = false;
    SetBasicState(false);
    abilityManager->EndAllAbility();
    Start(EndStage(mode));
}

// An entry still under way is waited for, since its end sets canControl and isStarted and opens
// the mouth. That is why control and protection are switched off again after LeftScreen has done
// so; Fury_End, too, would open the mouth and make the protection a timed one.
Routine PlayableFishController::EndStage(StageMode mode) {
    constexpr float coastingTime = 1.5F;
    while (!isStarted) co_await NextFrame();
    canControl = isStarted = isStunning = false;
    SetBasicState(false);
    currentStunDuration = currentBouncingTime = 0;
    stunEffect->Stop();

    targetVelocity = {0, 0};
    for (float time = 0; time < coastingTime; time += Time::delta()) {
        Travel(ownTurnRate, speed);
        co_await NextFrame();
    }
    targetVelocity = {1, 0};
    while (position().x < maxX) {
        Travel(ownTurnRate, travelSpeed);
        co_await NextFrame();
    }
    Stage().ChangeBackgroundStage(mode);
}

void PlayableFishController::EnterScreen(StageMode mode) {
    // StartStage places the fish by minX, so the bounds must be current first.
    SetBound();
    Start(StartStage(mode));
}

Routine PlayableFishController::StartStage(StageMode mode) {
    SetPosition({minX, 0});
    targetVelocity = {1, 0};
    while (position().x < 0) {
        Travel(endless, travelSpeed);
        ShowFlashEffect(graceTime);
        co_await NextFrame();
    }
    if (mode == StageMode::BonusStage) {
        Stage().StartBonusStage();
    } else {
        Stage().ResumeNormalStage();
    }
    canControl = isStarted = true;
    SetBasicState(true);
    // Written directly, because ShowFlashEffect can only lengthen a flash. The endless protection
    // has just ended, and the flash ends with it.
    currentFlashDuration = 0;
}

void PlayableFishController::Travel(float turnRate, float pace) {
    UpdateVelocity(turnRate);
    myBody->velocity = velocity * pace;
}

void PlayableFishController::ShowYummyFish(Sprite newSprite, const Material& newMaterial) {
    thankYouBubble->HideBubble();
    yummyBubble->ShowYummyFish(newSprite, newMaterial);
}

void PlayableFishController::_WatchedAd(int type) { Start(WatchedAd(type)); }

// Types other than 0 leave the timers alone: SetNotEatableDuration would cut the endless
// protection of the entry down to three seconds.
Routine PlayableFishController::WatchedAd(int type) {
    constexpr float entryTime = 1;
    if (type == 0) {
        SetNotEatableDuration(graceTime);
        ShowFlashEffect(graceTime);
    } else {
        // The bonus stage has just begun, and the fish is still coming in.
        co_await Seconds(entryTime);
    }
    ShowThankYouBubble(type);
}

// The type is also the index into thankYouTextSprites, and one outside the list throws.
void PlayableFishController::ShowThankYouBubble(int type) {
    yummyBubble->HideBubble();
    thankYouBubble->ShowWatchedAdBubble(thankYouTextSprites.at(type), type == 0 ? 2.5F : 3);
}

}  // namespace Gulpa
