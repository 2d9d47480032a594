// Signing in, the configuration and the load.
#include "shell/cloud/FBDatabaseController.h"

#include <algorithm>
#include <array>

#include "data/Singleton.h"
#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Suspension.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/cloud/Cloud.h"
#include "platform/records/RecordFile.h"
#include "shell/GameMergeManager.h"
#include "shell/cloud/User.h"

namespace {

constexpr const char* loadFailed = "Failed to load data.";
constexpr const char* loaded = "Data's loaded successfully.";
constexpr const char* unreadableRecordFile = "/CloudRecord.json";

void Fail(const std::string& logLine, const std::string& message) {
    engine::Log::Error(logLine);
    Gulpa::GameManager::LoadPlayerDataResult(false, message);
}

/// A configuration taken earlier stays, but a failed read is reported all the same.
void ReceiveConfig(const platform::CloudAnswer& answer) {
    if (!answer.ok()) return Fail("Get ConfigGame failed: " + answer.text, loadFailed);
    try {
        auto config = std::make_shared<GameConfig>(GameConfig::FromCloudNode(answer.text));
        if (!GameMergeManager::gameConfig) GameMergeManager::gameConfig = std::move(config);
    } catch (const platform::RecordError& error) {
        engine::Log::Warning(std::string("The configuration is ignored: ") + error.what());
    }
}

/// The player's record, or null when it is unreadable. That then counts as no record, but is not written over at once,
/// as the answer may be what a network in the way made of a sound one; the next save replaces it. A value of the wrong
/// kind costs only itself: it is left at the game's default, and its game's part counts as having lost a value. In
/// either case the text is kept in the data folder, as that of an unreadable save file is.
std::shared_ptr<User> ReadUser(std::string_view text) {
    platform::Leniency leniency;
    try {
        auto user = platform::Deserialize<User>(text, platform::Form::Plain, &leniency);
        if (leniency.leftOut.empty()) return user;
        for (const std::string& value : leniency.leftOut) {
            engine::Log::Warning("A value in the player's record in the cloud is left out: " + value);
        }
        user->MarkLeftOut(leniency.leftOut);
        platform::Files::KeepAside(unreadableRecordFile, text,
                                   "The player's record in the cloud has values that could not be read");
        return user;
    } catch (const platform::RecordError& error) {
        platform::Files::KeepAside(unreadableRecordFile, text,
                                   std::string("The player's record in the cloud is unreadable: ") + error.what());
        return nullptr;
    }
}

/// While a level is played, or a scene loads that may be one, the data that it began with stays in use.
bool IsInPlay(std::string_view scene) {
    using TankoScene = Tanko::SceneName;
    using GulpaScene = Gulpa::SceneName;
    const std::array inPlay{engine::NameOf(TankoScene::GamePlay),    engine::NameOf(TankoScene::Gameplay_FinalBoss),
                            engine::NameOf(TankoScene::BonusRound),  engine::NameOf(TankoScene::PocketFish_Main),
                            engine::NameOf(TankoScene::Loading),     engine::NameOf(GulpaScene::GameplayScene),
                            engine::NameOf(GulpaScene::LoadingScene)};
    return std::ranges::any_of(inPlay, [&](std::string_view name) { return scene.find(name) != scene.npos; });
}

}  // namespace

void FBDatabaseController::OnCreate() {
    if (!BecomeInstance(GameMergeManager::FBDatabaseCtr, *this)) return;
    GameMergeManager::InitFBDatabaseCtr(*this);
    sceneLoaded_ = engine::Scenes::loaded().Subscribe([this](const std::string& scene) { SceneLoaded(scene); });
}

void FBDatabaseController::OnDestroy() {
    if (Gulpa::GameData::FBDatabaseCtr == this) Gulpa::GameData::FBDatabaseCtr = nullptr;
    if (Tanko::GameData::FBDatabaseCtr == this) Tanko::GameData::FBDatabaseCtr = nullptr;
}

platform::Cloud::Callback FBDatabaseController::InThisRun(std::function<void(const Answer&)> handler) {
    return [self = engine::Ref<FBDatabaseController>(this), run = run_, handler](const Answer& answer) {
        if (self && self->run_ == run) handler(answer);
    };
}

bool FBDatabaseController::isSignedIn() const {
    return hasAuth_ && (platform::cloud().currentUser() || accountDropped_);
}

void FBDatabaseController::NoteFailure(const Answer& answer) {
    // The cloud drops an account that it can no longer renew, before it answers.
    if (!answer.ok() && !userDatabaseRef.empty() && !platform::cloud().currentUser()) accountDropped_ = true;
}

void FBDatabaseController::StartInitializeFirebase() {
    platform::cloud().Initialize(InThisRun([this](const Answer& answer) {
        if (!answer.ok()) return Fail("The cloud is not available: " + answer.text, "Failed to connect to database.");
        _isInitialized = true;
    }));
}

void FBDatabaseController::SignInFirebase() {
    hasAuth_ = true;
    if (!_isInitialized || !GameMergeManager::signInAnonymous) return;
    platform::cloud().SignInAnonymously(InThisRun([](const Answer& answer) {
        if (answer.status == Answer::Status::Cancelled) Fail("The sign-in was cancelled", "Action was canceled.");
        if (answer.status == Answer::Status::Failed)
            Fail("The sign-in failed: " + answer.text, "Error: " + answer.text);
    }));
}

void FBDatabaseController::SignOutFirebase() {
    platform::cloud().SignOut();
    ForgetRequests();
    userDatabaseRef.clear();
    accountDropped_ = false;
    lateAnswer_.reset();
    GameMergeManager::SignOutFirebase();
}

