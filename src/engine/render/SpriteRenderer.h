#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite in the world, and tells its object when it enters and leaves the camera's view.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    bool flipX = false;
    bool flipY = false;

    static void Describe(Schema<SpriteRenderer>& schema);

    /// In the world.
    Bounds bounds() const;
    /// From the sprite's drawing units to the object's, flips included.
    Pose drawingPose() const;
    bool isVisible() const { return visible_; }
    void Draw(DrawList& list, const Pose& pose) const override;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void SetVisible(bool visible);

    bool visible_ = false;
};

}  // namespace engine
