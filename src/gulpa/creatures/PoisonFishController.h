/*
 * Declares a fish whose overrides refuse most eaters, release a poison effect at death and carry
 * one extra parameter table.
 */
#pragma once

#include "gulpa/stage/FishController.h"

namespace Gulpa {

/// A fish that only the player and a boss will eat, to their cost.
class PoisonFishController : public FishController {
public:
    float poisonDuration = 0;  ///< Seconds.
    engine::Ref<engine::Particles> poisonEffect;

    static void Describe(engine::Schema<PoisonFishController>& schema);

    using FishController::BeEaten;
    int BeEaten(FishName eaterName, int eaterLv, engine::Ref<engine::Collider> fishMount,
                const std::vector<engine::Sound>& eaterClips) override;
    void Die() override;
    // Negative, so it counts against the score.
    int GetScoreValue() const override { return -10; }

    // Differs from the school version below just in the tables it starts from; WithPoison adds the
    // same last row to both.
    ParameterRows GetParameter_FloatList() const override { return WithPoison(GetSwimTables()); }
    ParameterRows GetFishSchoolParameter_FloatList() const override;
    void SetParameter_FloatList(const ParameterRows& newValue) override;

protected:
    void OnCreate() override;

private:
    ParameterRows WithPoison(ParameterRows rows) const;
};

}  // namespace Gulpa
