#include "gulpa/creatures/FuryCourse.h"

#include "engine/core/Random.h"
#include "gulpa/stage/PlayableFishController.h"

namespace Gulpa::FuryCourse {

using namespace engine;

namespace {

/// The way back on one axis: 1 or -1 at an edge that the fish is not yet leaving, else 0.
float Rebound(float at, float heading, float low, float high) {
    if (at <= low) return heading <= 0 ? 1 : 0;
    return at >= high && heading >= 0 ? -1 : 0;
}

/// An axis without a rebound gets a random sign.
void Head(PlayableFishController& fish, Vec2 rebound) {
    constexpr float leastShare = 0.2F;
    Vec2 direction{0, 0};
    for (const int axis : {0, 1}) {
        direction[axis] = rebound[axis] != 0 ? rebound[axis] : Random::Sign();
        direction[axis] *= Random::Float(leastShare, 1);
    }
    fish.targetVelocity = fish.velocity = Normalized(direction);
}

}  // namespace

void Launch(PlayableFishController& fish) { Head(fish, {0, 0}); }

bool Bounce(PlayableFishController& fish, const std::array<float, 4>& cameraBound) {
    const auto [left, right, bottom, top] = cameraBound;
    const auto [minX, maxX, minY, maxY] = fish.GetBoundValues();
    const Vec2 half = fish.DrawnHalfSize();
    const Vec2 low{std::max(left + half.x, minX), std::max(bottom + half.y, minY)};
    const Vec2 high{std::min(right - half.x, maxX), std::min(top - half.y, maxY)};
    const Vec2 at = fish.position();
    // The camera stands still meanwhile, and all that is drawn of the fish stays on the screen.
    fish.SetPosition({Clamp(at.x, low.x, high.x), Clamp(at.y, low.y, high.y)});
    const Vec2 rebound{Rebound(at.x, fish.velocity.x, low.x, high.x), Rebound(at.y, fish.velocity.y, low.y, high.y)};
    if (rebound == Vec2(0, 0)) return false;
    Head(fish, rebound);
    return true;
}

}  // namespace Gulpa::FuryCourse
