#pragma once

namespace engine {

/// Lets content name the engine's own components.
void RegisterComponents();

}  // namespace engine
