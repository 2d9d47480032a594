// The saves.
#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/cloud/Cloud.h"
#include "platform/records/Archive.h"
#include "shell/GameMergeManager.h"
#include "shell/cloud/FBDatabaseController.h"

namespace {

void TellOnce(std::function<void(bool)>& listener, bool isSuccess) {
    if (listener) std::exchange(listener, nullptr)(isSuccess);
}

template <class Record>
void Write(const std::string& node, const Record& record, std::function<void(bool)> done) {
    const std::string json = platform::Serialize(record, platform::Form::Plain);
    platform::cloud().Write(node, json, [done](const platform::CloudAnswer& answer) {
        if (!answer.ok()) engine::Log::Warning("The cloud save failed: " + answer.text);
        done(answer.ok());
    });
}

}  // namespace

void FBDatabaseController::SaveFirebasePlayerData(bool isTanko) {
    isTanko ? SaveTankoData(Tanko::GameManager::SavePlayerDataResult) : SaveGulpaPlayerData();
}

void FBDatabaseController::SaveFirebasePocketFishData() { SaveTankoData(Tanko::GameManager::SavePocketFishDataResult); }

void FBDatabaseController::SaveFirebaseClassicVerData() {
    SaveTankoData([](bool) {});
}

void FBDatabaseController::SaveFirebasePlayerNation(const std::string& nation) {
    Gulpa::GameData::playerNation = Tanko::GameData::playerNation = nation;
    if (userDatabaseRef.empty()) return;
    platform::Document value;
    value.Writer(platform::Form::Plain).Transfer(Gulpa::GameData::playerNation);
    platform::cloud().Write(userDatabaseRef + "/nation", value.ToText(false), [](const Answer&) {});
}

void FBDatabaseController::SaveGulpaPlayerData() {
    const SaveListener listener = ListenInThisScene(Gulpa::GameManager::SavePlayerDataResult);
    Write(UserNode() + "/playerData", *Gulpa::GameData::playerData, [listener](bool isSuccess) {
        const auto testing = Gulpa::TestingController::instance;
        if (isSuccess && testing) testing->testingData->localPlayerData = false;
        TellOnce(*listener, isSuccess);
    });
}

void FBDatabaseController::SaveTankoData(std::function<void(bool)> report) {
    const SaveListener listener = ListenInThisScene(std::move(report));
    Write(UserNode() + "/tankoData", *GameMergeManager::tankoData,
          [listener](bool isSuccess) { TellOnce(*listener, isSuccess); });
    Start(GoOnWithoutAnswer(listener));
}

/// A later scene would take the result for that of a save of its own.
FBDatabaseController::SaveListener FBDatabaseController::ListenInThisScene(std::function<void(bool)> report) {
    return std::make_shared<std::function<void(bool)>>(
        [self = engine::Ref<FBDatabaseController>(this), scene = sceneCount_, report](bool isSuccess) {
            if (self && self->sceneCount_ == scene) report(isSuccess);
        });
}

/// The local file is written by now, so a slow cloud need not hold the player up.
engine::Routine FBDatabaseController::GoOnWithoutAnswer(SaveListener listener) {
    co_await engine::RealSeconds(Gulpa::GameData::firebaseWaitingTime);
    TellOnce(*listener, true);
}
