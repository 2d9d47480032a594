#include "shell/GameMergeManager.h"

#include "data/Singleton.h"
#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "platform/Settings.h"
#include "platform/records/RecordFile.h"
#include "shell/cloud/FBDatabaseController.h"

namespace {

int ProgressInFirstGame() {
    if (SharedState::gameConfig->gameOrder != GameConfig::tankoFirst) {
        return Gulpa::GameData::playerData->newGameMode->unlockedLevel;
    }
    // A win opens the second game by the level index, which runs ahead of the pets.
    return std::max(Tanko::GameData::playerData->unlockedPets + 1,
                    Tanko::GameData::GetUnlockedLevelIndex(Tanko::GamePlayMode::Adventure));
}

}  // namespace

void GameMergeManager::MakeInstance() { BecomeInstance(instance, *this); }

void GameMergeManager::InitFBDatabaseCtr(FBDatabaseController& controller) {
    FBDatabaseCtr = controller;
    if (!Gulpa::GameData::FBDatabaseCtr) Gulpa::GameData::FBDatabaseCtr = &controller;
    if (!Tanko::GameData::FBDatabaseCtr) Tanko::GameData::FBDatabaseCtr = &controller;
}

int GameMergeManager::GetGameNameValue() {
    return INCLUDE_TANKO ? platform::Settings::GetInt(playerPrefsVal_gameName, secondGameLocked) : gulpaChosen;
}

void GameMergeManager::SetGameNameValue(int newValue) { platform::Settings::SetInt(playerPrefsVal_gameName, newValue); }

void GameMergeManager::InitGameNameValue() {
    const int stored = GetGameNameValue();
    if (ProgressInFirstGame() < gameConfig->unlockGameLv) {
        if (stored > secondGameLocked) SetGameNameValue(secondGameLocked);
    } else if (stored < 0) {
        SetGameNameValue(gameConfig->unlockGameLv > 1 ? secondGameJustUnlocked : gameConfig->gameOrder);
    }
}

void GameMergeManager::SetCurrentGame() {
    const int stored = GetGameNameValue();
    isTanko = stored < 0 ? gameConfig->gameOrder == GameConfig::tankoFirst : stored == tankoChosen;
}

bool GameMergeManager::ShowUnlockPanel(const engine::Template& unlockPanel, engine::Ref<engine::Object> parent) {
    if (GetGameNameValue() != secondGameJustUnlocked) return false;
    engine::Instantiate(unlockPanel, parent).SetActive(true);
    return true;
}

void GameMergeManager::ChangeGame(bool isChangeToTanko) {
    if (!INCLUDE_TANKO) return;
    isTanko = isChangeToTanko;
    SetGameNameValue(isTanko ? tankoChosen : gulpaChosen);
    StopAllBackgroundMusic();
    if (isTanko) {
        Tanko::GameManager::LoadScene(Tanko::SceneName::MainMenu);
    } else {
        Gulpa::GameManager::LoadScene(Gulpa::SceneName::MainMenu);
    }
}

void GameMergeManager::StopAllBackgroundMusic() {
    Tanko::GameManager::PlayMusic({});
    Gulpa::GameManager::audioManager->PlayBackgroundMusic({});
}

void GameMergeManager::DestroyOldFile() {
    platform::Files::Delete("/PlayerData.gd");
    platform::Files::Delete("/Config.gd");
}

void GameMergeManager::UseFreshData() {
    Gulpa::GameData::NewPlayerData();
    Tanko::GameData::UseBundle(std::make_shared<TankoData>());
}

void GameMergeManager::LoadPlayerData() {
    UseFreshData();
    if (FBDatabaseCtr->isSignedIn()) return FBDatabaseCtr->LoadFirebasePlayerData();
    Gulpa::GameManager::LoadPlayerDataResult(false, "Failed to load data.");
    RepairPlayerData();
}

void GameMergeManager::LoadPlayerData_Local() {
    Gulpa::GameData::LoadPlayerData_Local();
    Tanko::GameData::LoadPlayerData_Local();
}

void GameMergeManager::RepairPlayerData() {
    Gulpa::GameData::ModifyPlayerDataChanges();
    Tanko::GameData::ModifyPlayerDataChanges();
}

void GameMergeManager::SignOutFirebase() {
    Gulpa::GameData::playerName.clear();
    Gulpa::GameData::playerData.reset();
    Tanko::GameData::playerName.clear();
    Tanko::GameData::playerData.reset();
}

std::shared_ptr<GameConfig> GameMergeManager::LoadConfigData_Local() {
    auto config = platform::LoadRecord<GameConfig>(configFilePath);
    if (config) config->ClearNotificationList();
    return config;
}

void GameMergeManager::SaveConfigData_Local(const GameConfig& data) {
    platform::SaveRecordLater(configFilePath, data, {});
}

void GameMergeManager::DeleteConfigData_Local() { platform::Files::Delete(configFilePath); }
