/*
 * Places a widget's rectangle within its parent's and answers questions about it in world space.
 * Fit turns the stated size, anchor, margins and pivot into a resolved pivot and size and into the
 * object's anchor point; the local bounds and the world queries follow from those. A fit passes on
 * to child rectangles when this one's bounds have changed.
 */
#include "engine/scene/Rect.h"

#include <map>

#include "engine/content/Schema.h"

namespace engine {

Anchor Anchor::Read(const Value& value) {
    static const std::map<std::string, Vec4> named{
        {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},     {"bottom", {0.5, 0, 0.5, 0}},
        {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},   {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},           {"fill-top", {0, 1, 1, 1}},    {"fill-bottom", {0, 0, 1, 0}},
        {"fill-left", {0, 0, 0, 1}},      {"fill-right", {1, 0, 1, 1}},  {"fill-x", {0, 0.5, 1, 0.5}},
        {"fill-y", {0.5, 0, 0.5, 1}}};
    if (value.IsText() && !named.contains(value.Text())) value.Fail("unknown anchor \"" + value.Text() + "\"");
    // Four numbers give the lower corner's shares and then the upper one's, so {0, 1, 1, 1} spans
    // the top edge.
    const Vec4 corners = value.IsText() ? named.at(value.Text()) : ReadBasic<Vec4>(value);
    return {{corners.x, corners.y}, {corners.z, corners.w}};
}

void Rect::Describe(Schema<Rect>& schema) {
    schema.Field<&Rect::extent_>("size");
    schema.Field<&Rect::anchor_>("anchor");
    schema.Field<&Rect::margin_>("margin");
    schema.Field<&Rect::statedPivot_>("pivot");
}

void Rect::SetSize(Vec2 size) {
    if (std::exchange(extent_, size) != size) Fit();
}

void Rect::SetAnchor(Anchor anchor) {
    anchor_ = anchor;
    Fit();
}

std::array<Vec2, 4> Rect::worldCorners() const {
    const Pose pose = object().worldPose();
    const auto [low, high] = localBounds();
    return {pose.Point(low), pose.Point({low.x, high.y}), pose.Point(high), pose.Point({high.x, low.y})};
}

bool Rect::Contains(Vec2 worldPoint) const {
    const Pose pose = object().worldPose();
    // A pose that flattens the plane has no inverse, so such a rectangle contains no point.
    return pose.determinant() != 0 && localBounds().Contains(pose.InversePoint(worldPoint));
}

void Rect::Fit() {
    const Object* parent = object().parent_;
    const Bounds around = parent && parent->rect_ ? parent->rect_->localBounds() : Bounds{};
    const Vec2 low = around.min + around.size() * anchor_.min;
    const Vec2 high = around.min + around.size() * anchor_.max;
    const Vec2 marginLow{margin_.x, margin_.w};
    const Vec2 marginHigh{margin_.z, margin_.y};
    // Taken before the loop overwrites the pivot and size that it is computed from.
    const Bounds before = localBounds();

    for (const int axis : {0, 1}) {
        const bool stretches = anchor_.min[axis] != anchor_.max[axis];
        const float usualPivot = stretches ? 0.5F : anchor_.min[axis];
        pivot_[axis] = statedPivot_[axis] == endless ? usualPivot : statedPivot_[axis];
        // A parent from -100 to 100 with anchors 0 and 1 and margins 10 and 30 gives 200 - 10 - 30
        // = 160; with pivot 0.5 the anchor point is then -100 + 10 + 80 = -10.
        size_[axis] = stretches ? high[axis] - low[axis] - marginLow[axis] - marginHigh[axis] : extent_[axis];
        object().anchor_[axis] = low[axis] + (stretches ? marginLow[axis] + size_[axis] * pivot_[axis] : 0);
    }
    object().Moved();

    // Children are laid out from these bounds alone, so unchanged bounds end the descent.
    if (localBounds().min == before.min && localBounds().max == before.max) return;
    for (const auto& child : object().childList()) {
        if (child->rect_) child->rect_->Fit();
    }
}

}  // namespace engine
