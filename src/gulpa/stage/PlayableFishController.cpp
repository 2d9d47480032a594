/*
 * Runs the player's fish from frame to frame: entry, steering, protection, flashing and poison.
 * Init sets the level and look and starts the sink-in; OnFrame then updates protection and flash,
 * and goes on to abilities, poison and movement once canControl is set. Move only chooses
 * targetVelocity, which OnFrame turns into motion. In the same way the protection setters only
 * write timers, which UpdateBasicState turns into enabled or disabled colliders.
 */
#include "gulpa/stage/PlayableFishController.h"

#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/creatures/YummyBubbleController.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

namespace {

bool IsEndless(float timer) { return timer >= endless - 1; }

// Raises a timer but does not shorten it, except that an endless one takes whatever it is given.
// With 2 left, 3 gives 3; with 3 left, 2 changes nothing; endless given 0 becomes 0.
void Prolong(float& timer, float time) {
    if (timer < time || IsEndless(timer)) timer = time;
}

void CountDown(float& timer) {
    if (timer > 0 && !IsEndless(timer)) timer -= Time::delta();
}

}  // namespace

void PlayableFishController::Describe(Schema<PlayableFishController>& schema) {
    schema.Extends<FishController>();
    ENGINE_FIELDS(schema, playableFishName, fishMouth, fishDetector, fishBody, eatFxPrefab, thankYouTextSprites,
                  poisonedClip, poisonColor, originalColor, poisonBar, poisonEffect, afterImageEffect);
    // A fury copy has no thoughts.
    ENGINE_OPTIONAL(schema, yummyBubble, thankYouBubble);
}

void PlayableFishController::Init(int growthLv, int growthPoint) {
    abilityManager = Get<AbilityManager>();
    fishBody->SetEnabled(false);
    SetFishMountState(false);
    fishDetector->object().SetActive(false);
    fishLv = growthLv;
    grownthPoint = 0;
    currentPoint = growthPoint;
    yummyBubble->Init();
    thankYouBubble->Init();
    abilityManager->Init(this);

    spriteRenderer->material.flashAmount = 0;
    ShowPoison(false);
    // Taken after the flash and the poison tint are reset, so that the after-image starts from the
    // fish's ordinary look.
    afterImageEffect->material = spriteRenderer->material;
    SetSize();
    speed = AtLevel(lvSpeed_max);
    SetPosition({0, Stage().screen_maxY + fishBody->bounds().extents().y});
    Start(MoveToStartPos());
}

// The endless protection from the field defaults lasts through the sink and three seconds more.
// Topping the flash up to graceTime in each frame lets it run out at about the same time as that
// wait.
Routine PlayableFishController::MoveToStartPos() {
    constexpr float sinkingPace = 1.5F;
    myBody->velocity = {0, -sinkingPace * speed};
    while (position().y > 0) {
        ShowFlashEffect(graceTime);
        co_await NextFrame();
    }
    myBody->velocity = targetVelocity = {0, 0};
    SetPosition({0, 0});
    Stage().ActiveCamera();
    canControl = true;
    SetFishMountState(true);
    isStarted = true;
    co_await Seconds(graceTime);
    // EndStage clears isStarted and sets an endless protection of its own, which this late wake-up
    // must not end. A timed protection won during the wait runs on too.
    if (isStarted && !Stage().isOver()) EndEndlessProtection();
}

void PlayableFishController::SetSize() {
    object().SetLocalScale(AtLevel(lvSize));
    fishDetector->object().SetLocalScale(AtLevel(fishDetectorScale_max));
    SetBound();
}

void PlayableFishController::SetBound() { SetBoundsFor(DrawnHalfSize(), 0); }

// The larger reach on each axis counts, so a box from -30 to 50 gives 50 before scaling, and
// turning round changes nothing.
Vec2 PlayableFishController::DrawnHalfSize() const {
    // The bounds are first set as the fish is made, before it has found its renderer.
    const Bounds box = (spriteRenderer ? spriteRenderer : Get<SpriteRenderer>())->sprite.box();
    const Vec2 reach{std::max(-box.min.x, box.max.x), std::max(-box.min.y, box.max.y)};
    return reach * object().localScale() / Sprite::unitsPerWorldUnit;
}

// Protection and flash come before the early return, because they must also run during entries and
// exits, when canControl is false. A bounce takes precedence over a stun, and either holds back
// steering; poison runs on through both.
void PlayableFishController::OnFrame() {
    UpdateBasicState();
    FlashEffect();
    if (isDestroyed || !canControl) return;
    abilityManager->UpdateAbility();
    if (currentPoisonedDuration > 0) UpdatePoisonedState();
    if (currentBouncingTime > 0) return UpdateBouncingState();
    if (isStunning) return UpdateStunningState();
    UpdateVelocity(endless);
    Movement();
    // The size changes while the fish grows.
    SetBound();
    CheckBound();
}

// Within 0.05 units the direction is zero, which keeps the fish from trembling around the point.
// From (0, 0) toward (3, 4) it is (0.6, 0.8), or (-0.6, -0.8) when poison reverses it.
void PlayableFishController::Move(Vec2 pos) {
    constexpr float closeEnough = 0.05F;
    if (IsActive(AbilityName::Dash) || IsActive(AbilityName::Fury)) return;
    const Vec2 direction = Distance(position(), pos) > closeEnough ? Normalized(pos - position()) : Vec2(0, 0);
    const bool reversed = currentPoisonedDuration > 0 && !abilityManager->IsMaxLv(AbilityName::Potion);
    ChangeVelocity(reversed ? -direction : direction);
}

