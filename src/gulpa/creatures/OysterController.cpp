/*
 * Runs an oyster's cycle of opening, offering an item and closing, as one endless routine started
 * in OnCreate. The routine's waits stand still while currentStunDuration is above zero, and
 * OnFrame counts that down. Touches arrive separately through OnTriggerBegin, so eating does not
 * depend on whether the shell is open.
 */
#include "gulpa/creatures/OysterController.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "gulpa/creatures/FlashAreaController.h"
#include "gulpa/creatures/ItemController.h"
#include "gulpa/creatures/StageRules.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

void OysterController::Describe(Schema<OysterController>& schema) {
    schema.Extends<GameObjectController>();
    ENGINE_FIELDS(schema, oysterIndex, openDuration_Min, openDuration_Max, closeDuration_Min, closeDuration_Max, items,
                  bubbleParticle, stunEffect, eatClip);
}

void OysterController::OnCreate() {
    const OysterData rules = RulesFor(Stage().stageMode, [](const auto& stage) { return stage.oysterData; });
    // A place that the stage's rules leave out or mark as free removes its oyster before it is
    // registered with the stage or starts its routine.
    if (oysterIndex >= std::ssize(rules.oysterPos) || !rules.oysterPos[oysterIndex]) {
        isDestroyed = true;
        return object().Destroy();
    }
    // Zero or less in the rules keeps the oyster's own value.
    const auto take = [](float& own, float given) { own = given > 0 ? given : own; };
    take(openDuration_Min, rules.openDuration_Min);
    take(openDuration_Max, rules.openDuration_Max);
    take(closeDuration_Min, rules.closeDuration_Min);
    take(closeDuration_Max, rules.closeDuration_Max);
    itemAppearRate = Level().oysterData.itemAppearRate;
    // Pads missing rates with zero and drops extra ones, so OfferItem can use one index for both
    // lists.
    itemAppearRate.resize(items.size());

    Stage().AddOyster(this);
    GameObjectController::OnCreate();
    // A random first wait, possibly near zero, keeps oysters from all opening together.
    Start(CreateItem(Random::Float(0, closeDuration_Max)));
}

Routine OysterController::WaitUnstunned(float seconds) {
    // Lasts at least one frame, even for zero seconds, so the endless loop in CreateItem always
    // yields.
    do {
        co_await NextFrame();
        if (currentStunDuration <= 0) seconds -= Time::delta();
    } while (seconds > 0);
}

Routine OysterController::CreateItem(float waitTime) {
    while (true) {
        co_await WaitUnstunned(waitTime);
        myAni->SetBool("IsOpen", true);
        OfferItem();
        co_await WaitUnstunned(Random::Float(openDuration_Min, openDuration_Max));
        // The exchange empties itemController before the old item is told to go, so the field does
        // not keep an item from a past opening.
        if (const auto uneaten = std::exchange(itemController, {})) uneaten->DestroyItem({}, itemTransitionDuration);
        myAni->SetBool("IsOpen", false);
        bubbleParticle->Play();
        waitTime = Random::Float(closeDuration_Min, closeDuration_Max);
    }
}

// Adds up the rates until the sum reaches the draw. With rates 0.5 and 0.3, a draw of 0.6 passes
// the first and takes the second (0.8), while 0.9 passes both and the oyster opens empty.
void OysterController::OfferItem() {
    constexpr Vec2 onTheTongue{0, -0.08F};
    const float draw = Random::Value();
    float sum = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        sum += itemAppearRate[i];
        if (draw > sum) continue;
        itemController = Instantiate(items[i], object().worldPose().Point(onTheTongue), object()).Get<ItemController>();
        return itemController->Appear(itemTransitionDuration);
    }
}

void OysterController::OnFrame() {
    if (currentStunDuration <= 0) return;
    currentStunDuration -= Time::delta();
    // Stop is reached just in the frame where the time runs out; after that the early return skips
    // it.
    currentStunDuration > 0 ? stunEffect->Play() : stunEffect->Stop();
}

void OysterController::OnTriggerBegin(Collider& other) {
    // Once eating is stopped, flash areas no longer stun it either.
    if (stopEating) return;
    if (IsTagged(other, TagName::Fish) && isCameraDisplayed) Eat(other.Get<FishController>());
    if (IsTagged(other, TagName::FlashArea))
        Stun(other.object().GetInParents<FlashAreaController>()->GetFlashAbilityStunDuration(highestLevel));
}

void OysterController::Eat(Ref<FishController> fish) {
    if (isDestroyed || !fish) return;
    // A negative result means that the fish was not eaten, so there is no sound.
    if (fish->BeEaten(Get<BoxCollider>()) >= 0 && isCameraDisplayed) PlaySound(eatClip);
}

}  // namespace Gulpa
