#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Gulpa {

/// Follows the player's fish without ever showing what lies beyond the background.
class CameraController : public engine::Component {
public:
    float minX = 0, maxX = 0, minY = 0, maxY = 0;  ///< Of the camera's centre.
    float shakeAmount = 0;
    float shakeDuration = 0;
    engine::Ref<engine::Object> fish;
    engine::Vec2 camPos{0, 0};  ///< What the camera moves toward.
    bool isReady = false;       ///< Not while it glides back to the middle.

    void Init();
    /// Where the camera's centre may go, from the stage's sea and screen.
    void SetLimits();
    /// Stops following and glides to the middle.
    void Reset(float duration);
    void Shake(float amount, float duration);
    void FolowFish(engine::Ref<engine::Object> target) { fish = target; }
    void StopFolowFish() { fish = {}; }
    /// Left, right, bottom and top of the view.
    std::array<float, 4> GetCameraBound() const;
    void SetCamPos(float x, float y);
    void CheckBound();
    void SetCameraSize(float size);

protected:
    void OnLateFrame() override;

private:
    engine::Routine Glide(float duration);

    engine::RoutineHandle gliding_;
};

}  // namespace Gulpa
