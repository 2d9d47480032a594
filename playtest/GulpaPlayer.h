#pragma once

#include <deque>
#include <optional>

#include "playtest/GulpaPilot.h"
#include "playtest/Session.h"

namespace playtest {

/// Plays a Gulpa stage by touch alone, at a person's pace: one thumb steers, and the other presses abilities.
class GulpaPlayer {
public:
    explicit GulpaPlayer(Session& session) : session_(session) {}

    static bool IsInLevel();

    /// Plays for that long, or until `done` or the level is won or lost, and then lets go of the screen.
    void Play(float seconds, const std::function<bool()>& done = {});
    /// An ad bubble swallowed by mistake stops the game; this closes its panel, if it is up.
    void DeclineAd();

private:
    /// What the thumbs will do about a look, once the reaction time has passed.
    struct Reaction {
        long frame;
        Vec2 push;                           ///< The direction of the steering thumb.
        Vec2 target;                         ///< The point in the world that it holds, when there is no pad.
        engine::Ref<engine::Object> button;  ///< To be tapped.
    };

    void Look();
    void React(const Reaction& reaction);
    /// Moves the fish on by what the thumb has yet to do.
    void Anticipate(GulpaView::Swimmer& self) const;
    /// Waits while the fish cannot be steered.
    void Idle();
    void LetGo();

    Session& session_;
    GulpaPilot pilot_;
    std::deque<Reaction> reactions_;
    std::optional<Vec2> push_;  ///< Empty while the steering thumb is off the screen.
    Vec2 padCenter_{0, 0};
    long nextLook_ = 0;
    long nextTap_ = 0;
};

}  // namespace playtest
