#pragma once

#include "engine/audio/Sound.h"
#include "engine/render/Particles.h"
#include "gulpa/creatures/Motion.h"
#include "gulpa/stage/GameObjectController.h"

namespace Gulpa {

/// Pulses up through the stage and stuns the fish that it touches.
class JellyFishController : public GameObjectController {
public:
    float minSpeed = 0, maxSpeed = 0;
    float stunDuration = 0;  ///< Of its sting.
    engine::Ref<engine::Particles> stunEffect;
    engine::Sound stingClip;

    float currentStunDuration = 0;
    float speedChange = 1;
    bool isLeftScreen = false;

    static void Describe(engine::Schema<JellyFishController>& schema);

    virtual void Init(int fishColor);
    virtual void BeStunned(float duration) { currentStunDuration = std::max(currentStunDuration, duration); }
    virtual void ChangeSpeed(float swimSpeed, float animationSpeed);
    /// It stings no more, and goes once it is out of sight.
    void LeftScreen() { isLeftScreen = true; }
    void Movement() override;

    void ChangeParameter() override;
    /// The first two are the spawner's range of waits.
    Parameters GetParameter() const override;
    void SetParameter(const Parameters& newValue) override {
        Assign(newValue, {nullptr, nullptr, &minSpeed, &maxSpeed});
    }

protected:
    void OnCreate() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnBecameInvisible() override;

private:
    Bob pulse_;
};

}  // namespace Gulpa
