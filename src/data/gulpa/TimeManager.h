#pragma once

#include "engine/scene/Component.h"

namespace Gulpa {

/// Stops game time while a panel is open, and brings it back smoothly.
class TimeManager : public engine::Component {
public:
    void ChangeTimeScale(float timeScale, bool rememberTimeScale);
    void ResetTimeScale() { ChangeTimeScale(1, true); }
    void StopTime() { ChangeTimeScale(0, false); }
    /// Ramps from a quarter speed to the remembered scale, over seconds of real time.
    void ContinueTime(float transitionDuration);
    float GetCurrentTimeScale() const { return currentTimeScale; }

private:
    engine::Routine Ramp(float duration);

    float currentTimeScale = 1;
};

}  // namespace Gulpa
