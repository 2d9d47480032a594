#pragma once

#include <string>

#include "data/gulpa/Enums.h"

// What the player is told about an ability.
namespace Gulpa {

std::string GetAbilityDescription(AbilityName ability);
/// Its figures at that level, one to a line.
std::string GetAbilityPowerInfo(AbilityName ability, int level);

}  // namespace Gulpa
