/*
 * Speeds the fish up for a while by handing the manager a speed under the ability's name, and
 * hands it 0 when the dash ends. StartAbility comes first, UpdateAbility then drives the dash and
 * its bubbles while it is active, and EndAbility stops the effects.
 */
#include "gulpa/creatures/DashAbilityController.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/stage/PlayableFishController.h"
#include "gulpa/stage/Services.h"

namespace Gulpa {

using namespace engine;

void DashAbilityController::Describe(Schema<DashAbilityController>& schema) {
    schema.Extends<AbilityController>();
    ENGINE_FIELDS(schema, dashMaxLvEffect, dashMaxLvEffectPos, dashClip);
}

bool DashAbilityController::StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) {
    constexpr std::size_t speedRow = 2;
    if (!ActiveAbility(level, abilityDuration)) return false;
    // AtLevel and IsMaxLv take no level, so they come after ActiveAbility, which is handed it.
    dashSpeed = AtLevel(abilityParameter.at(speedRow));
    PlaySound(dashClip);
    if (IsMaxLv()) {
        Object& burst = Instantiate(dashMaxLvEffect, dashMaxLvEffectPos->position());
        burst.SetLocalScale(object().localScale());
        burst.Get<SpriteRenderer>()->flipX = fish().facesRight();
        abilityManager->PlayAfterImageEffect(abilityName);
    }
    abilityManager->ChangeAbilitySpeed(abilityName, dashSpeed);
    return true;
}

void DashAbilityController::UpdateAbility() {
    AbilityController::UpdateAbility();
    // Read after the base update, so a dash that is over by then gets no further step.
    if (!isActive) return;
    fish().Dash_Update();
    UpdateSpeedBubbles();
}

void DashAbilityController::EndAbility() {
    abilityManager->ChangeAbilitySpeed(abilityName, 0);
    abilityManager->StopSpeedBubbleEffect(abilityName);
    abilityManager->StopAfterImageEffect(abilityName);
    DisableAbility();
}

}  // namespace Gulpa
