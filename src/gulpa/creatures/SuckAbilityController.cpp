/*
 * Runs the suck ability by choosing an area for the ability's level, setting it up and switching
 * it on. While the ability is active, each update hands that area to the fish, and the end
 * switches both off.
 */
#include "gulpa/creatures/SuckAbilityController.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/SuckAreaController.h"
#include "gulpa/stage/PlayableFishController.h"
#include "gulpa/stage/Services.h"

namespace Gulpa {

using namespace engine;

void SuckAbilityController::Describe(Schema<SuckAbilityController>& schema) {
    schema.Extends<AbilityController>();
    ENGINE_FIELDS(schema, suckClip, suckAreaList);
}

bool SuckAbilityController::StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) {
    constexpr std::size_t speedRow = 2, scaleRow = 3;
    constexpr int firstWideLevel = 4;
    if (!ActiveAbility(level, abilityDuration)) return false;
    // Levels 1 to 3 take entry 0, the next ones entry 1, and the top level the last entry, so the
    // list may not be empty.
    suckAreaController = IsMaxLv() ? suckAreaList.back() : suckAreaList.at(level < firstWideLevel ? 0 : 1);
    suckAreaController->Init(level, AtLevel(abilityParameter.at(scaleRow)), abilityParameter.at(speedRow), fish());
    PlaySound(suckClip);
    suckAreaController->StartAbility();
    return true;
}

void SuckAbilityController::UpdateAbility() {
    AbilityController::UpdateAbility();
    // Tested after the base update, so a change that it makes to `isActive` already counts here.
    if (isActive) fish().Suck_Update(*suckAreaController);
}

void SuckAbilityController::EndAbility() {
    suckAreaController->EndAbility();
    fish().Suck_End();
    DisableAbility();
}

}  // namespace Gulpa
