/*
 * Speeds the fish up for a while, and at the top level puts a slowdown phase in front.
 * StartAbility either calls SpeedUp directly or starts a routine that calls it after the slowdown.
 * EndAbility undoes both phases, whichever one was running.
 */
#include "gulpa/creatures/SpeedAbilityController.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PlayableFishController.h"

namespace Gulpa {

using namespace engine;

void SpeedAbilityController::Describe(Schema<SpeedAbilityController>& schema) {
    schema.Extends<AbilityController>();
    ENGINE_FIELDS(schema, speedStartClip, speedEndClip, electricClip, speedMaxLvEffect, speedMaxLvEffectDuration);
}

bool SpeedAbilityController::StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) {
    constexpr std::size_t speedRow = 2, slowdownRow = 3;
    constexpr float flashTime = 2;
    if (!ActiveAbility(level, abilityDuration)) return false;
    // Row 2 holds a speed for each level. Row 3 is read only at the top level, so a shorter table
    // is enough below it.
    speedUpSpeed = AtLevel(abilityParameter.at(speedRow));
    PlaySound(speedStartClip);
    fish().ShowFlashEffect(flashTime);
    if (IsMaxLv()) {
        // Adds the slowdown's length, so that it does not use up the speed-up: 5 seconds with a 2
        // second effect run for 7 in all, 5 of them fast.
        currentAbilityDuration += speedMaxLvEffectDuration;
        Start(StartSpeedAbilityMaxSkill(speedMaxLvEffectDuration, abilityParameter.at(slowdownRow).at(0)));
    } else {
        SpeedUp();
    }
    Stage().AddCurrentAbility(abilityName);
    return true;
}

Routine SpeedAbilityController::StartSpeedAbilityMaxSkill(float slowdownDuration, float slowdownSpeed) {
    // Holds the bubbles back until SpeedUp, although UpdateAbility already runs.
    playBubbleEffect = false;
    Stage().StartSpeedAbilityMaxSkill(slowdownSpeed);
    abilityManager->ChangeAbilitySpeed(abilityName, slowdownSpeed);
    PlaySound(electricClip);
    speedMaxLvEffect->SetBool("PlayEffect", true);
    co_await Seconds(slowdownDuration);
    // The ability may have ended during the wait, and speeding up then would leave a speed that
    // nothing resets.
    if (isActive) SpeedUp();
}

void SpeedAbilityController::SpeedUp() {
    playBubbleEffect = true;
    abilityManager->ChangeAbilitySpeed(abilityName, speedUpSpeed);
    abilityManager->PlayAfterImageEffect(abilityName);
}

void SpeedAbilityController::UpdateAbility() {
    AbilityController::UpdateAbility();
    // The base update may just have ended the ability, so isActive is read after it.
    if (isActive && playBubbleEffect) UpdateSpeedBubbles();
}

void SpeedAbilityController::EndAbility() {
    abilityManager->ChangeAbilitySpeed(abilityName, 0);
    // Pairs with the stage call in the routine, and asks for the level before DisableAbility runs.
    if (IsMaxLv()) Stage().EndSpeedAbilityMaxSkill();
    PlaySound(speedEndClip);
    abilityManager->StopSpeedBubbleEffect(abilityName);
    abilityManager->StopAfterImageEffect(abilityName);
    speedMaxLvEffect->SetBool("PlayEffect", false);
    DisableAbility();
    Stage().RemoveCurrentAbility(abilityName);
}

}  // namespace Gulpa