void FBDatabaseController::GetConfigGame() {
    platform::cloud().Read(GameMergeManager::DEBUG_SETTING ? "ConfigGame_DEBUG" : "ConfigGame",
                           InThisRun(ReceiveConfig));
}

void FBDatabaseController::CheckVersion() {
    const GameConfig& config = *GameMergeManager::gameConfig;
    Tanko::GameManager::SetupUpdateGamePanel(config.checkVersion &&
                                             config.currentVersion != platform::Device::AppVersion());
}

void FBDatabaseController::GetUpdateUrl() { Tanko::GameManager::OpenUrl(GameMergeManager::gameConfig->storeUrl); }

void FBDatabaseController::GetNotifications() {
    Tanko::GameManager::LoadNotifications(GameMergeManager::gameConfig->notificationList);
}

std::string FBDatabaseController::UserNode() {
    userDatabaseRef = "users/" + platform::cloud().currentUser().value().id;
    return userDatabaseRef;
}

void FBDatabaseController::WithUser(std::function<void(const Answer&)> call) {
    if (platform::cloud().currentUser()) return call({});
    waitingForUser_.push_back(std::move(call));
    if (waitingForUser_.size() > 1) return;
    engine::Log::Warning("The cloud has dropped the account; signing in anew");
    platform::cloud().SignInAnonymously([self = engine::Ref<FBDatabaseController>(this)](const Answer& answer) {
        if (!self) return;
        const bool hasUser = answer.ok() && platform::cloud().currentUser();
        if (hasUser) self->accountDropped_ = false;
        if (!answer.ok()) engine::Log::Error("The sign-in failed: " + answer.text);
        for (const auto& call : std::exchange(self->waitingForUser_, {})) {
            call(hasUser ? answer : Answer::Failure(answer.ok() ? "not signed in" : answer.text));
        }
    });
}

void FBDatabaseController::LoadFirebasePlayerData() {
    ForgetRequests();
    isLoadAwaited_ = true;
    lateAnswer_.reset();
    WithUser(InThisRun([this](const Answer& signedIn) {
        if (!signedIn.ok()) return ReceivePlayerData(signedIn);
        platform::cloud().Read(UserNode(), InThisRun([this](const Answer& answer) { ReceivePlayerData(answer); }));
    }));
}

void FBDatabaseController::ReceivePlayerData(const Answer& answer) {
    if (!answer.ok()) {
        NoteFailure(answer);
        engine::Log::Error("LoadPlayerData failed: " + answer.text);
        if (isLoadAwaited_) Gulpa::GameManager::LoadPlayerDataResult(false, loadFailed);
        return;
    }
    if (!isSignedIn()) return;
    const std::string_view text = engine::Trim(answer.text);
    const bool isNewPlayer = text.empty() || text == "null";
    const std::shared_ptr<User> user = isNewPlayer ? nullptr : ReadUser(text);
    Gulpa::GameData::playerName = Tanko::GameData::playerName = platform::cloud().currentUser()->displayName;
    if (user && !user->nation.empty()) Gulpa::GameData::playerNation = Tanko::GameData::playerNation = user->nation;
    if (Gulpa::GameData::playerNation.empty()) Gulpa::GameManager::GetPlayerNation();
    if (isNewPlayer) writeNewUser();
    engine::Log::Info("Loaded " + userDatabaseRef);

    if (isLoadAwaited_) {
        if (user) user->MergeIntoHubs();
        Gulpa::GameManager::LoadPlayerDataResult(true, loaded);
        return;
    }
    lateAnswer_ = user ? user : std::make_shared<User>();
    Start(ShowLateAnswer());
}

engine::Routine FBDatabaseController::ShowLateAnswer() {
    while (engine::Time::suspended()) co_await engine::NextFrame();  // An ad is shown, and its reward may follow.
    const std::string& scene = engine::Scenes::current();
    if (!lateAnswer_ || IsInPlay(scene) || engine::Scenes::IsChanging()) co_return;  // The next scene takes it.
    // Built anew, a screen shows the progress that it reads as it starts. The start-up reads it later.
    const bool isStart = scene.find(engine::NameOf(Tanko::SceneName::StartScene)) != std::string::npos;
    if (ApplyLateAnswer() && !isStart) engine::Scenes::Load(scene);
}

bool FBDatabaseController::ApplyLateAnswer() {
    const bool changed = std::exchange(lateAnswer_, nullptr)->MergeIntoHubs();
    Tanko::GameData::ChangeGameplayMode(Tanko::GameManager::gameplayMode);
    // The newer progress may open the second game, as it would have at the start.
    if (GameMergeManager::gameConfig) GameMergeManager::InitGameNameValue();
    Gulpa::GameManager::LoadPlayerDataResult(true, loaded);
    return changed;
}

void FBDatabaseController::writeNewUser() {
    const auto& bundle = GameMergeManager::tankoData;
    // A stamp would let this blank bundle beat the real progress in the local file at the next start.
    if (!platform::Files::Exists(Tanko::GameData::localFilePath)) bundle->lastModified = platform::Clock::Now();
    const User user{Gulpa::GameData::playerName, Gulpa::GameData::playerNation, Gulpa::GameData::playerData, bundle};
    platform::cloud().Write(UserNode(), platform::Serialize(user, platform::Form::Plain), [](const Answer&) {});
}

void FBDatabaseController::SceneLoaded(const std::string& scene) {
    // Its screens read the data after this, as they start.
    if (lateAnswer_ && !IsInPlay(scene)) ApplyLateAnswer();
}
