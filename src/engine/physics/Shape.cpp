/*
 * Decides whether two shapes overlap or a point lies in one. Touches first compares bounds, then
 * settles circles and upright boxes directly, and leaves only pairs with a turned box to Box2D's
 * distance search.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_distance.h>

#include <array>

namespace engine {
namespace {

bool IsUprightBox(const Shape& shape) { return shape.radius == 0 && shape.halfX.y == 0 && shape.halfY.x == 0; }

// Measures to the box's nearest point: for a circle of radius 1 at (3, 0) and a box ending at x =
// 2, that is (2, 0), which just touches.
bool Reaches(const Shape& circle, const Bounds& box) {
    return circle.Contains(
        {Clamp(circle.center.x, box.min.x, box.max.x), Clamp(circle.center.y, box.min.y, box.max.y)});
}

// The proxy keeps a pointer to the corners, so the caller's array must outlive the distance call.
// A circle uses only the first corner, which is its centre because its half axes are zero.
void SetProxy(b2DistanceProxy& proxy, b2Transform& transform, std::array<b2Vec2, 4>& corners, const Shape& shape) {
    const Vec2 rising = shape.halfX + shape.halfY;
    const Vec2 falling = shape.halfX - shape.halfY;
    corners = {{{rising.x, rising.y}, {-falling.x, -falling.y}, {-rising.x, -rising.y}, {falling.x, falling.y}}};
    proxy.Set(corners.data(), shape.radius > 0 ? 1 : 4, shape.radius);
    transform.q.SetIdentity();
    transform.p.Set(shape.center.x, shape.center.y);
}

}  // namespace

bool Shape::Touches(const Shape& other) const {
    if (!bounds().Touches(other.bounds())) return false;
    // An upright box fills its bounds exactly, so the test above has already proved the overlap.
    if (IsUprightBox(*this) && IsUprightBox(other)) return true;
    if (radius > 0 && other.radius > 0) return Distance(center, other.center) <= radius + other.radius;
    if (radius > 0 && IsUprightBox(other)) return Reaches(*this, other.bounds());
    if (other.radius > 0 && IsUprightBox(*this)) return Reaches(other, bounds());

    std::array<b2Vec2, 4> corners{}, otherCorners{};
    b2DistanceInput input;
    SetProxy(input.proxyA, input.transformA, corners, *this);
    SetProxy(input.proxyB, input.transformB, otherCorners, other);
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 10 * b2_epsilon;
}

bool Shape::Contains(Vec2 point) const {
    if (radius > 0) return Distance(center, point) <= radius;
    const Vec2 local = Pose{halfX, halfY, center}.InversePoint(point);
    return std::abs(local.x) <= 1 && std::abs(local.y) <= 1;
}

}  // namespace engine
