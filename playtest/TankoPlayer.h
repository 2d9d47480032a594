#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Plays a Tanko tank level by taps alone, at a person's pace.
class TankoPlayer {
public:
    static constexpr float reactionSeconds = 0.25F;

    static bool IsInLevel();

    /// Looks once, lets the reaction time pass, and taps if it saw a reason to.
    static void Act(Session& session);
};

}  // namespace playtest
