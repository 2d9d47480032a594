#pragma once

#include "gulpa/creatures/AbilityController.h"
#include "gulpa/stage/AutoFollowGameObject.h"

namespace Gulpa {

/// Absorbs a mine's blast or an oyster's bite. At the top level it absorbs two, and has no time limit.
class ShieldAbilityController : public AbilityController {
public:
    /// Its first three children are the layers; the first of them is the top level's extra one.
    engine::Ref<AutoFollowGameObject> sparkleEffects;
    engine::Sound shieldClip, shieldBreakClip;
    int shieldDurability = 0;  ///< Hits that it can still take.

    static void Describe(engine::Schema<ShieldAbilityController>& schema);

    void Init(engine::Ref<AbilityManager> manager) override;
    bool StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) override;
    void UpdateAbility() override;
    void EndAbility() override;
    /// Whether it took the hit.
    bool UseShield();

private:
    engine::Object& layer(int index) const { return sparkleEffects->object().Child(index); }
    void HideLayers();
};

}  // namespace Gulpa
