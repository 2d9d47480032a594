#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A collider in the world: a circle when it has a radius, else the box spanned by two half axes.
struct Shape {
    Vec2 center{0, 0};
    Vec2 halfX{0, 0};
    Vec2 halfY{0, 0};
    float radius = 0;

    Bounds bounds() const {
        const Vec2 reach{std::abs(halfX.x) + std::abs(halfY.x) + radius,
                         std::abs(halfX.y) + std::abs(halfY.y) + radius};
        return {center - reach, center + reach};
    }

    /// False when it is flat, or parked at the end of the world.
    bool canTouch() const {
        constexpr float farthest = 1e9F;
        const bool hasArea = radius > 0 || halfX.x * halfY.y != halfX.y * halfY.x;
        const auto [low, high] = bounds();
        return hasArea && low.x > -farthest && low.y > -farthest && high.x < farthest && high.y < farthest;
    }

    bool Touches(const Shape& other) const;
    bool Contains(Vec2 point) const;
};

}  // namespace engine
