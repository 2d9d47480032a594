#pragma once

#include "playtest/TankoAim.h"

namespace playtest {

/// The automatic player's next tap against the aliens: a shot at what is nearest to killing a fish, or a pellet for
/// a Wobbel. None outside a battle, and while nothing can be hurt.
Tap Fight();

}  // namespace playtest
