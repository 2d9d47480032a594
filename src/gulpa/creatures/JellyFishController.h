#pragma once

#include "gulpa/stage/GameObjectController.h"

namespace Gulpa {

/// Rises through the stage and stuns the fish that it touches.
class JellyFishController : public GameObjectController {
public:
    void Init(int) {}
    void BeStunned(float) {}
    void ChangeSpeed(float, float) {}
    void LeftScreen() {}
};

}  // namespace Gulpa
