/*
 * Sets the engine's time scale, either at once or through a routine that runs once a frame. Both
 * paths first stop a running ramp, which would otherwise overwrite the new scale on its next
 * frame.
 */
#include "data/gulpa/TimeManager.h"

#include <algorithm>

namespace Gulpa {

void TimeManager::ChangeTimeScale(float timeScale, bool rememberTimeScale) {
    StopAllRoutines();
    if (rememberTimeScale) currentTimeScale = timeScale;
    engine::Time::SetScale(timeScale);
}

void TimeManager::ContinueTime(float transitionDuration) {
    StopAllRoutines();
    Start(Ramp(transitionDuration));
}

engine::Routine TimeManager::Ramp(float duration) {
    constexpr float firstScale = 0.25F;
    constexpr float maxScale = 10;
    float scale = firstScale;
    for (float left = duration; left > 0; left -= engine::Time::realDelta()) {
        // Dividing by the time left keeps the climb even; the cap at 1 stops a long last frame
        // from overshooting.
        scale += (currentTimeScale - scale) * std::min(engine::Time::realDelta() / left, 1.0F);
        scale = std::clamp(scale, 0.0F, maxScale);
        engine::Time::SetScale(scale);
        co_await engine::NextFrame();
    }
    engine::Time::SetScale(currentTimeScale);
}

}  // namespace Gulpa
