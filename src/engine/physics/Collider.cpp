/*
 * Turns a collider's settings into a world shape and answers overlap questions from it. Each query
 * builds the shape anew from the object's pose, so a moved object is seen at its new place at
 * once. Enabling and disabling enter and remove the collider in PhysicsWorld, whose step asks for
 * the same shape and body.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Schema.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shape.h"

namespace engine {

void Collider::Describe(Schema<Collider>& schema) { ENGINE_FIELDS(schema, offset, isTrigger); }

Bounds Collider::bounds() const { return WorldShape().bounds(); }

bool Collider::IsTouching(const Collider& other) const {
    if (!running() || !other.running()) return false;
    const Shape mine = WorldShape();
    const Shape theirs = other.WorldShape();
    // Touches does not look for flatness itself: a box of size zero inside another would count as
    // touching.
    return mine.canTouch() && theirs.canTouch() && mine.Touches(theirs);
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Shape shape = WorldShape();
    return shape.canTouch() && shape.Contains(worldPoint);
}

Body* Collider::body() const {
    for (const Object* above = &object(); above; above = above->parent().get()) {
        if (above->body()) return above->body();
    }
    return nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Remove(*this); }

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>();
    ENGINE_FIELDS(schema, size);
}

Shape BoxCollider::WorldShape() const {
    const Pose pose = object().worldPose();
    return {pose.Point(offset), pose.x * (size.x / 2), pose.y * (size.y / 2)};
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Extends<Collider>();
    ENGINE_FIELDS(schema, radius);
}

Shape CircleCollider::WorldShape() const {
    const Pose pose = object().worldPose();
    // A flattened pose gives radius zero, which canTouch refuses. Otherwise axes of length 2 and 3
    // turn a radius of 0.5 into 1.5.
    const float scale = pose.determinant() == 0 ? 0 : std::max(Length(pose.x), Length(pose.y));
    return {.center = pose.Point(offset), .radius = radius * scale};
}

}  // namespace engine
