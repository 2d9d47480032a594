#pragma once

#include "engine/scene/Template.h"
#include "gulpa/creatures/Motion.h"
#include "gulpa/stage/FishController.h"

namespace Gulpa {

/// A sea mine: it sinks to its place and bobs there until a fish touches it.
class BombController : public GameObjectController {
public:
    int bombLv = 1;
    engine::Template explosionEffect;
    engine::Sound explosionClip;
    float minSpeed = 0, maxSpeed = 0;
    float suckSpeed = 0;
    float maxOffsetY = 0;  ///< How far it bobs.

    bool isSucked = false;
    bool isStarted = false;
    engine::Ref<SuckAreaController> suckArea;

    static void Describe(engine::Schema<BombController>& schema);

    /// Drops it from straight above its resting place.
    void Init(engine::Vec2 targetPos);
    engine::Vec2 GetTargetPos() const { return drift_.GetTargetPos(); }
    void Explode(engine::Ref<FishController> fishController);
    void BeSucked(engine::Ref<SuckAreaController> area);
    void StopBeingSucked() { isSucked = false; }

    void SetBound() override;
    void ChangeParameter() override;
    Parameters GetParameter() const override { return {object().localScale().x, minSpeed, maxSpeed, suckSpeed}; }
    void SetParameter(const Parameters& newValue) override;

protected:
    void OnFrame() override;
    void OnTriggerBegin(engine::Collider& other) override;

private:
    void FollowSuckArea();

    Drift drift_{0.0005F};
};

}  // namespace Gulpa
