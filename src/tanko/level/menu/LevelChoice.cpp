/*
 * Turns the player's place in a mode into captions and open or locked buttons, and a press on such
 * a button into a started level. ModeProgress reads one mode's fields from the player data, for
 * the tank buttons here and for the main menu. Tank buttons leave the start of a level to the
 * menu, while the level picker's buttons set mode, tank and level themselves and go to LevelFlow.
 */
#include "tanko/level/menu/LevelChoice.h"

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tanko/level/LevelFlow.h"
#include "tanko/level/menu/MainMenuController.h"
#include "tanko/level/menu/SaveErrorPanel.h"

namespace Tanko {
namespace {

// Looks the menu up by its object's name at each call, so this works only in a scene that has that
// object.
MainMenuController& Menu() { return *engine::Scenes::Find("GameMenuController")->Get<MainMenuController>(); }

}  // namespace

std::optional<ModeProgress> ModeProgress::Of(GamePlayMode mode) {
    const PlayerData& player = *GameData::playerData;
    switch (mode) {
        case GamePlayMode::Adventure: return {{mode, player.currentTank, player.currentLevel, player.unlockedTank}};
        case GamePlayMode::Random:
            return {
                {mode, player.currentTank_RandomMode, player.currentLevel_RandomMode, player.unlockedTank_RandomMode}};
        case GamePlayMode::Collect:
            return {{mode, player.currentTank_CollectMode, player.currentLevel_CollectMode,
                     player.unlockedTank_CollectMode}};
        default: return std::nullopt;
    }
}

std::string ModeProgress::Caption(const std::string& prefix) const {
    // The bonus stage is tested first, and neither it nor the boss takes the prefix. With the
    // prefix "Stage ", an ordinary tank 2, level 3 gives "Stage 2-3".
    if (level == GameData::maxLevel) return "Bonus stage " + std::to_string(tank);
    if (GameData::IsBossLevel(mode, tank, level)) return "Final boss";
    return prefix + std::to_string(tank) + "-" + std::to_string(level);
}

void ButtonSelectTank::Describe(Schema<ButtonSelectTank>& schema) {
    ENGINE_FIELDS(schema, tank, mode);
    ENGINE_OPTIONAL(schema, lockMark);
    ENGINE_HANDLERS(schema, _ConfirmSelectTank, _PlayButton);
}

void ButtonSelectTank::OnEnable() {
    const auto progress = ModeProgress::Of(mode);
    if (tank == inert || !progress) return;
    // Tank 1 and the continue button, 0, are open whatever has been unlocked. An unlockedTank
    // above maxTank counts as maxTank.
    const bool isOpen = tank <= 1 || tank <= std::min(progress->unlockedTank, GameData::maxTank);
    Get<engine::Button>()->interactable = isOpen;
    if (lockMark) lockMark->SetActive(!isOpen);
    if (tank == continueMode) object().Child(0).Get<engine::Text>()->text = progress->Caption("Continue ");
}

void ButtonSelectTank::_ConfirmSelectTank() {
    // Starting a tank anew puts the player at its level 1, so no confirmation is needed for one
    // who is there already.
    const bool losesNothing = tank == GameManager::currentTank && GameManager::currentLevel == 1;
    if (losesNothing) {
        Menu()._PlayButton();
    } else {
        Menu()._ShowConfirmSelectTankPanel(tank);
    }
}

void ButtonSelectTank::_PlayButton() {
    if (tank <= continueMode) return Menu()._PlayButton();
    GameData::ChangeCurrentTankLevel(tank, 1);
    // The level starts once the file is written or the error dialog is closed. The step captures
    // nothing and finds the menu again, so it doesn't depend on this button.
    Menu().internetErrorPanel->SaveThen(GameData::SavePlayerData, [] { Menu()._PlayButton(); });
}

void ButtonSelectLevel::Describe(Schema<ButtonSelectLevel>& schema) {
    ENGINE_FIELDS(schema, tank, level, mode);
    ENGINE_HANDLERS(schema, _PlayButton);
}

void ButtonSelectLevel::_PlayButton() {
    if (tank == back) return GameManager::LoadScene(SceneName::MainMenu);
    // ChangeCurrentTankLevel takes no mode, so the mode has to be set before it.
    GameData::ChangeGameplayMode(mode);
    GameData::ChangeCurrentTankLevel(tank, level);
    GameData::SavePlayerData();
    const bool hasTanks =
        mode == GamePlayMode::Adventure || mode == GamePlayMode::Random || mode == GamePlayMode::Collect;
    if (hasTanks || LevelFlow::IsBonusRound() || LevelFlow::PetsNeedChoosing()) return LevelFlow::StartCurrentLevel();
    // Time and the pocket tank have no tank scene to open from here.
    LevelFlow::SetHatching(false);
    LevelFlow::SelectAllPets();
}

void SelectLevelSceneController::Describe(Schema<SelectLevelSceneController>& schema) {
    ENGINE_FIELDS(schema, panels);
    ENGINE_HANDLERS(schema, _ShowPanel);
}

void SelectLevelSceneController::_ShowPanel(int index) {
    // An index out of range makes `at` throw before a panel has been switched.
    for (const auto& panel : panels) panel->SetActive(panel == panels.at(index));
}

}  // namespace Tanko
