/*
 * Takes the bubble from its toss to a resting height, lets it bob there and ends it.
 * AppearAnimation moves it at first; setting isStarted then hands the movement to OnFrame, along
 * with the countdown and the bounds check. There are two endings: AutoDestroyEffect tells the
 * stage that it was left alone, and OnDestroy that it was eaten. The isDestroyed flag keeps the
 * first from reporting a bubble that is already gone.
 */
#include "gulpa/creatures/AdsBubbleController.h"

#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

void AdsBubbleController::Describe(Schema<AdsBubbleController>& schema) {
    schema.Extends<ItemController>();
    ENGINE_FIELDS(schema, targetPos_minY, targetPos_maxY, changeColorSpeed, autoDestroyDuration, maxOffsetY);
}

void AdsBubbleController::OnFirstFrame() {
    constexpr float appearTime = 0.8F;
    Appear(appearTime);
}

Routine AdsBubbleController::AppearAnimation(float duration) {
    constexpr float firstSize = 0.2F, tossHeight = 0.5F, tossShare = 0.4F;
    // Read before the first shrink, as the loop scales from it.
    const float fullScale = object().localScale().x;
    targetPos = position() + Vec2(0, tossHeight);
    bool tossed = false;
    for (float time = 0; time < duration; time += Time::delta()) {
        const float share = time / duration;
        // Grows from a fifth of the size to full size at a share of 0.8, which is 0.64 seconds
        // into an appearance of 0.8.
        object().SetLocalScale(fullScale * std::min(share + firstSize, 1.0F));
        if (tossed) {
            Drift();
        } else if (share > tossShare) {
            // Only the height is drawn anew; x stays as it was. On a background from -10 to 10, a
            // share of 0.75 gives a height of 5.
            targetPos.y = Lerp(Stage().bg_minY, Stage().bg_maxY, Random::Float(targetPos_minY, targetPos_maxY));
            tossed = moveToTarget = true;
        } else {
            SetPosition(Lerp(position(), targetPos, share * tossShare));
        }
        co_await NextFrame();
    }
    // A long frame can end the loop before the share reaches 0.8, so the full size is set once
    // more.
    object().SetLocalScale(fullScale);
    Get<Collider>()->SetEnabled(true);
    // Until now OnFrame has only changed the colour. Set earlier, it would make both this routine
    // and OnFrame call Drift in one frame.
    isStarted = true;
}

void AdsBubbleController::OnFrame() {
    ChangeColor();
    if (!isStarted || isDestroyed) return;
    if (autoDestroyDuration > 0) {
        autoDestroyDuration -= Time::delta();
        // Starts once, because the time left then stays at or below 0. A duration that is 0 from
        // the outset never starts it.
        if (autoDestroyDuration <= 0) Start(AutoDestroyEffect());
    }
    Drift();
    CheckBound();
}

void AdsBubbleController::ChangeColor() {
    constexpr float turnsPerSecond = 0.3F;
    float& hue = Get<SpriteRenderer>()->material.hslaAdjust.x;
    hue += Time::delta() * turnsPerSecond * changeColorSpeed;
    // Wraps the hue into 0 to 1, so 1.02 becomes 0.02.
    hue -= std::floor(hue);
}

void AdsBubbleController::Drift() {
    if (moveToTarget) {
        MoveToTarget();
    } else {
        Floating();
    }
}

float AdsBubbleController::GetSpeedChangeValue() const {
    constexpr float maxDistance = 1, closeEnough = 0.05F;
    const float distance = Distance(position(), targetPos);
    // Slows the bubble over the last unit: half a unit away it moves at half speed. The cut to 0
    // ends the approach, which would otherwise creep on ever more slowly.
    return distance < closeEnough ? 0 : std::min(distance / maxDistance, 1.0F);
}

void AdsBubbleController::MoveToTarget() {
    const float speedChange = GetSpeedChangeValue();
    SetPosition(MoveTowards(position(), targetPos, speed * speedChange * Time::delta()));
    // Follows the move, so that Floating starts from the height where it stopped, without a jump.
    originalY = position().y;
    moveToTarget = speedChange > 0;
}

void AdsBubbleController::Floating() {
    constexpr float deltaSpeed = 0.1F;
    offsetY += (swimUp ? deltaSpeed : -deltaSpeed) * Time::delta();
    // The direction comes from the side it is on, not from a toggle, so several frames past the
    // limit cannot flip it back and forth.
    if (std::abs(offsetY) >= maxOffsetY) swimUp = offsetY < 0;
    object().SetY(originalY + offsetY);
}

Routine AdsBubbleController::AutoDestroyEffect() {
    constexpr int turns = 5;
    constexpr float dim = 0.3F, turnTime = 0.3F;
    // Eaten meanwhile, it stops blinking at once and only fades out.
    for (int turn = 0; turn < turns && !isDestroyed; ++turn) {
        // Turns 0, 2 and 4 dim and 1 and 3 brighten, so the blinking ends at the dim value from
        // which the last fade starts.
        const bool dimming = turn % 2 == 0;
        co_await Fade(dimming ? 1 : dim, dimming ? dim : 1, turnTime, true);
    }
    // Keeps the pace of the blinking: 0.7 of alpha takes 0.3 seconds, so the remaining 0.3 takes
    // about 0.13.
    co_await Fade(dim, 0, turnTime * dim / (1 - dim), false);
    if (std::exchange(isDestroyed, true)) co_return;
    Stage().AdsBubbleDestroyed(false);
    object().Destroy();
}

Routine AdsBubbleController::Fade(float from, float to, float seconds, bool untilGone) {
    for (float time = 0; time < seconds && !(untilGone && isDestroyed);) {
        time += Time::delta();
        for (const auto& picture : object().GetAllInChildren<SpriteRenderer>()) {
            picture->color.a = Lerp(from, to, time / seconds);
        }
        co_await NextFrame();
    }
}

void AdsBubbleController::OnDestroy() {
    // It is not doomed when it merely goes with the scene; a panel shown then would leave the time stopped.
    if (isEaten && object().isDoomed() && GameplayController::Instance) Stage().AdsBubbleDestroyed(true);
}

void AdsBubbleController::ChangeParameter() {
    SetParameter(TestingController::instance->testingData->GetAdsBubbleParameter());
}

Parameters AdsBubbleController::GetParameter() const {
    return {speed, targetPos_minY, targetPos_maxY, changeColorSpeed, autoDestroyDuration};
}

void AdsBubbleController::SetParameter(const Parameters& newValue) {
    // The order must match GetParameter, since the values are told apart only by position.
    Assign(newValue, {&speed, &targetPos_minY, &targetPos_maxY, &changeColorSpeed, &autoDestroyDuration});
}

}  // namespace Gulpa
