/*
 * Keeps the running flag, level and time left that abilities have in common, while the pure
 * virtual StartAbility and EndAbility leave the effect itself to subclasses.
 */
#include "gulpa/creatures/AbilityController.h"

#include "data/gulpa/GameData.h"
#include "engine/content/Schema.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/stage/PlayableFishController.h"

namespace Gulpa {

using namespace engine;

void AbilityController::Describe(Schema<AbilityController>& schema) { ENGINE_FIELDS(schema, abilityName); }

bool AbilityController::IsMaxLv() const { return abilityLv >= GameData::maxAbilityLv; }

bool AbilityController::ActiveAbility(int level, float duration) {
    // A running ability is left untouched, so a second start neither extends its time nor changes
    // its level.
    if (isActive) return false;
    isActive = true;
    abilityLv = level;
    currentAbilityDuration = duration;
    return true;
}

void AbilityController::DisableAbility() {
    isActive = false;
    currentAbilityDuration = 0;
}

void AbilityController::UpdateAbility() {
    // A duration of 0 or less skips the countdown, so such an ability runs until something else
    // ends it.
    if (!isActive || currentAbilityDuration <= 0) return;
    currentAbilityDuration -= Time::delta();
    if (currentAbilityDuration <= 0) EndAbility();
}

PlayableFishController& AbilityController::fish() const { return *abilityManager->playableFishController; }

void AbilityController::UpdateSpeedBubbles() {
    if (fish().IsMoving()) {
        abilityManager->StopSpeedBubbleEffect(abilityName);
    } else {
        abilityManager->PlaySpeedBubbleEffect(abilityName);
    }
}

}  // namespace Gulpa
