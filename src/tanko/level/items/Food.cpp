/*
 * Ends the life of a pellet, either eaten or left on the floor, and brings a shot one to rest.
 */
#include "tanko/level/items/Food.h"

#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace Tanko {
namespace {

constexpr float flightSeconds = 0.5F;
constexpr float secondsOnFloor = 1;

}  // namespace

void Food::Describe(Schema<Food>& schema) { ENGINE_FIELDS(schema, foodType, growthpoint, speed); }

void Food::_isEaten(bool eaten) {
    isEaten = eaten;
    if (!eaten) return;
    // Leaving the container first hides the pellet from searches through the child lists, even
    // before its destruction completes.
    object().SetParent({});
    object().Destroy();
}

void Food::OnFirstFrame() {
    if (!IsShooted) return;
    // With gravity and velocity gone, only the steady sinking of `OnPhysicsStep` remains.
    After(flightSeconds, [this] {
        object().body()->gravityScale = 0;
        object().body()->velocity = {0, 0};
        IsShooted = false;
    });
}

void Food::OnCollisionBegin(Collider& other) {
    if (other.HasTag("Ground")) object().DestroyAfter(secondsOnFloor);
}

void StarPotion::Describe(Schema<StarPotion>& schema) {
    schema.Extends<Food>();
    ENGINE_FIELDS(schema, starGuppy);
}

}  // namespace Tanko
