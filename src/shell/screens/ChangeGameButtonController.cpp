/*
 * Decides once, at creation, whether the button shows, and passes clicks on to GameMergeManager;
 * an unlock after that is not noticed by this button.
 */
#include "shell/screens/ChangeGameButtonController.h"

#include "engine/content/Schema.h"
#include "shell/GameMergeManager.h"

void ChangeGameButtonController::Describe(engine::Schema<ChangeGameButtonController>& schema) {
    ENGINE_HANDLERS(schema, ChangeGame);
}

void ChangeGameButtonController::OnCreate() {
    const bool isOpen = GameMergeManager::GetGameNameValue() >= GameMergeManager::secondGameJustUnlocked;
    object().SetActive(GameMergeManager::INCLUDE_TANKO && isOpen);
}

void ChangeGameButtonController::ChangeGame(bool isChangeToTanko) { GameMergeManager::ChangeGame(isChangeToTanko); }
