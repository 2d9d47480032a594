/*
 * Compares the stage mode and the current level, so another mode of that level gives false.
 */
#include "gulpa/creatures/StageRules.h"

#include "data/gulpa/GameManager.h"
#include "gulpa/stage/GameplayController.h"

namespace Gulpa {

bool InChallenge(int level) { return Stage().stageMode == StageMode::BossStage && GameManager::currentLevel == level; }

}  // namespace Gulpa
