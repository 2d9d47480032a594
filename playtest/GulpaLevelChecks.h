#pragma once

#include <string>
#include <vector>

#include "data/gulpa/LevelData.h"

namespace playtest {

/// Every reason why the level might never end, or end too soon.
std::vector<std::string> FlawsOf(const Gulpa::LevelData& level);

}  // namespace playtest
