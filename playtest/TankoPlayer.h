#pragma once

#include <optional>

#include "playtest/Session.h"

namespace playtest {

/// Plays a Tanko tank level by taps alone, at a person's pace.
class TankoPlayer {
public:
    static constexpr float reactionSeconds = 0.25F;

    static bool IsInLevel();

    /// Looks once, lets the reaction time pass, and taps if it saw a reason to.
    void Act(Session& session);

private:
    /// A world point, or none when there is nothing to do.
    std::optional<engine::Vec2> ChooseTap();
    std::optional<engine::Vec2> Shoot();
    /// False for a target that shots do nothing to, or no more good.
    bool IsWorthAShot(engine::Object& target) const;

    std::vector<engine::Ref<engine::Object>> deflectedBalls_;
};

}  // namespace playtest
