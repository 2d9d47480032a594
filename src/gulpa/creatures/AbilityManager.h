#pragma once

#include "gulpa/stage/FishController.h"

namespace Gulpa {

class AbilityController;
class PlayableFishController;

/// Holds the eight abilities of one fish.
class AbilityManager : public engine::Component {
public:
    void Init(engine::Ref<PlayableFishController>) {}
    void UpdateAbility() {}
    bool IsActive(AbilityName) const { return false; }
    bool IsMaxLv(AbilityName) const { return false; }
    bool StartAbility(AbilityName, float, const ParameterRows&, int) { return false; }
    void EndAllAbility() {}
    void FuryFishGrowthUp() {}
    engine::Ref<AbilityController> GetAbilityController(AbilityName) const { return {}; }
};

}  // namespace Gulpa
