/*
 * Places a sprite by chaining its drawing pose onto the object's, and compares the resulting
 * bounds with the main camera's view each late frame to track visibility.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Extends<Drawable>();
    ENGINE_OPTIONAL(schema, sprite);
    ENGINE_FIELDS(schema, flipX, flipY);
}

Pose SpriteRenderer::drawingPose() const {
    constexpr float unit = 1 / Sprite::unitsPerWorldUnit;
    // A flip negates an axis, which mirrors about the pivot; 200 drawing units span 2 of the
    // object's.
    return {{flipX ? -unit : unit, 0}, {0, flipY ? -unit : unit}};
}

Bounds SpriteRenderer::bounds() const {
    return (object().worldPose() * drawingPose()).Enclose(sprite ? sprite.box() : Bounds{});
}

void SpriteRenderer::Draw(DrawList& list, const Pose& pose) const { list.AddSprite(sprite, pose * drawingPose()); }

void SpriteRenderer::OnLateFrame() {
    const Ref<Camera> camera = Camera::main();
    SetVisible(camera && bounds().Touches(camera->view()));
}

void SpriteRenderer::OnDisable() { SetVisible(false); }

void SpriteRenderer::SetVisible(bool visible) {
    // Tells only of changes, and stores the new state first, so `isVisible` already agrees when
    // the object hears.
    if (std::exchange(visible_, visible) != visible) Lifecycle::TellVisible(object(), visible);
}

}  // namespace engine
