/*
 * Gives short access to the stage, level, templates and sound, each reached through a static
 * elsewhere.
 */
#include "gulpa/stage/Services.h"

#include <stdexcept>

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

GameplayController& Stage() { return *GameplayController::Instance; }

LevelData& Level() {
    if (!GameData::levelData) throw std::logic_error("No level is loaded");
    return *GameData::levelData;
}

PrefabManager& Prefabs() {
    if (!GameManager::prefabManager) {
        // The new store registers itself in OnCreate, which must have run before the return below
        // reads the pointer.
        engine::Instantiate(engine::Template::Load("_Gulpa/Templates/PrefabManager")).KeepAcrossScenes();
    }
    return *GameManager::prefabManager;
}

void PlaySound(engine::Sound clip) { GameManager::audioManager->PlaySound(clip); }

}  // namespace Gulpa
