#pragma once

#include "engine/render/Particles.h"
#include "gulpa/creatures/AbilityController.h"

namespace Gulpa {

/// Other fish neither notice nor bite the fish. At the top level jellyfish cannot sting it either.
class InvisibleAbilityController : public AbilityController {
public:
    engine::Sound invisibleClip, invisibleOffClip;
    engine::Ref<engine::Particles> vanishEffect;

    static void Describe(engine::Schema<InvisibleAbilityController>& schema);

    bool StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) override;
    void EndAbility() override;

private:
    engine::Routine ChangeColorEffect(float value);

    float targetAlpha = 1;  ///< Shared, so that two fades that overlap head the same way.
};

}  // namespace Gulpa
