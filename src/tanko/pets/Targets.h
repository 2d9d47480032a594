#pragma once

#include "tanko/Common.h"

namespace Tanko {

class Enemies;

/// How pets choose what to go for.
namespace Targets {

/// The first of the candidates with the lowest score, or an empty one. A score of `engine::endless` rules it out.
template <class Candidate, class Score>
Candidate Lowest(const std::vector<Candidate>& candidates, Score score) {
    Candidate best;
    float bestScore = engine::endless;
    for (const Candidate& candidate : candidates) {
        if (const float value = score(*candidate); value < bestScore) {
            best = candidate;
            bestScore = value;
        }
    }
    return best;
}

Ref<Object> Nearest(const std::vector<Ref<Object>>& candidates, Vec2 from);
Ref<Object> Deepest(const std::vector<Ref<Object>>& candidates);

/// `current` while it is uncollected, else the uncollected coin nearest to `from`.
Ref<Object> KeepOrNearestCoin(Ref<Object> current, Vec2 from);
/// The uneaten pellets, the player's first.
std::vector<Ref<Object>> Pellets();

/// Whether it is an alien in the tank that a pet can hurt now.
bool TargetAvailable(Ref<Object> alien);
/// All those, in the container's order. A Dravoloth counts by its active head.
std::vector<Ref<Object>> Aliens();
/// `current` while it is available, else the first alien that is.
Ref<Object> KeepOrFirstAlien(Ref<Object> current);
/// A Zentrak or a Vandrel.
bool IsWalker(const Object& alien);
/// The alien whose shooting zone this is; empty for a projectile's zone and for any other collider.
Ref<Enemies> AlienOfZone(const Collider& other);
/// The alien whose body this is, if any.
Ref<Enemies> AlienOfBody(const Collider& other);

}  // namespace Targets

}  // namespace Tanko
