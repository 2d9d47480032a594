/*
 * Moves the camera toward a target that is clamped to the background. OnLateFrame and the Glide
 * routine both feed SetCamPos, which adds the shake, clamps the result and then moves at a limited
 * speed. The stage's background and screen bounds must be set before Init, because the limits are
 * computed from them.
 */
#include "gulpa/stage/CameraController.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

using namespace engine;

namespace {

Vec2 HalfScreen() {
    return Vec2(Stage().screen_maxX - Stage().screen_minX, Stage().screen_maxY - Stage().screen_minY) * 0.5F;
}

}  // namespace

void CameraController::Init() {
    camPos = {0, 0};
    SetPosition(camPos);
    SetLimits();
    isReady = true;
}

void CameraController::SetLimits() {
    const Vec2 half = HalfScreen();
    // Half a screen is kept from each edge: a background from -20 to 20 with a view 16 wide lets
    // the centre go from -12 to 12.
    minX = Stage().bg_minX + half.x;
    maxX = Stage().bg_maxX - half.x;
    minY = Stage().bg_minY + half.y;
    maxY = Stage().bg_maxY - half.y;
}

void CameraController::OnLateFrame() {
    if (!isReady) return;
    const Vec2 target = fish ? fish->position() : camPos;
    SetCamPos(target.x, target.y);
}

void CameraController::SetCamPos(float x, float y) {
    constexpr float speed = 5;
    camPos = {x, y};
    if (shakeDuration > 0) {
        shakeDuration -= Time::delta();
        camPos += Random::InsideUnitCircle() * shakeAmount;
    }
    // Clamping comes after the shake, so a shake at the border cannot push the target past it.
    CheckBound();
    SetPosition(MoveTowards(position(), camPos, speed * Time::delta()));
}

void CameraController::CheckBound() { camPos = {Clamp(camPos.x, minX, maxX), Clamp(camPos.y, minY, maxY)}; }

void CameraController::Reset(float duration) {
    // This keeps OnLateFrame from setting targets of its own until Glide has finished.
    isReady = false;
    StopFolowFish();
    gliding_.Stop();
    gliding_ = Start(Glide(duration));
}

Routine CameraController::Glide(float duration) {
    const Vec2 from = position();
    for (float left = duration; left > 0; left -= Time::delta()) {
        SetCamPos(from.x * left / duration, from.y * left / duration);
        co_await NextFrame();
    }
    camPos = {0, 0};
    // The speed limit may have left the camera short of the middle, so it is placed there exactly.
    SetPosition(camPos);
    isReady = true;
}

void CameraController::Shake(float amount, float duration) {
    shakeAmount = amount;
    shakeDuration = duration;
}

std::array<float, 4> CameraController::GetCameraBound() const {
    const Vec2 low = position() - HalfScreen();
    const Vec2 high = position() + HalfScreen();
    return {low.x, high.x, low.y, high.y};
}

void CameraController::SetCameraSize(float size) { Get<Camera>()->halfHeight = size; }

}  // namespace Gulpa
