/*
 * Fades a bubble and the picture inside it in, holds them, and fades them out again. Each way of
 * showing something first hides the bubble, which stops the running effect, so two fades never
 * fight over the same sprites.
 */
#include "gulpa/creatures/YummyBubbleController.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/Motion.h"

namespace Gulpa {

using namespace engine;

void YummyBubbleController::Describe(Schema<YummyBubbleController>& schema) {
    schema.Extends<AutoFollowGameObject>();
    ENGINE_FIELDS(schema, yummyBubbleSprite, yummyFishSprite);
}

void YummyBubbleController::Init() {
    SetVisibility(0);
    AutoFollowGameObject::Init();
}

void YummyBubbleController::ShowYummyFish(Sprite newSprite, const Material& newMaterial) {
    constexpr float displayDuration = 3;
    HideBubble();
    Start(YummyFishEffect(newSprite, newMaterial, displayDuration));
}

void YummyBubbleController::ShowWatchedAdBubble(Sprite thankYouTextSprite, float duration) {
    HideBubble();
    Start(YummyFishEffect(thankYouTextSprite, yummyFishSprite->material, duration));
}

void YummyBubbleController::HideBubble() {
    StopAllRoutines();
    SetVisibility(0);
}

// Sprite and material are taken by value, because the routine goes on after its caller's
// references may have ended.
Routine YummyBubbleController::YummyFishEffect(Sprite newSprite, Material newMaterial, float displayDuration) {
    constexpr float fadeTime = 0.3F;
    yummyFishSprite->sprite = newSprite;
    yummyFishSprite->material = newMaterial;
    co_await Ramp(fadeTime, [this](float t) { SetVisibility(t); });
    co_await Seconds(displayDuration);
    co_await Ramp(fadeTime, [this](float t) { SetVisibility(1 - t); });
}

void YummyBubbleController::SetVisibility(float share) {
    yummyBubbleSprite->color.a = share;
    // The bubble takes the share as its alpha, the picture as an offset: 0.3 gives -0.7, and 1
    // gives 0, which leaves the material as it is.
    yummyFishSprite->material.hslaAdjust.w = share - 1;
}

}  // namespace Gulpa
