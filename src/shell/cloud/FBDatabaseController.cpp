// Signing in, the configuration and the load.
#include "shell/cloud/FBDatabaseController.h"

#include "data/Singleton.h"
#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/cloud/Cloud.h"
#include "platform/records/RecordFile.h"
#include "shell/GameMergeManager.h"
#include "shell/cloud/User.h"

namespace {

constexpr const char* loadFailed = "Failed to load data.";

void Fail(const std::string& logLine, const std::string& message) {
    engine::Log::Error(logLine);
    Gulpa::GameManager::LoadPlayerDataResult(false, message);
}

void ReceiveConfig(const platform::CloudAnswer& answer) {
    if (GameMergeManager::gameConfig) return;
    if (!answer.ok()) return Fail("Get ConfigGame failed: " + answer.text, loadFailed);
    try {
        GameMergeManager::gameConfig = std::make_shared<GameConfig>(GameConfig::FromCloudNode(answer.text));
    } catch (const platform::RecordError& error) {
        engine::Log::Warning(std::string("The configuration is ignored: ") + error.what());
    }
}

/// Null for a player who has no record yet. Throws when the read failed or the record is unreadable.
std::shared_ptr<User> ReadUser(const platform::CloudAnswer& answer) {
    if (!answer.ok()) throw std::runtime_error(answer.text);
    const auto text = engine::Trim(answer.text);
    if (text.empty() || text == "null") return nullptr;
    return platform::Deserialize<User>(text, platform::Form::Plain);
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

bool FBDatabaseController::isSignedIn() const { return hasAuth_ && platform::cloud().currentUser(); }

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

void FBDatabaseController::LoadFirebasePlayerData() {
    ForgetRequests();
    isLoadAwaited_ = true;
    lateAnswer_.reset();
    platform::cloud().Read(UserNode(), InThisRun([this](const Answer& answer) { ReceivePlayerData(answer); }));
}

void FBDatabaseController::ReceivePlayerData(const Answer& answer) {
    std::shared_ptr<User> user;
    try {
        user = ReadUser(answer);
    } catch (const std::runtime_error& error) {
        engine::Log::Error(std::string("LoadPlayerData failed: ") + error.what());
        if (isLoadAwaited_) Gulpa::GameManager::LoadPlayerDataResult(false, loadFailed);
        return;
    }
    if (!isSignedIn()) return;
    Gulpa::GameData::playerName = Tanko::GameData::playerName = platform::cloud().currentUser()->displayName;
    if (user && !user->nation.empty()) Gulpa::GameData::playerNation = Tanko::GameData::playerNation = user->nation;
    if (Gulpa::GameData::playerNation.empty()) Gulpa::GameManager::GetPlayerNation();

    if (!user) {
        writeNewUser();
    } else if (isLoadAwaited_) {
        user->MergeIntoHubs();
    } else {
        lateAnswer_ = user;
    }
    engine::Log::Info("Loaded " + userDatabaseRef);
    if (isLoadAwaited_) Gulpa::GameManager::LoadPlayerDataResult(true, "Data's loaded successfully.");
}

void FBDatabaseController::writeNewUser() {
    const auto& bundle = GameMergeManager::tankoData;
    // A stamp would let this blank bundle beat the real progress in the local file at the next start.
    if (!platform::Files::Exists(Tanko::GameData::localFilePath)) bundle->lastModified = platform::Clock::Now();
    const User user{Gulpa::GameData::playerName, Gulpa::GameData::playerNation, Gulpa::GameData::playerData, bundle};
    platform::cloud().Write(UserNode(), platform::Serialize(user, platform::Form::Plain), [](const Answer&) {});
}

void FBDatabaseController::SceneLoaded(const std::string& scene) {
    ++sceneCount_;
    // In a main menu nothing holds on to the records yet.
    if (!lateAnswer_ || scene.find("MainMenu") == std::string::npos) return;
    std::exchange(lateAnswer_, nullptr)->MergeIntoHubs();
    Tanko::GameData::ChangeGameplayMode(Tanko::GameManager::gameplayMode);
}
