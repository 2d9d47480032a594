/*
 * Declares a fish with two phases, whose overrides of eating, stunning, chasing and avoiding
 * depend on isPuffing.
 */
#pragma once

#include "gulpa/stage/FishController.h"

namespace Gulpa {

/// A fish that puffs up now and then: it is then slow, cannot be eaten, and bounces whoever touches its spikes.
class PufferFishController : public FishController {
public:
    // Seconds between puffs. The first wait is drawn from zero up to the maximum, so the minimum
    // holds from the second one on.
    float normalDuration_Min = 0, normalDuration_Max = 0;
    // Seconds that one puff lasts, unless a stun cuts it short.
    float puffingDuration_Min = 0, puffingDuration_Max = 0;
    // Both fish in a bounce get this same duration.
    float bounceDuration = 0;
    engine::Sound bouncingClip, bouncingClip_Small, puffingClip;
    // Described as a field too, so a template can set its starting value.
    bool isPuffing = false;

    static void Describe(engine::Schema<PufferFishController>& schema);

    void Init(const std::shared_ptr<FishData>& fishData, engine::Ref<FishSchoolController> school,
              int schoolIndex) override;
    void StartPuffing();
    void StopPuffing();
    /// Pushes the two apart; false unless it is puffed.
    bool Bounce(engine::Ref<FishController> fish);

    using FishController::BeEaten;
    int BeEaten(FishName eaterName, int eaterLv, engine::Ref<engine::Collider> fishMount,
                const std::vector<engine::Sound>& eaterClips) override;
    void BeStunned(float stunDuration) override;
    void Avoid(int otherLv, engine::Ref<engine::Object> fish, bool skipDelay) override;
    void SetAvoidVelocity(engine::Ref<engine::Object> fish) override;
    void Chase(int otherLv, engine::Ref<engine::Object> fish) override;
    void SetChaseVelocity(engine::Ref<engine::Object> fish) override;

    ParameterRows GetParameter_FloatList() const override { return WithPhases(GetSwimTables()); }
    ParameterRows GetFishSchoolParameter_FloatList() const override;
    void SetParameter_FloatList(const ParameterRows& newValue) override;

protected:
    void OnTriggerBegin(engine::Collider& other) override;
    // Keeps wandering as slow as the velocity that StartPuffing has scaled down.
    float wanderFactor() const override { return isPuffing ? puffingSpeedChange : 1; }

private:
    static constexpr float puffingSpeedChange = 0.2F;

    engine::Routine Puffing(float waitTime);
    void ForgetOtherFish();
    // Takes the rows by value and returns them with the normal and puffing ranges added at the
    // end.
    ParameterRows WithPhases(ParameterRows rows) const;
};

}  // namespace Gulpa
