#pragma once

#include "engine/animation/Animator.h"
#include "gulpa/creatures/AbilityController.h"

namespace Gulpa {

/// Cures the fish's poisoning at once, so it is never active.
class PotionAbilityController : public AbilityController {
public:
    engine::Sound antidoteClip;
    engine::Ref<engine::Animator> antidoteAbilityAnimation;

    static void Describe(engine::Schema<PotionAbilityController>& schema);

    /// Goes by the bar, since the top level protects a fish that has never used the ability.
    bool IsMaxLv() const override;
    bool StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) override;
    void EndAbility() override { DisableAbility(); }
};

}  // namespace Gulpa