void PlayableFishController::ChangeVelocity(Vec2 newVelocity) {
    if (!isDestroyed && canControl) targetVelocity = newVelocity;
}

void PlayableFishController::StopMoving() {
    if (canControl && !IsActive(AbilityName::Dash) && !IsActive(AbilityName::Fury)) targetVelocity = {0, 0};
}

void PlayableFishController::FlipFish(bool flipX) {
    FishController::FlipFish(flipX);
    poisonBar->object().parent()->SetLocalScale(MirrorScale(flipX));
}

void PlayableFishController::SetFishMountState(bool state) { fishMouth->object().SetActive(state); }

// Off writes endless directly; on clears just the endless timers, so a timed protection still runs
// out by itself.
void PlayableFishController::SetBasicState(bool isEnable) {
    SetFishMountState(isEnable);
    if (isEnable) {
        EndEndlessProtection();
    } else {
        currentNotEatableDuration = currentNotDetectableDuration = endless;
    }
}

void PlayableFishController::EndEndlessProtection() {
    Prolong(currentNotEatableDuration, 0);
    Prolong(currentNotDetectableDuration, 0);
}

void PlayableFishController::SetNotEatableDuration(float time) { Prolong(currentNotEatableDuration, time); }

void PlayableFishController::SetNotDetectableDuration(float time) { Prolong(currentNotDetectableDuration, time); }

// The colliders follow the timers as they stood before this frame's countdown, so a protection
// that expires now opens them one frame later.
void PlayableFishController::UpdateBasicState() {
    fishBody->SetEnabled(!isUneatable());
    fishDetector->object().SetActive(currentNotDetectableDuration <= 0);
    CountDown(currentNotEatableDuration);
    CountDown(currentNotDetectableDuration);
}

void PlayableFishController::ShowFlashEffect(float flashDuration) {
    currentFlashDuration = std::max(currentFlashDuration, flashDuration);
}

// A triangle wave: 0.15 seconds up to an amount of 0.5 and 0.15 down again, so 0.075 into the rise
// gives 0.25. The ramp position is kept when a flash ends, and the next flash resumes there.
void PlayableFishController::FlashEffect() {
    constexpr float brightest = 0.5F;
    if (currentFlashDuration <= 0) {
        spriteRenderer->material.flashAmount = 0;
        return;
    }
    spriteRenderer->material.flashAmount = currentChangeColorDuration / changeColorDuration * brightest;
    currentFlashDuration -= Time::delta();
    const float turningPoint = isAdding ? changeColorDuration : 0;
    currentChangeColorDuration = MoveTowards(currentChangeColorDuration, turningPoint, Time::delta());
    if (std::abs(currentChangeColorDuration - turningPoint) < 1e-6F) isAdding = !isAdding;
}

void PlayableFishController::BePoisoned(float duration) {
    PlaySound(poisonedClip);
    // poisonedDuration is the full length of the bar. With 5 full and 3 left, a dose of 4 makes
    // both 4; with 4 left, a dose of 3 refills the bar to 5.
    if (poisonedDuration < duration || currentPoisonedDuration < duration) poisonedDuration = duration;
    currentPoisonedDuration = poisonedDuration;
}

void PlayableFishController::UpdatePoisonedState() {
    if (abilityManager->IsMaxLv(AbilityName::Potion)) Stage().ActivePotionAbilityMaxLv();
    currentPoisonedDuration -= Time::delta();
    ShowPoison(currentPoisonedDuration > 0);
}

void PlayableFishController::ShowPoison(bool poisoned) {
    Material& material = spriteRenderer->material;
    material.hslaAdjust = poisoned ? poisonColor : originalColor;
    // A turn of the hue does little to these two, so they are tinted as well.
    if (playableFishName == PlayableFishName::Orca) material.color = poisoned ? Color{0.17F, 0.65F, 0} : Color::Grey();
    if (playableFishName == PlayableFishName::AngleFish)
        material.color = poisoned ? Color{0.55F, 0.78F, 0} : Color::Grey();
    // Skipped when not poisoned, because poisonedDuration is still 0 when Init calls this. With 2
    // of 5 seconds left the bar is at 0.4.
    if (poisoned) poisonBar->object().SetLocalScale({currentPoisonedDuration / poisonedDuration, 1});
    poisonBar->object().SetActive(poisoned);
    poisonEffect->SetActive(poisoned);
}

void PlayableFishController::ChangeParameter() {
    UpdateDetectorOutline();
    SetParameter_FloatList(TestingController::instance->testingData->GetPlayableFishParameter(playableFishName));
}

ParameterRows PlayableFishController::GetParameter_FloatList() const {
    return {lvSpeed_max, lvSize, fishDetectorScale_min, fishDetectorScale_max};
}

void PlayableFishController::SetParameter_FloatList(const ParameterRows& newValue) {
    SetTables(newValue, {&lvSpeed_max, &lvSize, nullptr, &fishDetectorScale_max});
}

}  // namespace Gulpa
