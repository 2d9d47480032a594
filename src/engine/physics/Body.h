#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Moves its object in every physics step, and hears the contacts of the colliders on and under it.
class Body : public Component {
public:
    static constexpr float gravity = -9.81F;

    Vec2 velocity{0, 0};
    float gravityScale = 0;
    float mass = 1;
    float drag = 0;  ///< The share of its speed that it loses in a second, roughly.

    static void Describe(Schema<Body>& schema);

    void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }
    /// Acts during the next step only.
    void AddForce(Vec2 force) { force_ += force; }

    /// How far ahead of its position the body is drawn, which keeps slow motion smooth.
    Vec2 drawOffset() const;

protected:
    void OnCreate() override;

private:
    friend class PhysicsWorld;

    void Advance();

    Vec2 force_{0, 0};
};

}  // namespace engine
