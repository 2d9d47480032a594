#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

struct TextStyle;

ENGINE_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// A UTF-8 label in its rectangle. <color=#rrggbb>...</color> colours a part of it.
/// Without a rectangle it stands at its object's position in the world, at 100 units to the world unit.
class Text : public Drawable {
public:
    std::string text;
    float size = 40;
    Align align = Align::Center;
    /// Whether it breaks into lines at its spaces. A paragraph that would end in a line of one word shares its words
    /// out evenly among its lines instead.
    bool wrap = false;
    /// Whether the letters get smaller when they would not fit the rectangle.
    bool shrink = true;
    float lineSpacing = 1.2F;
    float outline = 0;  ///< Its width.
    Color outlineColor{0.05F, 0.13F, 0.28F, 1};

    static void Describe(Schema<Text>& schema);

    /// The text without its colour tags.
    std::string plainText() const;
    /// The room that the text takes at its full size.
    Vec2 preferredSize() const;
    /// Its lines as they are broken in its rectangle, without their tags.
    std::vector<std::string> lines() const;
    void Draw(DrawList& list, const Pose& pose) const override;

private:
    struct Cache;

    TextStyle style() const;

    mutable std::shared_ptr<Cache> cache_;
};

}  // namespace engine
