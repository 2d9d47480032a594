#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Gives the session the save of someone who has been through both games, with every second pet and ability at its
/// best, and restarts it. `variant` chooses which those are, where the player stands, and the game that opens.
void RestartWithFinishedSave(Session& session, unsigned variant);

}  // namespace playtest
