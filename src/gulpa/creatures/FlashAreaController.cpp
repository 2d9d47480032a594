/*
 * Keeps the terms of the latest flash, starts its animation and tells a creature how long it is
 * stunned. PlayEffect has to come first, since the answer depends on what it stores.
 */
#include "gulpa/creatures/FlashAreaController.h"

#include "engine/content/Schema.h"
#include "gulpa/stage/PlayableFishController.h"

namespace Gulpa {

using namespace engine;

void FlashAreaController::Describe(Schema<FlashAreaController>& schema) {
    schema.Extends<AutoFollowGameObject>();
    ENGINE_FIELDS(schema, flashAbilityAnimator);
}

void FlashAreaController::PlayEffect(int level, bool maxLv, float scaleValue, float stunSeconds,
                                     Ref<PlayableFishController> fish) {
    abilityLv = level;
    isMaxLv = maxLv;
    stunDuration = stunSeconds;
    playableFishController = fish;
    object().SetLocalScale(scaleValue);
    flashAbilityAnimator->SetBool("IsMaxLv", isMaxLv);
    flashAbilityAnimator->SetTrigger("PlayEffect");
}

float FlashAreaController::GetFlashAbilityStunDuration(int fishLv) const {
    if (!playableFishController) return 0;
    // With a 3 second stun and the fish at level 2, a level 2 creature gets 3 and a level 3
    // creature 0, unless isMaxLv is set.
    return isMaxLv || fishLv <= playableFishController->fishLv ? stunDuration : 0;
}

}  // namespace Gulpa
