#pragma once

#include "gulpa/stage/AutoFollowGameObject.h"

namespace Gulpa {

/// Stuns what it touches.
class FlashAreaController : public AutoFollowGameObject {
public:
    float GetFlashAbilityStunDuration(int) const { return 0; }
};

}  // namespace Gulpa
