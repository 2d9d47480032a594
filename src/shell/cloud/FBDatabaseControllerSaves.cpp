// The saves.
#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "platform/cloud/Cloud.h"
#include "platform/records/Archive.h"
#include "shell/GameMergeManager.h"
#include "shell/cloud/FBDatabaseController.h"

// Shared by the answer's callback and, for a Tanko save, by the timer that may report first.
// `told` and `answered` are separate because the screen can be told before the cloud has answered.
// `scene` holds the scene count the caller passed in with the save.
struct FBDatabaseController::SaveWait {
    std::function<void(bool)> report;
    LateSaveFailure& late;
    int scene;
    bool told = false;
    bool answered = false;
};

namespace {

void Report(const platform::CloudAnswer& answer, const std::function<void(bool)>& done) {
    if (!answer.ok()) engine::Log::Warning("The cloud save failed: " + answer.text);
    done(answer.ok());
}

}  // namespace

void FBDatabaseController::SaveFirebasePlayerData(bool isTanko, int scene) {
    isTanko ? SaveTankoData(Tanko::GameManager::SavePlayerDataResult, scene) : SaveGulpaPlayerData(scene);
}

void FBDatabaseController::SaveFirebasePocketFishData(int scene) {
    SaveTankoData(Tanko::GameManager::SavePocketFishDataResult, scene);
}

// The report does nothing, so a failure answered in time in the same scene is only logged. One
// that comes after the wait or in a later scene is still raised through `late`.
void FBDatabaseController::SaveFirebaseClassicVerData(int scene) {
    SaveTankoData([](bool) {}, scene);
}

// Its failure is only logged, and its success clears no failure that waits for a dialog: the file still lacks it.
void FBDatabaseController::SaveFirebaseInsteadOfFile(bool isTanko) {
    const auto ignored = [](bool) {};
    if (isTanko)
        return Write("/tankoData", platform::Serialize(*GameMergeManager::tankoData, platform::Form::Plain), ignored);
    Write("/playerData", platform::Serialize(*Gulpa::GameData::playerData, platform::Form::Plain), ignored);
}

void FBDatabaseController::SaveFirebasePlayerNation(const std::string& nation) {
    Gulpa::GameData::playerNation = Tanko::GameData::playerNation = nation;
    // Without a node, which the first load or save sets, the nation stays in memory only.
    if (userDatabaseRef.empty()) return;
    platform::Document value;
    value.Writer(platform::Form::Plain).Transfer(Gulpa::GameData::playerNation);
    WithUser([this, json = value.ToText(false)](const Answer& signedIn) {
        if (signedIn.ok()) platform::cloud().Write(UserNode() + "/nation", json, [](const Answer&) {});
    });
}

void FBDatabaseController::SaveGulpaPlayerData(int scene) {
    const SaveListener listener =
        ListenInScene(scene, Gulpa::GameManager::SavePlayerDataResult, Gulpa::GameManager::lateSaveFailure);
    // The listener lives as long as this callback. The controller may not, so `self` is checked
    // before use; the testing flag is cleared either way.
    const auto done = [self = engine::Ref<FBDatabaseController>(this), listener](bool isSuccess) {
        const auto testing = Gulpa::TestingController::instance;
        if (isSuccess && testing) testing->testingData->localPlayerData = false;
        if (self) self->Tell(*listener, isSuccess);
    };
    Write("/playerData", platform::Serialize(*Gulpa::GameData::playerData, platform::Form::Plain), done);
}

void FBDatabaseController::SaveTankoData(std::function<void(bool)> report, int scene) {
    const SaveListener listener = ListenInScene(scene, std::move(report), Tanko::GameManager::lateSaveFailure);
    Write("/tankoData", platform::Serialize(*GameMergeManager::tankoData, platform::Form::Plain),
          [self = engine::Ref<FBDatabaseController>(this), listener](bool isSuccess) {
              if (self) self->Tell(*listener, isSuccess);
          });
    // Timer and answer compete, and whichever comes first sets `told`. An answer within the wait
    // reports its real result. After the wait the screen has already been told of success, and a
    // failure goes to `late`.
    Start(GoOnWithoutAnswer(listener));
}

// `json` is built by the caller, so it holds the progress as it was at the call, even when a
// sign-in delays the write. UserNode() is asked for only inside the callback, because that sign-in
// may bring another account. `done` is reached both by a failed sign-in and by the write's answer.
void FBDatabaseController::Write(const std::string& part, std::string json, std::function<void(bool)> done) {
    WithUser([this, part, json = std::move(json), done = std::move(done)](const Answer& signedIn) {
        if (!signedIn.ok()) return Report(signedIn, done);
        platform::cloud().Write(UserNode() + part, json,
                                [self = engine::Ref<FBDatabaseController>(this), done](const Answer& answer) {
                                    if (self) self->NoteFailure(answer);
                                    Report(answer, done);
                                });
    });
}

/// A later scene would take the result for that of a save of its own.
FBDatabaseController::SaveListener FBDatabaseController::ListenInScene(int scene, std::function<void(bool)> report,
                                                                       LateSaveFailure& late) {
    // Noted before the write starts, since Tell makes the matching Answered() call, once per
    // listener.
    late.Sent();
    return std::make_shared<SaveWait>(SaveWait{.report = std::move(report), .late = late, .scene = scene});
}

// The cloud keeps a record's writes in order, so the last answer tells whether it holds the last save.
void FBDatabaseController::Tell(SaveWait& listener, bool isSuccess) const {
    if (!std::exchange(listener.answered, true)) listener.late.Answered();
    if (isSuccess) listener.late.Clear();
    // `told` is set even when the scene no longer matches. A save made at count 7 whose failure
    // arrives at count 8 skips the report and is raised below. A failure the screen did hear of
    // returns here, so it is not shown a second time.
    if (!std::exchange(listener.told, true) && listener.scene == engine::Scenes::count())
        return listener.report(isSuccess);
    if (!isSuccess) listener.late.Raise();
}

/// The local file is written by now, so a slow cloud need not hold the player up; its failure is still shown when it
/// comes.
engine::Routine FBDatabaseController::GoOnWithoutAnswer(SaveListener listener) {
    // The listener is a by-value parameter, so the routine's frame keeps it alive across this
    // wait.
    co_await engine::RealSeconds(Gulpa::GameData::firebaseWaitingTime);
    if (!std::exchange(listener->told, true) && listener->scene == engine::Scenes::count()) listener->report(true);
}
