#pragma once

#include "gulpa/creatures/AbilityController.h"

namespace Gulpa {

/// Absorbs a mine's blast or an oyster's bite.
class ShieldAbilityController : public AbilityController {
public:
    bool UseShield() { return false; }
};

}  // namespace Gulpa
