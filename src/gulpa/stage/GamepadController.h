#pragma once

#include "engine/ui/Pointer.h"

namespace Gulpa {

/// A pad that jumps under the finger and whose knob then gives the direction to swim in.
class GamepadController : public engine::Component {
public:
    static constexpr engine::Color inactiveColor{1, 1, 1, 0.35F};

    engine::Ref<engine::Object> gamePad;
    engine::Ref<engine::Object> joystick;  ///< The knob; its x in the scene is how far it can travel.
    float joystickReturnSpeed = 0;

    bool isOnDrag = false;
    bool isActive = false;
    float gamepadRadius = 0;
    engine::Vec2 originalPos{0, 0};

    static void Describe(engine::Schema<GamepadController>& schema);

    void UpdatePadSize();
    void _Joystick_OnDrag(const engine::Pointer& pointer);
    void _Joystick_OnEndDrag();
    /// A point that lies from the fish as the knob does from the pad's centre.
    engine::Vec2 GetFishDirection(engine::Vec2 fishPosition) const;
    /// Lets a value die away for one frame, but not past the target.
    void ChangePosValue(float& value, float targetValue) const;

protected:
    void OnFirstFrame() override;

private:
    void Tint(engine::Color color);
};

}  // namespace Gulpa
