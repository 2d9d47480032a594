#pragma once

#include "engine/animation/Animator.h"
#include "gulpa/creatures/AbilityController.h"

namespace Gulpa {

/// Speeds the fish up for a while. At the top level it slows every other creature as well.
class SpeedAbilityController : public AbilityController {
public:
    engine::Sound speedStartClip, speedEndClip, electricClip;
    engine::Ref<engine::Animator> speedMaxLvEffect;
    float speedMaxLvEffectDuration = 1;  ///< Seconds for which the fish is as slow as the others.
    float speedUpSpeed = 2;
    bool playBubbleEffect = true;

    static void Describe(engine::Schema<SpeedAbilityController>& schema);

    bool StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) override;
    void UpdateAbility() override;
    void EndAbility() override;

private:
    engine::Routine StartSpeedAbilityMaxSkill(float slowdownDuration, float slowdownSpeed);
    void SpeedUp();
};

}  // namespace Gulpa
