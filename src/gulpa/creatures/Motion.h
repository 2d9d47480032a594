#pragma once

#include <functional>

#include "engine/scene/Component.h"

// Small ways of moving and fading that several creatures share.
namespace Gulpa {

/// Calls `apply` in every frame with the share of `seconds` that has passed, and at the end with 1.
engine::Routine Ramp(float seconds, std::function<void(float)> apply);

/// An offset that goes up and down between two limits.
struct Bob {
    float offsetY = 0;
    bool swimUp = true;

    void Step(float rise, float fall, float highest, float lowest);
    void Step(float step, float reach) { Step(step, step, reach, -reach); }
};

/// Takes an object to a resting place, slowing down as it gets there, and then lets it bob.
class Drift {
public:
    /// Nearer than `closeEnough` counts as there.
    explicit Drift(float closeEnough) : closeEnough_(closeEnough) {}

    void SetTargetPos(engine::Vec2 newPos);
    engine::Vec2 GetTargetPos() const { return targetPos_; }
    /// One frame.
    void Move(engine::Object& object, float speed, float maxOffsetY);

private:
    static constexpr float maxDistance = 1;    ///< From where it slows down.
    static constexpr float deltaSpeed = 0.1F;  ///< Of the bob, in units a second.

    float GetSpeedChangeValue(engine::Vec2 from) const;

    float closeEnough_;
    engine::Vec2 targetPos_{engine::endless, engine::endless};
    bool moveToTarget_ = false;
    float originalY_ = 0;
    Bob bob_;
};

}  // namespace Gulpa
