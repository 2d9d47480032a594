/*
 * Turns a finger's drag into a point for the fish to swim to. The first drag puts the pad under
 * the finger, later ones move the knob, and the release puts both back. The drag has to be passed
 * on before the direction is asked for.
 */
#include "gulpa/stage/GamepadController.h"

#include "data/gulpa/Enums.h"
#include "engine/content/Schema.h"
#include "engine/render/Drawable.h"
#include "platform/Settings.h"

namespace Gulpa {

using namespace engine;

void GamepadController::Describe(Schema<GamepadController>& schema) {
    ENGINE_FIELDS(schema, gamePad, joystick, joystickReturnSpeed);
}

void GamepadController::OnFirstFrame() {
    originalPos = gamePad->localPosition();
    gamepadRadius = joystick->localPosition().x;
    UpdatePadSize();
    // Set first, since the end-of-drag call, which dims the pad, returns at once without it.
    isActive = true;
    _Joystick_OnEndDrag();
}

void GamepadController::UpdatePadSize() {
    object().SetLocalScale(platform::Settings::GetFloat(NameOf(PlayerPrefsVal::PadSize), 1));
}

void GamepadController::_Joystick_OnDrag(const Pointer& pointer) {
    if (!isActive) return;
    if (!isOnDrag) {
        isOnDrag = true;
        gamePad->SetPosition(pointer.worldPosition());
        Tint(Color::White());
        return;
    }
    joystick->SetPosition(pointer.worldPosition());
    // With a radius of 50 and a finger 80 away, the knob stops at 50.
    joystick->SetLocalPosition(MoveTowards(Vec2(0, 0), joystick->localPosition(), gamepadRadius));
}

void GamepadController::_Joystick_OnEndDrag() {
    if (!isActive) return;
    Tint(inactiveColor);
    gamePad->SetLocalPosition(originalPos);
    joystick->SetLocalPosition({0, 0});
    isOnDrag = false;
}

Vec2 GamepadController::GetFishDirection(Vec2 fishPosition) const {
    return isOnDrag ? fishPosition + joystick->localPosition() : fishPosition;
}

void GamepadController::ChangePosValue(float& value, float targetValue) const {
    const float next = value - value * joystickReturnSpeed * Time::delta();
    // At a speed of 5 and a frame of 0.1 seconds, 1 decays to 0.5; that would pass a target of
    // 0.6, so the value becomes 0.6.
    value = (value - targetValue) * (next - targetValue) > 0 ? next : targetValue;
}

void GamepadController::Tint(Color color) {
    for (const auto& image : gamePad->GetAllInChildren<Drawable>()) image->color = color;
}

}  // namespace Gulpa
