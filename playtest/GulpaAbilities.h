#pragma once

#include "data/gulpa/Enums.h"
#include "playtest/GulpaView.h"

namespace playtest {

/// Whether the ability would help a fish that sees this, and is about to swim that way.
bool IsWorthUsing(Gulpa::AbilityName ability, const GulpaView& view, engine::Vec2 heading);

}  // namespace playtest
