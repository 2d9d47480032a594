#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// From where a partly filled image grows; the round ones start at the top.
ENGINE_ENUM(Fill, None, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

/// Fills its rectangle with a sprite, or with plain colour when it has none.
/// A sprite with a border is sliced; any other keeps its shape inside the rectangle unless `stretch` is set.
class Image : public Drawable {
public:
    Sprite sprite;
    bool stretch = false;
    /// Keeps the shape and fills the whole rectangle, spilling over it: for backdrops.
    bool cover = false;
    bool flipX = false;
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// Whether it stops presses from reaching what lies beneath.
    bool blocks = false;
    /// Whether the sprite has no pixel to see through, inside its border if it has one; what it covers is then left
    /// undrawn. Plain colour needs no telling.
    bool solid = false;

    static void Describe(Schema<Image>& schema);
    void Draw(DrawList& list, const Pose& pose) const override;
};

}  // namespace engine
