/*
 * Picks waypoints for Yostik from a snapshot of positions taken in the constructor. With more than
 * one alien it first looks for an open straight run to a far wall. Failing that, it reacts to the
 * nearest alien alone and retreats to a corner by way of the walls.
 */
#include "tanko/pets/EscapePlanner.h"

namespace Tanko {
namespace {

/// How far from Yostik's line an alien blocks a sideways run, and one up or down.
constexpr float sidewaysLane = 2.5F;
constexpr float uprightLane = 1.5F;

// With quarters 0 to 3 clockwise from the top left, flipping the low bit swaps left and right (0
// and 1, 2 and 3), 3 minus the area swaps top and bottom (0 and 3, 1 and 2), and flipping the
// second bit gives the diagonal (0 and 2, 1 and 3).
int Beside(int area) { return area ^ 1; }
int AboveOrBelow(int area) { return 3 - area; }
int Opposite(int area) { return area ^ 2; }
bool IsLeft(int area) { return area == 0 || area == 3; }
bool IsTop(int area) { return area < 2; }

}  // namespace

// The order of the members matters: `GetCurrentArea` reads `tank_`, and `inward_` reads
// `yostikArea_`.
EscapePlanner::EscapePlanner(engine::Bounds tank, Vec2 yostikPos, std::vector<Vec2> aliens)
    : tank_(tank),
      yostikPos_(yostikPos),
      aliens_(std::move(aliens)),
      yostikArea_(GetCurrentArea(yostikPos)),
      inward_(IsLeft(yostikArea_) ? 1 : -1, IsTop(yostikArea_) ? -1 : 1) {}

int EscapePlanner::GetCurrentArea(Vec2 pos) const {
    const Vec2 centerPos = tank_.center();
    const int top = pos.x < centerPos.x ? 0 : 1;
    // A point exactly on a centre line counts as right or top.
    return pos.y < centerPos.y ? AboveOrBelow(top) : top;
}

Vec2 EscapePlanner::avoidPoint(int area) const {
    return {IsLeft(area) ? tank_.min.x : tank_.max.x, IsTop(area) ? tank_.max.y : tank_.min.y};
}

int EscapePlanner::AliensIn(int area) const {
    return static_cast<int>(std::ranges::count_if(aliens_, [&](Vec2 alien) { return GetCurrentArea(alien) == area; }));
}

std::vector<Vec2> EscapePlanner::Plan() const {
    if (aliens_.size() > 1) {
        if (const auto wall = AvoidEnemy_MoveToSpaceArea()) return {*wall};
    }
    // The minimum of an empty range is undefined, hence the need for at least one alien.
    const Vec2 nearest =
        std::ranges::min(aliens_, {}, [this](Vec2 alien) { return engine::Distance(yostikPos_, alien); });
    const int targetArea = GetCurrentArea(nearest);
    // If the nearest alien is diagonally across, its opposite is Yostik's own quarter, and the
    // path is just that corner.
    return UpdateNewPath(targetArea == yostikArea_ ? AvoidEnemy_SameArea(nearest) : Opposite(targetArea));
}

std::optional<Vec2> EscapePlanner::AvoidEnemy_MoveToSpaceArea() const {
    const bool sideways = AvoidEnemy_MoveToSpaceArea_X();
    const bool upOrDown = AvoidEnemy_MoveToSpaceArea_Y();
    if (!sideways && !upOrDown) return {};
    // The two halves of the tank that the runs lead into share the opposite quarter, so the neighbours decide.
    const bool sideIsEmptier = AliensIn(Beside(yostikArea_)) < AliensIn(AboveOrBelow(yostikArea_));
    const Vec2 farCorner = avoidPoint(Opposite(yostikArea_));
    return sideways && (!upOrDown || sideIsEmptier) ? Vec2(farCorner.x, yostikPos_.y) : Vec2(yostikPos_.x, farCorner.y);
}

bool EscapePlanner::AvoidEnemy_MoveToSpaceArea_X() const {
    // The strict comparison means that a run is considered only if at least one alien is in
    // Yostik's own quarter.
    return AliensIn(Beside(yostikArea_)) < AliensIn(yostikArea_) && std::ranges::none_of(aliens_, [this](Vec2 alien) {
               // Multiplying by `inward_` makes positive mean towards the far wall, whichever
               // quarter Yostik is in. With the centre at (0, 0), Yostik at (4, 2) and an alien at
               // (1, 3), ahead is (3, -1), which blocks the sideways run but not the one down.
               const Vec2 ahead = (alien - yostikPos_) * inward_;
               return ahead.x > 0 && std::abs(ahead.y) <= sidewaysLane;
           });
}

bool EscapePlanner::AvoidEnemy_MoveToSpaceArea_Y() const {
    return AliensIn(AboveOrBelow(yostikArea_)) < AliensIn(yostikArea_) &&
           std::ranges::none_of(aliens_, [this](Vec2 alien) {
               const Vec2 ahead = (alien - yostikPos_) * inward_;
               return ahead.y > 0 && std::abs(ahead.x) <= uprightLane;
           });
}

int EscapePlanner::AvoidEnemy_SameArea(Vec2 targetPos) const {
    // An alien between Yostik and his side wall sends him sideways, and one on the ceiling or
    // floor side sends him up or down. If it is ahead both ways, he takes the axis on which it is
    // nearer: (3, 1) gives up or down, (1, 3) sideways.
    const Vec2 ahead = (targetPos - yostikPos_) * inward_;
    if (ahead.x < 0) return Beside(yostikArea_);
    return ahead.y < 0 || ahead.x >= ahead.y ? AboveOrBelow(yostikArea_) : Beside(yostikArea_);
}

std::vector<Vec2> EscapePlanner::UpdateNewPath(int newArea) const {
    const Vec2 corner = avoidPoint(newArea);
    // The first waypoint is on the wall of his own quarter, so that he goes round the edge and
    // doesn't cut through the middle.
    if (newArea == Beside(yostikArea_)) return {{yostikPos_.x, corner.y}, corner};
    if (newArea == AboveOrBelow(yostikArea_)) return {{corner.x, yostikPos_.y}, corner};
    return {corner};
}

}  // namespace Tanko
