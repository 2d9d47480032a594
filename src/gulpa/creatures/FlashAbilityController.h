/*
 * Declares the flash ability, which leaves the reach and the stun time to an area object of its
 * own.
 */
#pragma once

#include "gulpa/creatures/AbilityController.h"

namespace Gulpa {

// The name is enough for a Ref here; the .cpp includes the full class to call it.
class FlashAreaController;

/// A flash that stuns the creatures about the fish.
class FlashAbilityController : public AbilityController {
public:
    engine::Sound flashAbilityClip, flashAbilityMaxClip;
    engine::Ref<FlashAreaController> flashAreaController;

    static void Describe(engine::Schema<FlashAbilityController>& schema);

    void Init(engine::Ref<AbilityManager> manager) override;
    bool StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) override;
    void EndAbility() override { DisableAbility(); }
    virtual engine::Routine StartFlashAbility(float scaleValue, float stunDuration);
};

}  // namespace Gulpa
