#pragma once

#include <limits>

#include "gulpa/stage/Services.h"

namespace Gulpa {

/// The level of a threat that every fish flees, and of a creature that only the strongest flash stuns.
inline constexpr int highestLevel = std::numeric_limits<int>::max();

/// What `pick` takes from the level's rules for that stage.
template <class Pick>
auto RulesFor(StageMode mode, Pick pick) {
    if (mode == StageMode::BonusStage) return pick(Level().bonusStageData);
    return mode == StageMode::BossStage ? pick(Level().bossStageData) : pick(Level());
}

/// Whether the boss stage of that level is being played; some are made easier in code.
bool InChallenge(int level);

}  // namespace Gulpa
