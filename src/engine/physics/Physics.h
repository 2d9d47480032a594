#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Queries among the enabled colliders as they stand now. Results come oldest first.
namespace Physics {

std::vector<Ref<Collider>> AtPoint(Vec2 point, LayerMask layers = allLayers);
/// Leaves out the colliders of the same body.
std::vector<Ref<Collider>> Overlapping(const Collider& collider, LayerMask layers = allLayers);
/// The layers that the scene's table pairs with this one.
LayerMask LayersMeeting(int layer);

}  // namespace Physics
}  // namespace engine
