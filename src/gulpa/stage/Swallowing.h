#pragma once

#include "engine/physics/Collider.h"

namespace Gulpa {

/// Shrinks the prey into the mouth in a puff of bubbles. It stays where it is if the mouth goes.
engine::Routine Swallow(engine::Ref<engine::Object> prey, engine::Ref<engine::Collider> mouth);

}  // namespace Gulpa
