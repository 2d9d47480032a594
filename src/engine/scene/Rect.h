#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {

class Value;

/// Where in its parent's rectangle a widget hangs, as shares of it from the bottom left; where they differ it
/// stretches.
struct Anchor {
    Vec2 min{0.5F, 0.5F};
    Vec2 max{0.5F, 0.5F};

    static Anchor Read(const Value& value);
};

/// A widget's rectangle about the object's position, anchored in its parent's.
class Rect : public Component {
public:
    static void Describe(Schema<Rect>& schema);

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    Vec2 pivot() const { return pivot_; }
    void SetAnchor(Anchor anchor);

    Bounds localBounds() const { return {-pivot_ * size_, (Vec2(1, 1) - pivot_) * size_}; }
    Bounds worldBounds() const { return object().worldPose().Enclose(localBounds()); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> worldCorners() const;
    bool Contains(Vec2 worldPoint) const;

    /// Follows a change of the parent, and passes it on to the children.
    void Fit();

private:
    Vec2 extent_{0, 0};  ///< The size along axes that do not stretch.
    Anchor anchor_;
    Vec4 margin_{0, 0, 0, 0};  ///< Left, top, right and bottom, along axes that stretch.
    Vec2 statedPivot_{endless, endless};
    Vec2 pivot_{0.5F, 0.5F};
    Vec2 size_{0, 0};
};

}  // namespace engine
