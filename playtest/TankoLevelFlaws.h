#pragma once

#include <string>
#include <vector>

#include "data/tanko/LevelData.h"

namespace playtest {

/// Why a Tanko level could not be won, even by a player with endless money; empty when it can.
/// The answer holds for every order of a Random level's shuffled items.
std::vector<std::string> FlawsOf(const Tanko::LevelData& level, Tanko::GamePlayMode mode);

}  // namespace playtest
