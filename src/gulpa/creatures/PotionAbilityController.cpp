/*
 * Applies an instant cure: StartAbility asks the fish first, and a refusal returns false before
 * any level, sound or animation changes. The duration and the parameter tables are ignored.
 */
#include "gulpa/creatures/PotionAbilityController.h"

#include "data/gulpa/GameData.h"
#include "engine/content/Schema.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PlayableFishController.h"

namespace Gulpa {

using namespace engine;

void PotionAbilityController::Describe(Schema<PotionAbilityController>& schema) {
    schema.Extends<AbilityController>();
    ENGINE_FIELDS(schema, antidoteClip, antidoteAbilityAnimation);
}

// Reads the stage's level for the ability, not abilityLv, so it also answers before any
// StartAbility.
bool PotionAbilityController::IsMaxLv() const { return Stage().GetAbilityLv(abilityName) >= GameData::maxAbilityLv; }

bool PotionAbilityController::StartAbility(float, const ParameterRows&, int level) {
    if (!fish().Potion_Start()) return false;
    abilityLv = level;
    antidoteAbilityAnimation->SetTrigger("PlayEffect");
    PlaySound(antidoteClip);
    if (IsMaxLv()) abilityManager->PlaySparkleEffect();
    return true;
}

}  // namespace Gulpa
