#pragma once

#include <vector>

#include "gulpa/creatures/AbilityController.h"

namespace Gulpa {

class SuckAreaController;

/// Pulls fish, star bubbles and mines to the fish's mouth.
class SuckAbilityController : public AbilityController {
public:
    engine::Sound suckClip;
    std::vector<engine::Ref<SuckAreaController>> suckAreaList;  ///< For levels 1 to 3, 4 and 5, and 6.
    engine::Ref<SuckAreaController> suckAreaController;         ///< The one in use.

    static void Describe(engine::Schema<SuckAbilityController>& schema);

    bool StartAbility(float abilityDuration, const ParameterRows& abilityParameter, int level) override;
    void UpdateAbility() override;
    void EndAbility() override;
};

}  // namespace Gulpa
