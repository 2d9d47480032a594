#pragma once

#include "gulpa/creatures/ItemController.h"

namespace Gulpa {

/// The mermaid's gift. Eaten, it offers an ability's top level for an ad; left alone, it blinks away.
class AdsBubbleController : public ItemController {
public:
    float targetPos_minY = 0, targetPos_maxY = 1;  ///< Where it comes to rest, as shares of the background's height.
    float changeColorSpeed = 1;
    float autoDestroyDuration = 0;  ///< Seconds until it starts to blink.
    float maxOffsetY = 0;           ///< How far it bobs.

    engine::Vec2 targetPos{engine::endless, engine::endless};
    float originalY = 0, offsetY = 0;
    bool moveToTarget = false, swimUp = false;
    bool isStarted = false, isEaten = false;

    static void Describe(engine::Schema<AdsBubbleController>& schema);

    void ChangeParameter() override;
    Parameters GetParameter() const override;
    void SetParameter(const Parameters& newValue) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    engine::Routine AppearAnimation(float duration) override;
    void ActiveItemEffect() override { isEaten = true; }

private:
    void ChangeColor();
    void Drift();
    float GetSpeedChangeValue() const;
    void MoveToTarget();
    void Floating();
    engine::Routine AutoDestroyEffect();
    /// With `untilGone`, it stops early once the bubble is gone.
    engine::Routine Fade(float from, float to, float seconds, bool untilGone);
};

}  // namespace Gulpa
