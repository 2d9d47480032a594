/*
 * Holds the live save and moves it between memory, the local file and the cloud. A record becomes
 * live through `UsePlayerData`, which also points the current mode's progress and level at it. A
 * save is stamped, written to the file and then, for a signed-in player who is online, handed to
 * the cloud. Results reach the screens through `GameManager`, and the count of scenes tells
 * whether the one that asked is still there.
 */
#include "data/gulpa/GameData.h"

#include "data/FileWait.h"
#include "data/NewerCopy.h"
#include "data/Repair.h"
#include "data/gulpa/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "platform/records/RecordFile.h"

namespace Gulpa {
namespace {

bool IsSignedIn() { return GameData::FBDatabaseCtr && GameData::FBDatabaseCtr->isSignedIn(); }

void NoteLocalDataIsAhead() {
    if (TestingController::instance) TestingController::instance->testingData->localPlayerData = true;
}

}  // namespace

// The order matters: a null record is replaced and repaired first, as selecting the mode reads the
// progress inside it. Skipping that last step would leave `currentModeProgress` on the former
// record.
void GameData::UsePlayerData(std::shared_ptr<PlayerData> data) {
    playerData = std::move(data);
    ModifyPlayerDataChanges();
    ChangeGameplayMode(GameManager::currentMode);
}

void GameData::NewPlayerData() { UsePlayerData(std::make_shared<PlayerData>()); }

void GameData::LoadPlayerData() {
    // A blank record goes live first, so there is one to work with whether or not the cloud
    // delivers.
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
    // The repair comes before the comparison, which reads the marks that it sets.
    RepairAsRead(*stored, name, !leftOut.empty());
    if (playerData && !TakesThePlaceOf(*stored, *playerData, name)) return;
    UsePlayerData(stored);
    NoteLocalDataIsAhead();
}

void GameData::ModifyPlayerDataChanges() {
    MakeIfAbsent(playerData);
    playerData->Repair();
}

void GameData::SavePlayerData(std::function<void(bool)> written) {
    // The stamp is set before the write, so that the file carries it.
    playerData->lastModified = NextStamp(*playerData);
    const int scene = engine::Scenes::count();
    // Only a screen that still waits hears it, as the file may yet be written.
    const auto overdue = [written, scene] {
        if (written) written(false);
        if (scene == engine::Scenes::count()) GameManager::SavePlayerDataResult(false);
    };
    // `overdue` took its own copy of `written` above, before the move here could empty it.
    SavePlayerData_Local(AnswerInTime(
        [written = std::move(written), scene](bool isWritten) {
            if (written) written(isWritten);
            if (IsSignedIn() && platform::Device::IsOnline()) {
                // From here the cloud gives the answer, so nothing is reported yet.
                if (isWritten) return FBDatabaseCtr->SaveFirebasePlayerData(false, scene);
                FBDatabaseCtr->SaveFirebaseInsteadOfFile(false);
            }
            // A signed-in player gets here only when offline or when the file failed, and both
            // count as failure: a written file alone is a success only for a player who is not
            // signed in.
            const bool isSuccess = isWritten && !IsSignedIn();
            // A failure that the scene which asked no longer hears waits for the next dialog.
            if (scene == engine::Scenes::count()) {
                GameManager::SavePlayerDataResult(isSuccess);
            } else if (!isSuccess) {
                GameManager::lateSaveFailure.Raise();
            }
        },
        overdue));
}

void GameData::SavePlayerData_Local(std::function<void(bool)> written) {
    NoteLocalDataIsAhead();
    platform::SaveRecordLater(localFilePath, *playerData, std::move(written));
}

void GameData::DeletePlayerData_Local() { platform::Files::Delete(localFilePath); }

void GameData::ChangeGameplayMode(GameplayMode mode) {
    GameManager::currentMode = mode;
    // This shares the progress with the record, so changes made through it are part of the next
    // save.
    currentModeProgress = playerData->newGameMode;
    GameManager::currentLevel = currentModeProgress->currentLevel;
}

void GameData::LoadLevelData() { levelData = std::make_shared<LevelData>(GameManager::currentLevel); }

void GameData::GoToLevel(int level) {
    GameManager::currentLevel = level;
    currentModeProgress->currentLevel = level;
    // Only ever raises the mark: with 12 unlocked, going to level 5 leaves 12, and going to 13
    // makes it 13. Nothing is written to the file here.
    AtLeast(currentModeProgress->unlockedLevel, level);
}

bool GameData::UpdateFirebaseWaitingTime() {
    currentFirebaseWaitingTime -= engine::Time::realDelta();
    // The time keeps falling below zero, so the answer stays true until `SetFirebaseWaitingTime`
    // sets a new wait.
    return currentFirebaseWaitingTime <= 0;
}

}  // namespace Gulpa
