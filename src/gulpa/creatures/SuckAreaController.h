#pragma once

#include "gulpa/stage/AutoFollowGameObject.h"

namespace Gulpa {

/// Pulls what it touches to the player's mouth.
class SuckAreaController : public AutoFollowGameObject {
public:
    engine::Ref<engine::Object> GetSuckAbilityPos(int) const { return {}; }
    float GetSuckAbilitySpeed(int) const { return 0; }
    void StartAbility() {}
    void EndAbility() {}
};

}  // namespace Gulpa
