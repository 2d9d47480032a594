#pragma once

#include "tanko/level/Pet_Fish.h"

namespace Tanko {

class Fish;

/// Takes the nearest fish inside when an attack comes, and lets them out afterwards.
class Hemrick : public Pet_Fish {
public:
    int capacity = 0, capacity_Upgraded = 0;
    std::vector<Ref<Fish>> targets;     ///< One slot for each place; a fish keeps its slot once it is inside.
    std::vector<Ref<Object>> fishList;  ///< The fish inside.
    bool isBattleMode = false;
    bool hasFish = false;
    bool isFull = false;
    Sound swallowClip;  ///< For each fish it takes in.

    static void Describe(Schema<Hemrick>& schema);

    /// Claims the nearest free fish for each slot that is empty or holds a dead one.
    void FindFish();
    /// The fish are back in the tank, and it may swim at `oldSpeed` again.
    void FinishReleaseFish(bool playAnimation, float oldSpeed);

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(Collider& other) override;
    Tunables tunables() override { return {speed, capacity, capacity_Upgraded}; }
    void OnLeftTank() override { ReleaseFish(false); }

private:
    bool hasRoom() const { return std::ssize(fishList) < capacity; }
    void FindFishes();
    void UpdateNewTarget(Ref<Fish> fish);
    void AddFish(Fish& fish);
    void CheckOpenMouth();
    void ReleaseFish(bool playAnimation);
};

}  // namespace Tanko
