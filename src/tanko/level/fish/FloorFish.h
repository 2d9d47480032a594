#pragma once

#include "tanko/level/fish/Fish.h"

namespace Tanko {

/// A fish that walks on the floor and follows no pizza.
class FloorFish : public Fish {
public:
    /// Sinks back to the floor from wherever it is.
    void Settle();

protected:
    void OnPhysicsStep() override;
    void RandomMovement() override;
    Routine ChangedMovement(float time) override;

    /// One physics step outside a shelter.
    virtual void Walk() = 0;

private:
    bool wasSheltering_ = false;
};

/// Catches falling stars, and throws up a valuable for each.
class Glintmaw : public FloorFish {
public:
    bool TouchEbrunPunch() override;

protected:
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void Walk() override;
    void FindFood(std::string_view foodTag) override;
    Routine SpawnItem() override;

private:
    void SpawnItem_Glintmaw();
};

/// Runs under small guppies that come too low, and jumps at them.
class Chompette : public FloorFish {
public:
    static constexpr float jumpForce = 4;

    float targetMaxY = 0;  ///< Prey above this is safe.
    float jumpMaxY = 0;

    bool TouchEbrunPunch() override { return false; }

protected:
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void Walk() override;
    void Movement() override;
    void FindFood(std::string_view foodTag) override;

private:
    bool CanReach(const Object& prey) const;
    /// The nearest small guppy sideways, low enough to be caught.
    void FindPrey(std::string_view foodTag);
};

}  // namespace Tanko
