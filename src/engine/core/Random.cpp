/*
 * Scales the raw output of one generator by hand, so the same seed and the same calls give the
 * same numbers.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::Random {
namespace {

// Only the generator's raw output is used: the standard's distributions differ between libraries.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

float Float(float from, float to) {
    // With steps + 1 outcomes the share can be exactly 0 or 1, and a float holds each numerator
    // exactly.
    constexpr std::uint64_t steps = 1 << 23;
    const float share = static_cast<float>(generator() % (steps + 1)) / steps;
    return Clamp(from + (to - from) * share, std::min(from, to), std::max(from, to));
}

int Int(int from, int to) {
    if (to <= from) return from;
    // Widened first, as the range from -2000000000 to 2000000000 overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(generator() % count));
}

Vec2 InsideUnitCircle() {
    // The root spreads points evenly over the area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(Value());
    return Direction(Float(0, 360)) * radius;
}

}  // namespace engine::Random
