#pragma once

#include "gulpa/stage/GameObjectController.h"

namespace Gulpa {

/// Offers a pearl, and swallows a fish that touches it.
class OysterController : public GameObjectController {
public:
    void Stun(float) {}
    void StopEating() {}
};

}  // namespace Gulpa
