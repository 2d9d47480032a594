#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

class ShieldZone;

/// Flees from the aliens with the small fish in tow. Upgraded, it raises a shield against what aliens throw.
class Yostik : public Pet_Fish {
public:
    bool SeenEnemies = false;
    Ref<ShieldZone> shieldZone;
    std::vector<Vec2> currentAvoidPoint;  ///< The waypoints of the escape, the next one first.
    float limitDistance = 1;              ///< A waypoint as close as this is reached.

    static void Describe(Schema<Yostik>& schema);

    void ResetInitPet() override;

protected:
    void OnFirstFrame() override;
    Tunables tunables() override;
    void Movement() override;
    bool IsBusy() const override { return SeenEnemies; }
    void OnLeftTank() override;

private:
    Routine AvoidEnemies();
    void PlanEscape();
    void FollowWaypoints();

    engine::RoutineHandle planner_;
};

}  // namespace Tanko
