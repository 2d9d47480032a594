/*
 * Moves a body by updating its velocity first and then its position with the new velocity.
 */
#include "engine/physics/Body.h"

#include "engine/content/Schema.h"
#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Body::Describe(Schema<Body>& schema) { ENGINE_FIELDS(schema, gravityScale, velocity, mass, drag); }

Vec2 Body::drawOffset() const { return running() ? velocity * Clock::lag() : Vec2(0, 0); }

void Body::OnCreate() { PhysicsWorld::Add(*this); }

void Body::Advance() {
    // Taking the force clears it for the next step; gravity is not divided by mass.
    velocity += (Vec2(0, gravity * gravityScale) + std::exchange(force_, {0, 0}) / mass) * Time::step();
    // Dividing slows the body without ever reversing it: a drag of 60 halves the velocity each
    // step.
    if (drag > 0) velocity /= 1 + drag * Time::step();
    if (velocity != Vec2(0, 0)) object().Translate(velocity * Time::step());
}

}  // namespace engine
