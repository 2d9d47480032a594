#include "playtest/GulpaPilot.h"

#include <array>

namespace playtest {
namespace {

using namespace engine;
using Swimmer = GulpaView::Swimmer;

constexpr int stepsAhead = 9;
constexpr float step = GulpaPilot::stepSeconds;

/// Fish enter at the sides of the sea, unseen until it is too late.
constexpr float sideMargin = 2.5F;

/// One way to go on: a heading for some steps, and then another.
struct Route {
    Vec2 first;
    int turnAt;
    Vec2 second;
    float seconds = 0;  ///< Until the goal, at a guess.

    Vec2 HeadingAt(int index) const { return index < turnAt ? first : second; }
};

/// Staying put, and that many directions. None is quite upright, which would leave the fish's facing to chance.
std::vector<Vec2> Headings(int count) {
    constexpr float tilt = 3;
    std::vector<Vec2> headings{{0, 0}};
    for (int i = 0; i < count; ++i)
        headings.push_back(Direction(tilt + 360.0F * static_cast<float>(i) / static_cast<float>(count)));
    return headings;
}

std::vector<Route> AllRoutes() {
    // The thumb cannot turn again sooner, so that no route may either.
    constexpr float framesPerStep = 60 * step;
    constexpr auto leastSteps =
        static_cast<int>((static_cast<float>(GulpaPilot::framesBetweenTurns) + framesPerStep - 1) / framesPerStep);
    std::vector<Route> routes;
    for (const Vec2& first : Headings(16)) {
        for (const Vec2& second : Headings(8)) {
            for (const int turnAt : {leastSteps, 2 * leastSteps}) routes.push_back({first, turnAt, second});
        }
    }
    return routes;
}

/// The water between two boxes, on each axis; negative where they overlap.
Vec2 Gap(Vec2 center, Vec2 half, Vec2 otherCenter, Vec2 otherHalf) {
    return {std::abs(center.x - otherCenter.x) - half.x - otherHalf.x,
            std::abs(center.y - otherCenter.y) - half.y - otherHalf.y};
}

float SecondsToGoal(const Route& route, Swimmer self, const GulpaView::Mover& goal, float delay) {
    // The way that is left counts for more than the way behind, so that closing in always pays.
    constexpr float detours = 2;
    // Aiming well inside both shapes allows for their round corners.
    constexpr float reach = 0.6F;
    const Vec2 core = goal.box.extents() * reach;
    float best = endless;
    for (int i = 0; i < stepsAhead; ++i) {
        self.Swim(route.HeadingAt(i), step);
        const float time = static_cast<float>(i + 1) * step;
        const Vec2 gap = Gap(self.mouth(), {0, 0}, goal.CenterIn(delay + time), core);
        const float left = Length({std::max(gap.x, 0.0F), std::max(gap.y, 0.0F)}) - self.mouthRadius * reach;
        best = std::min(best, time + std::max(left, 0.0F) * detours / self.speed);
    }
    return best;
}

/// In seconds of delay that would be as bad.
float DangerOf(const Route& route, Swimmer self, const std::vector<GulpaView::Hazard>& hazards, float delay) {
    constexpr float lifeCost = 4;
    constexpr float fading = 0.8F;  // What lies further ahead can still be steered round.
    constexpr float sideCost = 0.15F;
    float danger = 0, weight = 1;
    for (int i = 0; i < stepsAhead; ++i, weight *= fading) {
        self.Swim(route.HeadingAt(i), step);
        const float time = delay + static_cast<float>(i + 1) * step;
        for (const auto& hazard : hazards) {
            const bool swallowed = hazard.risk.whenSwallowed;
            const Vec2 gap =
                Gap(swallowed ? self.mouth() : self.position, swallowed ? Vec2(self.mouthRadius) : self.halfBody,
                    hazard.CenterIn(time), hazard.box.extents());
            const float closeness = 1 - std::max(gap.x, gap.y) / (hazard.risk.margin + hazard.risk.drift * time);
            if (closeness > 0) danger += weight * lifeCost * hazard.risk.harm * closeness * closeness;
        }
        danger += weight * sideCost * std::max(std::abs(self.position.x) + sideMargin - self.range.max.x, 0.0F);
    }
    return danger;
}

/// The same for a fish that follows the player. Being caught with no room left to swerve is what it must be kept from.
float DangerFrom(GulpaView::Hunter hunter, const Route& route, Swimmer self, float delay) {
    constexpr float bite = 0.7F, threat = 3.5F;
    constexpr float biteCost = 3, threatCost = 0.12F, cornerCost = 0.5F, cornerDepth = 2.5F;
    hunter.Pursue(self.position, delay);
    float danger = 0;
    for (int i = 0; i < 2 * stepsAhead; ++i) {
        self.Swim(route.HeadingAt(i), step);
        hunter.Pursue(self.position, step);
        const Vec2 gap = Gap(self.position, self.halfBody, hunter.box.center(), hunter.box.extents());
        const float room = std::max(gap.x, gap.y);
        const Vec2 toWall = self.range.max - Vec2(std::abs(self.position.x), std::abs(self.position.y));
        const float cornered = Clamp01(1 - toWall.x / cornerDepth) + Clamp01(1 - toWall.y / cornerDepth);
        const float pressed = Clamp01(1 - room / threat);
        danger += std::max(1 - room / bite, 0.0F) * biteCost * (i < stepsAhead ? 1 : 0.2F) +
                  pressed * pressed * (threatCost + cornerCost * cornered);
    }
    return danger;
}

bool IsGuarded(Vec2 point, const std::vector<GulpaView::Hazard>& hazards, float time) {
    constexpr float guardedWithin = 1;
    return std::ranges::any_of(hazards, [&](const auto& hazard) {
        const Vec2 gap = Gap(point, {0, 0}, hazard.CenterIn(time), hazard.box.extents());
        return std::max(gap.x, gap.y) < guardedWithin;
    });
}

}  // namespace

Vec2 GulpaPilot::ChooseHeading(const GulpaView& view, float delay) {
    static const std::vector<Route> allRoutes = AllRoutes();
    const GulpaView::Mover goal = ChooseGoal(view, delay);
    std::vector<Route> routes = allRoutes;
    for (Route& route : routes) route.seconds = SecondsToGoal(route, view.self, goal, delay);
    std::ranges::stable_sort(routes, {}, &Route::seconds);

    constexpr float heededWithin = 9;
    std::vector<GulpaView::Hazard> hazards = view.hazards;
    std::erase_if(hazards, [&](const auto& hazard) {
        return Distance(hazard.CenterIn(delay), view.self.position) > heededWithin;
    });

    Vec2 heading{0, 0};
    float best = endless;
    for (const Route& route : routes) {
        if (route.seconds >= best) break;
        float cost = route.seconds + DangerOf(route, view.self, hazards, delay);
        for (const auto& hunter : view.hunters) cost += DangerFrom(hunter, route, view.self, delay);
        if (cost < best) {
            best = cost;
            heading = route.first;
        }
    }
    return heading;
}

GulpaView::Mover GulpaPilot::ChooseGoal(const GulpaView& view, float delay) {
    constexpr float patience = 6;  // Seconds.
    constexpr float loyalty = 1.3F, wariness = 0.35F, overhead = 0.5F;
    if (chaseSeconds_ > patience) givenUp_ = quarry_;

    const GulpaView::Goal* best = nullptr;
    float bestRate = 0;
    for (const auto& goal : view.goals) {
        if (givenUp_ && goal.object == givenUp_) continue;
        if (std::abs(goal.CenterIn(delay + overhead).x) > view.self.range.max.x + view.self.mouthOffset.x - sideMargin)
            continue;
        const float seconds = Distance(view.self.mouth(), goal.CenterIn(delay + overhead)) / view.self.speed;
        float rate = goal.worth / (seconds + overhead);
        if (quarry_ && goal.object == quarry_) rate *= loyalty;
        if (IsGuarded(goal.CenterIn(delay), view.hazards, delay)) rate *= wariness;
        if (rate > bestRate) {
            bestRate = rate;
            best = &goal;
        }
    }
    if (!best) {
        chaseSeconds_ = 0;
        return Roam(view.self);
    }
    chaseSeconds_ = best->object == quarry_ ? chaseSeconds_ + step : 0;
    quarry_ = best->object;
    return *best;
}

GulpaView::Mover GulpaPilot::Roam(const Swimmer& self) {
    // Shares of the way from the middle to the edge of the sea.
    constexpr std::array<Vec2, 4> round{{{-0.5F, -0.4F}, {0.5F, -0.4F}, {0.5F, 0.3F}, {-0.5F, 0.3F}}};
    constexpr float nearEnough = 2.5F;
    if (Distance(self.position, round[waypoint_] * self.range.max) < nearEnough)
        waypoint_ = (waypoint_ + 1) % round.size();
    const Vec2 point = round[waypoint_] * self.range.max;
    return {{point, point}};
}

}  // namespace playtest
