#pragma once

#include "engine/animation/Animator.h"
#include "gulpa/stage/AutoFollowGameObject.h"

namespace Gulpa {

class PlayableFishController;

/// The reach of a flash. Its animator switches the collider; what that touches asks how long it is stunned.
class FlashAreaController : public AutoFollowGameObject {
public:
    engine::Ref<engine::Animator> flashAbilityAnimator;

    engine::Ref<PlayableFishController> playableFishController;
    int abilityLv = 0;
    float stunDuration = 0;
    bool isMaxLv = false;

    static void Describe(engine::Schema<FlashAreaController>& schema);

    void PlayEffect(int level, bool maxLv, float scaleValue, float stunSeconds,
                    engine::Ref<PlayableFishController> fish);
    /// Below the top level, 0 for a creature above the player's level.
    float GetFlashAbilityStunDuration(int fishLv) const;
};

}  // namespace Gulpa
