#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Gulpa {

class PlayableFishController;

/// How a furious fish, or a copy of it, ricochets about the view.
namespace FuryCourse {

/// Sends the fish off in a random direction that is never quite level or upright.
void Launch(PlayableFishController& fish);
/// Turns the fish back if it is heading out of the view (left, right, bottom, top) or out of its own bounds, and
/// holds what is drawn of it inside both.
bool Bounce(PlayableFishController& fish, const std::array<float, 4>& cameraBound);

}  // namespace FuryCourse

}  // namespace Gulpa
