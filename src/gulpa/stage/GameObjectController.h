#pragma once

#include "data/testing/Parameters.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"

namespace Gulpa {

/// Copies the entries, in order, into the tunables that are not null. What a short array lacks stays as it is.
void Assign(const Parameters& values, const std::vector<float*>& tunables);

/// Anything that swims or drifts across a stage, and is held or removed at its edges.
class GameObjectController : public engine::Component {
public:
    /// On a bounded axis the object is held on the background; on the other it is removed once it has left.
    bool hasBound_X = false;
    bool hasBound_Y = false;
    float speed = 0;  ///< World units a second.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    engine::Vec2 velocity{0, 0};  ///< A share of `speed` on each axis.
    engine::Ref<engine::Animator> myAni;
    engine::Ref<engine::Body> myBody;
    bool isDestroyed = false;
    bool isCameraDisplayed = false;  ///< In the camera's view; some effects and sounds wait for that.

    static void Describe(engine::Schema<GameObjectController>& schema);

    /// Fetches the overrides of the developer tools. It runs before `myBody` and `myAni` are set.
    virtual void ChangeParameter() {}
    virtual void SetBound();
    virtual void Movement();
    virtual void CheckBound();
    virtual void BoundLimitDestroy();

    /// Empty for a class with no tunables of that form.
    virtual Parameters GetParameter() const { return {}; }
    virtual void SetParameter(const Parameters& /*newValue*/) {}
    virtual ParameterRows GetParameter_FloatList() const { return {}; }
    virtual void SetParameter_FloatList(const ParameterRows& /*newValue*/) {}

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnBecameVisible() override { isCameraDisplayed = true; }
    void OnBecameInvisible() override { isCameraDisplayed = false; }

    /// Bounds for an object of that half size, which goes on for `margin` beyond an open edge.
    void SetBoundsFor(engine::Vec2 halfSize, float margin);
    /// The point, clamped on the bounded axes.
    engine::Vec2 HeldInBounds(engine::Vec2 point) const;
};

}  // namespace Gulpa
