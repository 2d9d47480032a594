#pragma once

#include "engine/scene/Template.h"
#include "gulpa/creatures/AbilityController.h"

namespace Gulpa {

/// A short burst of speed the way the fish is heading. At the top level nothing can eat it meanwhile.
class DashAbilityController : public AbilityController {
public:
    engine::Template dashMaxLvEffect;
    engine::Ref<engine::Object> dashMaxLvEffectPos;
    engine::Sound dashClip;
    float dashSpeed = 2;

    static void Describe(engine::Schema<DashAbilityController>& schema);

    bool StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) override;
    void UpdateAbility() override;
    void EndAbility() override;
};

}  // namespace Gulpa
