#include "data/gulpa/GameData.h"

#include "data/NewerCopy.h"
#include "data/Repair.h"
#include "data/gulpa/GameManager.h"
#include "data/testing/TestingController.h"
#include "platform/Device.h"
#include "platform/records/RecordFile.h"

namespace Gulpa {
namespace {

bool IsSignedIn() { return GameData::FBDatabaseCtr && GameData::FBDatabaseCtr->isSignedIn(); }

void NoteLocalDataIsAhead() {
    if (TestingController::instance) TestingController::instance->testingData->localPlayerData = true;
}

}  // namespace

void GameData::UsePlayerData(std::shared_ptr<PlayerData> data) {
    playerData = std::move(data);
    ModifyPlayerDataChanges();
    ChangeGameplayMode(GameManager::currentMode);
}

void GameData::NewPlayerData() { UsePlayerData(std::make_shared<PlayerData>()); }

void GameData::LoadPlayerData() {
    NewPlayerData();
    if (IsSignedIn()) {
        FBDatabaseCtr->LoadFirebasePlayerData();
    } else {
        GameManager::LoadPlayerDataResult(false, "Failed to load data.");
    }
}

void GameData::LoadPlayerData_Local() {
    std::vector<std::string> leftOut;
    const auto stored = platform::LoadRecordLeniently<PlayerData>(localFilePath, leftOut);
    if (!stored) return;
    constexpr std::string_view name = "Gulpa's progress in the save file";
    RepairAsRead(*stored, name, !leftOut.empty());
    if (playerData && !IsNewerCopy(*stored, *playerData, name)) return;
    UsePlayerData(stored);
    NoteLocalDataIsAhead();
}

void GameData::ModifyPlayerDataChanges() {
    MakeIfAbsent(playerData);
    playerData->Repair();
}

bool GameData::SavePlayerData() {
    playerData->lastModified = platform::Clock::StampAfter(playerData->lastModified);
    const bool written = SavePlayerData_Local();
    if (written && IsSignedIn() && platform::Device::IsOnline()) {
        FBDatabaseCtr->SaveFirebasePlayerData(false);
    } else {
        GameManager::SavePlayerDataResult(written && !IsSignedIn());
    }
    return written;
}

bool GameData::SavePlayerData_Local() {
    NoteLocalDataIsAhead();
    return platform::SaveRecord(localFilePath, *playerData);
}

void GameData::DeletePlayerData_Local() { platform::Files::Delete(localFilePath); }

void GameData::ChangeGameplayMode(GameplayMode mode) {
    GameManager::currentMode = mode;
    currentModeProgress = playerData->newGameMode;
    GameManager::currentLevel = currentModeProgress->currentLevel;
}

void GameData::LoadLevelData() { levelData = std::make_shared<LevelData>(GameManager::currentLevel); }

void GameData::GoToLevel(int level) {
    GameManager::currentLevel = level;
    currentModeProgress->currentLevel = level;
    AtLeast(currentModeProgress->unlockedLevel, level);
}

bool GameData::UpdateFirebaseWaitingTime() {
    currentFirebaseWaitingTime -= engine::Time::realDelta();
    return currentFirebaseWaitingTime <= 0;
}

}  // namespace Gulpa
