#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "gulpa/creatures/AbilityController.h"

namespace Gulpa {

class FuryFishController;

/// After a wind-up the fish charges about the view, eating on the way. At the top level two copies join in.
class FuryAbilityController : public AbilityController {
public:
    static constexpr int furyFishNumber = 2;

    engine::Template furyFishPrefab;
    engine::Sound furyClip, furyBounceClip;
    engine::Ref<engine::Animator> furyAbilityAnimation;
    float furySpeed = 2;
    std::array<engine::Ref<FuryFishController>, furyFishNumber> furyFishList;

    static void Describe(engine::Schema<FuryAbilityController>& schema);

    bool StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) override;
    void EndAbility() override;
    virtual engine::Routine StartFuryAbility();
    void FuryFishGrowthUp();

private:
    engine::RoutineHandle fury_;
};

}  // namespace Gulpa
