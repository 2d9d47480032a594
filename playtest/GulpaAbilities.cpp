/*
 * Decides from a single view of the surroundings whether an ability would pay off now; it keeps no
 * state between calls. Two counting helpers feed the rules: one takes points all around the fish,
 * the other only those on the side it is heading for.
 */
#include "playtest/GulpaAbilities.h"

namespace playtest {

using namespace engine;
using Gulpa::AbilityName;

bool IsWorthUsing(AbilityName ability, const GulpaView& view, Vec2 heading) {
    constexpr float close = 3.5F, inSight = 6.5F;
    const Vec2 at = view.self.position;
    const auto around = [at](const std::vector<Vec2>& points, float radius) {
        return std::ranges::count_if(points, [&](Vec2 point) { return Distance(at, point) < radius; });
    };
    const auto ahead = [at, heading](const std::vector<Vec2>& points, float radius) {
        // A positive dot product means the front half: heading (1, 0), a point offset by (2, 1)
        // counts, one at (0, 2) does not.
        return std::ranges::count_if(
            points, [&](Vec2 point) { return Distance(at, point) < radius && Dot(point - at, heading) > 0; });
    };
    // A fish at rest has nothing ahead by this count, so the heading is tested first, or standing
    // still would pass as a clear way.
    const bool clearAhead = heading != Vec2(0, 0) && ahead(view.predators, inSight) + ahead(view.traps, inSight) == 0;

    switch (ability) {
        case AbilityName::Dash:
            return clearAhead && (around(view.predators, close) > 0 || around(view.prey, close) == 0);
        case AbilityName::Suck:
            // The vortex pulls in everything.
            return ahead(view.prey, close) >= 2 &&
                   around(view.predators, inSight) + around(view.traps, inSight) + around(view.poisonFish, inSight) ==
                       0;
        case AbilityName::Flash: return around(view.prey, close) >= 3;
        case AbilityName::Speed: return clearAhead && view.traps.empty() && around(view.prey, inSight) >= 2;
        case AbilityName::Potion: return view.self.reversedSeconds > 1;
        case AbilityName::Fury: return around(view.prey, inSight) >= 5 && around(view.poisonFish, inSight) == 0;
        case AbilityName::Shield: return around(view.traps, close) > 0;
        case AbilityName::Invisible: return around(view.predators, close) > 0;
    }
    return false;
}

}  // namespace playtest
