#pragma once

#include "gulpa/stage/PlayableFishController.h"

namespace Gulpa {

/// A copy of the player's fish that charges beside it during a top-level Fury. Its meals count for the player.
class FuryFishController : public PlayableFishController {
public:
    engine::Ref<PlayableFishController> mainFish;
    float furySpeed = 0;

    static void Describe(engine::Schema<FuryFishController>& schema);

    using PlayableFishController::Init;
    void Init(engine::Ref<PlayableFishController> original, const std::vector<float>& sizes,
              const std::vector<float>& leastSpeeds, const std::vector<float>& topSpeeds, float speedFactor);
    void GrowthUp();

    void ChangeParameter() override {}
    void Movement() override;
    /// Fades away.
    void Die() override;
    void BePoisoned(float) override {}
    void PointChange(int point) override;
    bool StartAbility(AbilityName, float, const ParameterRows&, int) override { return false; }

protected:
    void OnFrame() override;
    void OnTriggerBegin(engine::Collider& other) override;

private:
    engine::Routine DestroyMaxFuryFish();
};

}  // namespace Gulpa
