#pragma once

#include "engine/physics/LayerTable.h"

namespace engine {

/// The frame loop's side of the physics: moves the bodies, finds the contacts and delivers them.
class PhysicsWorld {
public:
    static void Add(Body& body);
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void SetLayerTable(const std::array<LayerMask, layerCount>& meets);

    static void Step();
    static void Reset();
};

}  // namespace engine
