/*
 * Stuns creatures around the fish by way of a separate area object, which Init sets up.
 * StartAbility looks up the scale and the stun time for the level, and the routine hands both to
 * flashAreaController, which keeps the stun time for whatever touches it.
 */
#include "gulpa/creatures/FlashAbilityController.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/creatures/FlashAreaController.h"
#include "gulpa/stage/PlayableFishController.h"
#include "gulpa/stage/Services.h"

namespace Gulpa {

using namespace engine;

void FlashAbilityController::Describe(Schema<FlashAbilityController>& schema) {
    schema.Extends<AbilityController>();
    ENGINE_FIELDS(schema, flashAbilityClip, flashAbilityMaxClip, flashAreaController);
}

void FlashAbilityController::Init(Ref<AbilityManager> manager) {
    AbilityController::Init(manager);
    flashAreaController->Init();
}

bool FlashAbilityController::StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) {
    constexpr std::size_t scaleRow = 2;
    if (!ActiveAbility(level, abilityDuration)) return false;
    Start(
        StartFlashAbility(AtLevel(abilityParameter.at(scaleRow)), AtLevel(abilityParameter.at(AbilityRow::duration))));
    return true;
}

Routine FlashAbilityController::StartFlashAbility(float scaleValue, float stunDuration) {
    constexpr float chargeTime = 1;
    flashAreaController->PlayEffect(abilityLv, IsMaxLv(), scaleValue, stunDuration, fish());
    // Only the top level charges: its own clip plays at once, and the sparkle and the common clip
    // follow 1 second later.
    if (IsMaxLv()) {
        PlaySound(flashAbilityMaxClip);
        co_await Seconds(chargeTime);
        abilityManager->PlaySparkleEffect();
    }
    PlaySound(flashAbilityClip);
}

}  // namespace Gulpa
