// Loading, saving and the choice of art set.
#include "data/tanko/GameData.h"

#include "data/NewerCopy.h"
#include "data/Repair.h"
#include "data/SharedState.h"
#include "data/tanko/GameManager.h"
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

bool StampAndSaveLocally() {
    TankoData& bundle = LiveBundle();
    bundle.lastModified = platform::Clock::StampAfter(bundle.lastModified);
    return GameData::SaveTankoData_Local();
}

/// Writes the file, and then either the cloud, whose answer comes later, or the result at once.
bool SaveLocallyFirst(void (*report)(bool), void (*saveToCloud)()) {
    const bool written = StampAndSaveLocally();
    if (written && IsSignedIn() && platform::Device::IsOnline()) {
        saveToCloud();
    } else {
        report(written && !IsSignedIn());
    }
    return written;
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
    if (IsNewerCopy(*stored, LiveBundle(), name)) UseBundle(stored);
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

bool GameData::SavePlayerData() {
    return SaveLocallyFirst(GameManager::SavePlayerDataResult, [] { FBDatabaseCtr->SaveFirebasePlayerData(true); });
}

bool GameData::SavePocketFishData() {
    return SaveLocallyFirst(GameManager::SavePocketFishDataResult, [] { FBDatabaseCtr->SaveFirebasePocketFishData(); });
}

bool GameData::SaveClassicVerData() {
    const bool written = StampAndSaveLocally();
    if (IsSignedIn()) FBDatabaseCtr->SaveFirebaseClassicVerData();
    return written;
}

bool GameData::SaveTankoData_Local() { return platform::SaveRecord(localFilePath, LiveBundle()); }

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
