// Loading, saving and the choice of art set.
#include "data/tanko/GameData.h"

#include "data/FileWait.h"
#include "data/NewerCopy.h"
#include "data/Repair.h"
#include "data/SharedState.h"
#include "data/tanko/GameManager.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/records/RecordFile.h"

namespace Tanko {
namespace {

constexpr const char* changeAssetKey = "ChangeAssetValue";

// The stored art-set choice.
constexpr int classicNotOffered = -3;
constexpr int classicReached = -1;
constexpr int newerChosen = 0;
constexpr int classicChosen = 1;

void UpdateArtSetChoice() {
    if (GameManager::isClassicVer || !SharedState::gameConfig) return;
    const int threshold = SharedState::gameConfig->changeAssetLv_Tanko;
    if (threshold == newerChosen || threshold == classicChosen) GameData::SetChangeAssetValue(threshold);
    const int stored = GameData::GetChangeAssetValue();
    if (GameData::playerData->unlockedPets + 1 < threshold) {
        if (stored > classicNotOffered) GameData::SetChangeAssetValue(classicNotOffered);
    } else if (stored < classicReached) {
        GameData::SetChangeAssetValue(classicReached);
    }
}

bool IsSignedIn() { return GameData::FBDatabaseCtr && GameData::FBDatabaseCtr->isSignedIn(); }

/// A record that was put into the hub directly must not be left out of the saves.
TankoData& LiveBundle() {
    MakeIfAbsent(SharedState::tankoData);
    TankoData& bundle = *SharedState::tankoData;
    if (GameData::playerData) bundle.playerData = GameData::playerData;
    if (GameData::pocketFishData) bundle.pocketFishData = GameData::pocketFishData;
    if (GameData::classicVerData) bundle.classicVerData = GameData::classicVerData;
    return bundle;
}

void StampAndSaveLocally(GameData::Written written) {
    TankoData& bundle = LiveBundle();
    bundle.lastModified = NextStamp(bundle);
    GameData::SaveTankoData_Local(std::move(written));
}

/// Tells the scene that asked, if it is still there; a failure that it no longer hears waits for the next dialog.
void Tell(int scene, void (*report)(bool), bool isSuccess) {
    if (scene == engine::Scenes::count()) return report(isSuccess);
    if (!isSuccess) GameManager::lateSaveFailure.Raise();
}

/// Writes the file, and then either the cloud, whose answer comes later, or the result.
void SaveLocallyFirst(GameData::Written written, void (*report)(bool), void (*saveToCloud)(int scene)) {
    const int scene = engine::Scenes::count();
    // Only a screen that still waits hears it, as the file may yet be written.
    const auto overdue = [written, report, scene] {
        if (written) written(false);
        if (scene == engine::Scenes::count()) report(false);
    };
    StampAndSaveLocally(AnswerInTime(
        [written = std::move(written), report, saveToCloud, scene](bool isWritten) {
            if (written) written(isWritten);
            if (IsSignedIn() && platform::Device::IsOnline()) {
                if (isWritten) return saveToCloud(scene);
                GameData::FBDatabaseCtr->SaveFirebaseInsteadOfFile(true);
            }
            Tell(scene, report, isWritten && !IsSignedIn());
        },
        overdue));
}

}  // namespace

void GameData::UseBundle(std::shared_ptr<TankoData> bundle) {
    MakeIfAbsent(bundle->playerData);
    MakeIfAbsent(bundle->pocketFishData);
    MakeIfAbsent(bundle->classicVerData);
    playerData = bundle->playerData;
    pocketFishData = bundle->pocketFishData;
    classicVerData = bundle->classicVerData;
    SharedState::tankoData = std::move(bundle);
}

void GameData::LoadPlayerData_Local() {
    std::vector<std::string> leftOut;
    const auto stored = platform::LoadRecordLeniently<TankoData>(localFilePath, leftOut);
    if (!stored) return;
    constexpr std::string_view name = "Tanko's progress in the save file";
    RepairAsRead(*stored, name, !leftOut.empty());
    if (TakesThePlaceOf(*stored, LiveBundle(), name)) UseBundle(stored);
    ModifyPlayerDataChanges();
}

void GameData::LoadPlayerData() {
    UseBundle(std::make_shared<TankoData>());
    // Without this, the next save would put blank progress in the place of the file's.
    LoadPlayerData_Local();
    ModifyPlayerDataChanges();
    if (IsSignedIn()) {
        FBDatabaseCtr->LoadFirebasePlayerData();
    } else {
        GameManager::LoadPlayerDataResult(false, "Failed to Sign into Play Games Services.");
    }
}

void GameData::ModifyPlayerDataChanges() {
    LiveBundle();
    UseBundle(SharedState::tankoData);
    playerData->Repair();
    pocketFishData->Repair();
    classicVerData->Repair();
    UpdateArtSetChoice();
}

void GameData::SavePlayerData(Written written) {
    SaveLocallyFirst(std::move(written), GameManager::SavePlayerDataResult,
                     [](int scene) { FBDatabaseCtr->SaveFirebasePlayerData(true, scene); });
}

void GameData::SavePocketFishData(Written written) {
    SaveLocallyFirst(std::move(written), GameManager::SavePocketFishDataResult,
                     [](int scene) { FBDatabaseCtr->SaveFirebasePocketFishData(scene); });
}

void GameData::SaveClassicVerData(Written written) {
    const int scene = engine::Scenes::count();
    const auto overdue = [written] {
        if (written) written(false);
    };
    StampAndSaveLocally(AnswerInTime(
        [written = std::move(written), scene](bool isWritten) {
            if (written) written(isWritten);
            if (!isWritten && scene != engine::Scenes::count()) GameManager::lateSaveFailure.Raise();
            if (!IsSignedIn()) return;
            // The cloud's success would clear the failure that waits for a dialog, though the file still lacks the
            // save.
            if (!isWritten) return FBDatabaseCtr->SaveFirebaseInsteadOfFile(true);
            FBDatabaseCtr->SaveFirebaseClassicVerData(scene);
        },
        overdue));
}

void GameData::SaveTankoData_Local(Written written) {
    platform::SaveRecordLater(localFilePath, LiveBundle(), std::move(written));
}

void GameData::DeleteTankoData_Local() { platform::Files::Delete(localFilePath); }

void GameData::SetChangeAssetValue(int value) {
    if (!GameManager::isClassicVer) platform::Settings::SetInt(changeAssetKey, value);
}

int GameData::GetChangeAssetValue() { return platform::Settings::GetInt(changeAssetKey, classicNotOffered); }

bool GameData::IsClassicAsset() {
    return GameManager::isClassicVer || GetChangeAssetValue() == classicChosen ||
           GetChangeAssetValue() == classicReached;
}

}  // namespace Tanko
