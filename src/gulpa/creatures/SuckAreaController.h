#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "gulpa/stage/AutoFollowGameObject.h"

namespace Gulpa {

class PlayableFishController;

/// The funnel before the player's mouth. What it touches asks it where to go, and how fast.
class SuckAreaController : public AutoFollowGameObject {
public:
    /// These stand under the inner object, child 0 of child 0, which is scaled.
    engine::Ref<engine::Particles> suckEffect;
    engine::Ref<engine::Collider> suckCollider;
    engine::Ref<engine::Object> funnel;

    engine::Ref<PlayableFishController> playableFishController;
    std::vector<float> suckSpeed;  ///< By how many levels the creature is above the player.
    int abilityLv = 0;
    bool isActive = false;

    static void Describe(engine::Schema<SuckAreaController>& schema);

    using AutoFollowGameObject::Init;
    void Init(int level, float scaleValue, std::vector<float> speeds, engine::Ref<PlayableFishController> fish);
    void StartAbility();
    void EndAbility();

    /// Empty when a creature of that level is not pulled, or no longer.
    engine::Ref<engine::Object> GetSuckAbilityPos(int fishLv) const;
    float GetSuckAbilitySpeed(int fishLv) const;
    float GetSuckSpeed(int normalFishLv, int playableFishLv) const;

protected:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

private:
    void SetActive(bool on);
};

}  // namespace Gulpa
