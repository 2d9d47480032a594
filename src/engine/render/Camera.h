#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The orthographic view of a scene. A scene that has none gets one at the origin, named "Main Camera".
class Camera : public Component {
public:
    float halfHeight = 5;
    Color background{0.05F, 0.13F, 0.28F, 1};

    static void Describe(Schema<Camera>& schema);
    static Ref<Camera> main();

    /// What the camera sees, in the world.
    Bounds view() const;
    /// Screen points are pixels from the bottom left of the picture.
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

protected:
    void OnEnable() override;
};

}  // namespace engine
