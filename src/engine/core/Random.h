#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

/// The one seeded generator that the games draw from.
namespace engine::Random {

void Seed(std::uint64_t seed);

/// Both ends are included, in either order.
float Float(float from, float to);
/// The upper end is excluded; an empty range gives `from`.
int Int(int from, int to);
inline float Value() { return Float(0, 1); }
inline float Sign() { return Int(0, 2) == 0 ? -1.0F : 1.0F; }
Vec2 InsideUnitCircle();

template <class T>
const T& Pick(const std::vector<T>& items) {
    return items.at(Int(0, static_cast<int>(items.size())));
}

template <class T>
void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Int(0, i + 1)]);
}

}  // namespace engine::Random
