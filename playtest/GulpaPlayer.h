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
    /// A move of the steering thumb, once the reaction time has passed. It may be changed until then.
    struct Turn {
        long frame;
        Vec2 push;    ///< The direction in which it holds the pad's knob.
        Vec2 target;  ///< The point in the world that it holds, when there is no pad.
    };
    /// A tap of the other thumb.
    struct Tap {
        long frame;
        engine::Ref<engine::Object> button;
    };

    void Look();
    void Make(const Turn& turn);
    void Press(const Tap& tap);
    /// Moves the fish on by what the thumb has yet to do over so many frames.
    void Anticipate(GulpaView::Swimmer& self, long frames) const;
    /// The direction that the thumb will hold in that frame, or none while it is off the screen.
    std::optional<Vec2> PushIn(long frame) const;
    /// Waits while the fish cannot be steered.
    void Idle();
    void LetGo();

    Session& session_;
    GulpaPilot pilot_;
    std::deque<Turn> turns_;
    std::deque<Tap> taps_;
    std::optional<Vec2> push_;  ///< Empty while the steering thumb is off the screen.
    Vec2 padCenter_{0, 0};
    long nextLook_ = 0;
    long nextTap_ = 0;
    long lastTurn_ = -GulpaPilot::framesBetweenTurns;
};

}  // namespace playtest
