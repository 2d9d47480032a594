/*
 * Remembers the main camera and converts points between world and screen. Both conversions go
 * through view, so they follow the camera's current position and the screen's current aspect.
 */
#include "engine/render/Camera.h"

#include "engine/content/Schema.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

Ref<Camera> mainCamera;

}  // namespace

void Camera::Describe(Schema<Camera>& schema) { ENGINE_FIELDS(schema, halfHeight, background); }

Ref<Camera> Camera::main() {
    if (!mainCamera) mainCamera = Scenes::FindFirst<Camera>();
    return mainCamera;
}

Bounds Camera::view() const {
    const Vec2 half{halfHeight * Screen::aspect(), halfHeight};
    const Vec2 center = position();
    return {center - half, center + half};
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Bounds seen = view();
    // With halfHeight 5 at the origin and an 800 by 400 screen, pixel (600, 200) becomes (5, 0).
    return seen.min + seen.size() * (point / Screen::size());
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Bounds seen = view();
    return (point - seen.min) / seen.size() * Screen::size();
}

// The camera enabled last becomes the main one.
void Camera::OnEnable() { mainCamera = this; }

}  // namespace engine
