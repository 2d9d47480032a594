#pragma once

#include "playtest/GulpaView.h"

namespace playtest {

/// Decides where the automatic player's fish swims: toward the best goal, by the quickest way that keeps clear of harm.
class GulpaPilot {
public:
    /// Seconds for which a heading is kept.
    static constexpr float stepSeconds = 0.1F;
    /// A thumb turns no more often than a finger taps, at most four times a second; in frames, at 60 a second.
    static constexpr long framesBetweenTurns = 15;

    /// A direction, or zero to stay put. It takes effect `delay` seconds after the look, when the fish is at
    /// `view.self`.
    engine::Vec2 ChooseHeading(const GulpaView& view, float delay);

private:
    GulpaView::Mover ChooseGoal(const GulpaView& view, float delay);
    GulpaView::Mover Roam(const GulpaView::Swimmer& self);

    engine::Ref<engine::Object> quarry_, givenUp_;
    float chaseSeconds_ = 0;
    std::size_t waypoint_ = 0;
};

}  // namespace playtest
