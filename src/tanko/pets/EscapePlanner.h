#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// Finds Yostik a way from the aliens, by the quarters of the tank: 0 is top left, and they go round clockwise.
class EscapePlanner {
public:
    /// There must be at least one alien.
    EscapePlanner(engine::Bounds tank, Vec2 yostikPos, std::vector<Vec2> aliens);

    /// One or two waypoints, the next one first.
    std::vector<Vec2> Plan() const;

private:
    int GetCurrentArea(Vec2 pos) const;
    Vec2 avoidPoint(int area) const;
    int AliensIn(int area) const;

    /// A straight run to the far wall through a neighbouring quarter with fewer aliens, if one is open.
    std::optional<Vec2> AvoidEnemy_MoveToSpaceArea() const;
    bool AvoidEnemy_MoveToSpaceArea_X() const;
    bool AvoidEnemy_MoveToSpaceArea_Y() const;
    /// The neighbouring quarter in which to get away from an alien in Yostik's own.
    int AvoidEnemy_SameArea(Vec2 targetPos) const;
    /// The way along the walls to that quarter's corner.
    std::vector<Vec2> UpdateNewPath(int newArea) const;

    engine::Bounds tank_;
    Vec2 yostikPos_;
    std::vector<Vec2> aliens_;
    int yostikArea_;
    Vec2 inward_;  ///< The signs of the ways from Yostik's corner to the centre.
};

}  // namespace Tanko
