/*
 * Drives a copy of the player's fish that ricochets by itself and eats what it touches. Init must
 * run before it moves or eats: it takes over the level and looks of the player's fish and sets
 * isStarted last. Points go back to mainFish, growth copies its level, and Die fades the copy out
 * before the object is destroyed. isDestroyed ends movement, eating and points as soon as the fade
 * begins.
 */
#include "gulpa/creatures/FuryFishController.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/creatures/FuryCourse.h"
#include "gulpa/creatures/ItemController.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

void FuryFishController::Describe(Schema<FuryFishController>& schema) { schema.Extends<PlayableFishController>(); }

void FuryFishController::Init(Ref<PlayableFishController> original, const std::vector<float>& sizes,
                              const std::vector<float>& leastSpeeds, const std::vector<float>& topSpeeds,
                              float speedFactor) {
    fishBody->SetEnabled(false);
    fishDetector->object().SetActive(false);
    mainFish = original;
    lvSize = sizes;
    lvSpeed_min = leastSpeeds;
    lvSpeed_max = topSpeeds;
    furySpeed = speedFactor;
    fishLv = mainFish->fishLv;
    abilityManager = Get<AbilityManager>();
    abilityManager->Init(this);
    abilityManager->FuryFishInit();

    spriteRenderer->sprite = mainFish->spriteRenderer->sprite;
    myAni->SwapSheet(spriteRenderer->sprite);
    afterImageEffect->material = spriteRenderer->material = mainFish->spriteRenderer->material;
    SetSize();
    speed = AtLevel(lvSpeed_max);
    FuryCourse::Launch(*this);
    isStarted = true;
}

void FuryFishController::OnFrame() {
    FlashEffect();
    // The player's fish can be taken off the stage without its abilities being ended.
    if (!mainFish) Die();
    // Die sets isDestroyed, so a copy whose mainFish is gone stops here in the same frame.
    if (isDestroyed) return;
    UpdateVelocity(endless);
    Movement();
    CheckBound();
}

void FuryFishController::Movement() {
    constexpr float animationSpeed = 3;
    if (isDestroyed || !isStarted) return;
    ChangeSpeed(furySpeed, animationSpeed);
    // Bounce may turn velocity, so the body is given its speed afterwards.
    FuryCourse::Bounce(*this, Stage().GetCameraBound());
    myBody->velocity = velocity * speed * speedChange;
}

void FuryFishController::OnTriggerBegin(Collider& other) {
    if (isDestroyed || !isStarted) return;
    if (IsTagged(other, TagName::Fish)) {
        Eat(other.Get<FishController>());
    } else if (IsTagged(other, TagName::Item) || IsTagged(other, TagName::StarBubble)) {
        Eat(other.Get<ItemController>());
    }
}

void FuryFishController::PointChange(int point) {
    if (!isDestroyed && mainFish) mainFish->PointChange(point);
}

void FuryFishController::GrowthUp() {
    fishLv = mainFish->fishLv;
    Start(GrowthUpAnimation());
}

void FuryFishController::Die() {
    // OnFrame calls Die again on each frame without a mainFish; the flag lets just one fade start.
    if (!std::exchange(isDestroyed, true)) Start(DestroyMaxFuryFish());
}

Routine FuryFishController::DestroyMaxFuryFish() {
    constexpr float fadeTime = 0.8F;
    // The fade starts from the alpha of the moment: from 0.5, with 0.4 of the 0.8 seconds left, it
    // is 0.25.
    const float alpha = spriteRenderer->color.a;
    abilityManager->StopAfterImageEffect(AbilityName::Fury);
    for (float left = fadeTime; left > 0; left -= Time::delta()) {
        spriteRenderer->color.a = alpha * left / fadeTime;
        co_await NextFrame();
    }
    object().Destroy();
}

}  // namespace Gulpa
