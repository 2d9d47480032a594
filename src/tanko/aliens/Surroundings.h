#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// What aliens and their weapons ask about the tank.
namespace Surroundings {

/// In Time mode aliens go for valuables instead of fish.
bool IsTimeMode();
/// The tank's rectangle, widened on every side.
engine::Bounds Water(float margin = 0);
Vec2 RandomPointIn(const engine::Bounds& area);
/// Each component is between -1 and 1.
Vec2 RandomHeading();

/// The coins, then the special valuables.
std::vector<Ref<Object>> Valuables();
/// The valuables in Time mode, else the fish.
std::vector<Ref<Object>> Prey();
/// An uncollected valuable, or a living fish that is in the water.
bool IsAvailable(Ref<Object> prey);
/// Of equally near ones the first; empty for an empty list.
Ref<Object> Nearest(const std::vector<Ref<Object>>& objects, Vec2 from);
bool AreTouching(const Object& one, const Object& other);

/// A random place for a portal; the kinds that walk come in on the floor.
Vec2 ArrivalPoint(EnemyName kind);
/// A portal is made as a small rift; this makes it open, spin and close.
void OpenPortal(Object& portal);
Object& AddOpenPortal(const Template& portal, Vec2 position);

}  // namespace Surroundings

}  // namespace Tanko
