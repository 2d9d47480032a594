/*
 * Runs the start-up as one chain of routines: connect and sign in, fetch the configuration, fetch
 * the player's progress, settle both with the local copies, then open the current game's main
 * menu. Steps that wait for the cloud poll once a frame. Failures arrive through the load-result
 * event or the connection check, and both end in LoadPlayerDataResult, which stops the chain and
 * shows a panel. _Retry then starts the chain from the top, where steps whose result is still
 * there are passed over.
 */
#include "shell/screens/StartSceneController.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/GameMergeManager.h"
#include "shell/cloud/FBDatabaseController.h"
#include "shell/screens/LoadingScenes.h"

using engine::NextFrame;
using Gulpa::GameData;

namespace {

// How full the bar is when each step begins.
constexpr float atSignIn = 0.1F;
constexpr float atConfig = 0.2F;
constexpr float atPlayerData = 0.3F;
constexpr float atMainMenu = 0.5F;
constexpr float secondsToReachTarget = 0.1F;

FBDatabaseController& Cloud() { return *GameMergeManager::FBDatabaseCtr; }

/// The local copy of the configuration, which becomes the active one when the cloud's did not arrive.
std::shared_ptr<GameConfig> FallBackOnLocalConfig() {
    // Loaded even when the cloud's configuration is active, because the caller compares the two.
    // Null comes back only when the cloud's arrived and there is no local copy. With neither, a
    // default configuration becomes active.
    auto local = GameMergeManager::LoadConfigData_Local();
    if (GameMergeManager::gameConfig) return local;
    if (!local) local = std::make_shared<GameConfig>();
    if (Gulpa::TestingController::instance) Gulpa::TestingController::instance->testingData->localConfig = true;
    return GameMergeManager::gameConfig = local;
}

/// A new configuration does not take away what the player has reached under the last one.
void KeepReachedThresholds(const GameConfig& local) {
    // When the fallback was used, `local` and `active` are the same object and the assignments
    // change nothing.
    GameConfig& active = *GameMergeManager::gameConfig;
    // With a local threshold of 10, a new one of 20 and level 12 unlocked, 12 >= 10 keeps the 10.
    if (GameData::playerData->newGameMode->unlockedLevel >= local.changeAssetLv_Gulpa) {
        active.changeAssetLv_Gulpa = local.changeAssetLv_Gulpa;
    }
    if (Tanko::GameData::playerData->unlockedPets + 1 >= active.changeAssetLv_Tanko) {
        active.changeAssetLv_Tanko = local.changeAssetLv_Tanko;
    }
    if (GameMergeManager::GetGameNameValue() >= 0) active.unlockGameLv = local.unlockGameLv;
}

void ChooseGulpaArtSet() {
    using Gulpa::Testing::Setting::artSet;
    Gulpa::GameManager::changeAsset = GameMergeManager::gameConfig->changeAssetLv_Gulpa != 1;
    if (!Gulpa::TestingController::instance) return;
    const Parameters& settings = Gulpa::TestingController::instance->testingData->GetGameplaySettingParameter();
    // The testing value overrides the configuration: -1 keeps its choice, 0 gives false and 1
    // gives true. The size is checked first, as the list may be too short to hold this setting.
    if (settings.size() > artSet && settings[artSet] > -1) Gulpa::GameManager::changeAsset = settings[artSet] > 0;
}

/// Settles which game is current, and gives the name of its main menu.
std::string ChooseMainMenu() {
    // Must come first, as `isTanko` is read right after it.
    GameMergeManager::SetCurrentGame();
    if (!GameMergeManager::isTanko) {
        Gulpa::GameManager::currentScene = Gulpa::GameManager::VariantOf(Gulpa::SceneName::MainMenu);
        return GameData::sceneName + Gulpa::GameManager::currentScene;
    }
    Tanko::GameManager::changeAsset = Tanko::GameData::IsClassicAsset();
    std::string menu(engine::NameOf(Tanko::SceneName::MainMenu));
    if (Tanko::GameManager::changeAsset) menu += Tanko::GameManager::classicSuffix;
    // The same setting that Tanko's LoadingScene reads.
    platform::Settings::SetString(Tanko::GameManager::sceneLoadedKey, menu);
    return Tanko::GameData::sceneName + menu;
}

}  // namespace

void StartSceneController::Describe(engine::Schema<StartSceneController>& schema) {
    schema.Extends<UIController>();
    ENGINE_FIELDS(schema, internetErrorPanel, firebaseErrorPanel, newUpdatePanel, firebaseErrorText,
                  loadingProgressImg);
    ENGINE_HANDLERS(schema, _Retry);
}

void StartSceneController::OnCreate() {
    // Subscribed before the first frame starts the chain, so that no early failure is missed.
    loadResult_ = Gulpa::GameManager::OnLoadPlayerDataResult.Subscribe(
        std::bind_front(&StartSceneController::LoadPlayerDataResult, this));
}

void StartSceneController::OnFirstFrame() {
    Gulpa::GameManager::timeManager->ChangeTimeScale(1, true);
    GameMergeManager::DestroyOldFile();
    Start(PrepareOnlineData());
}

void StartSceneController::OnFrame() {
    // From here on OpenMainMenu's callback alone moves the bar.
    if (isCompletedLoadData) return;
    float& fill = loadingProgressImg->fillAmount;
    // Climbs by `addAmount` without passing the target, but drops at once to a lower one, as when
    // a retry goes back to an earlier step.
    fill = loadingProgress > fill ? std::min(fill + addAmount, loadingProgress) : loadingProgress;
}

void StartSceneController::LoadingProgressTransition(float newValue) {
    if (isCompletedLoadData) return;
    loadingProgress = newValue;
    // A step per frame, fixed from the current frame's length. From 0.1 to 0.2 with a frame of
    // 0.02 s it is 0.02 * 0.1 / 0.1 = 0.02, so about five frames.
    addAmount = engine::Time::delta() * (newValue - loadingProgressImg->fillAmount) / secondsToReachTarget;
}

engine::Routine StartSceneController::PrepareOnlineData() {
    co_await Connect();
    co_await FetchConfig();
    const auto localConfig = FallBackOnLocalConfig();
    ShowUpdateNotice();
    co_await FetchPlayerData();

    GameMergeManager::LoadPlayerData_Local();
    // Needs the player's progress, so it follows both loads. The configuration is saved only
    // afterwards, so that the next start compares against the thresholds kept here.
    if (localConfig) KeepReachedThresholds(*localConfig);
    GameMergeManager::SaveConfigData_Local(*GameMergeManager::gameConfig);
    // Tanko's repair settles its art set by the thresholds just kept.
    GameMergeManager::RepairPlayerData();
    GameMergeManager::InitGameNameValue();
    ChooseGulpaArtSet();
    co_await OpenMainMenu();
}

engine::Routine StartSceneController::Connect() {
    CheckConnection();
    if (!Cloud().isInitialized()) {
        engine::Log::Info("InitializeFirebase");
        Cloud().StartInitializeFirebase();
    }
    // Neither this wait nor the one for the sign-in has a time limit: they end by success, or by a
    // failure that stops the routines.
    while (!Cloud().isInitialized()) {
        CheckConnection();
        co_await NextFrame();
    }

    CheckConnection();
    LoadingProgressTransition(atSignIn);
    if (!Cloud().isSignedIn()) {
        engine::Log::Info("SignIn");
        Cloud().SignInFirebase();
    }
    while (!Cloud().isSignedIn()) {
        CheckConnection();
        co_await NextFrame();
    }
}

engine::Routine StartSceneController::FetchConfig() {
    CheckConnection();
    LoadingProgressTransition(atConfig);
    // Starts the countdown afresh, so time spent in earlier steps does not count against this one.
    GameData::SetFirebaseWaitingTime(GameData::firebaseWaitingTime);
    if (GameMergeManager::gameConfig) co_return;
    engine::Log::Info("GetConfigGame");
    Cloud().GetConfigGame();
    while (!GameMergeManager::gameConfig) {
        CheckConnection();
        // Leaves without a configuration; FallBackOnLocalConfig then supplies one.
        if (GameData::UpdateFirebaseWaitingTime()) break;
        co_await NextFrame();
    }
}

void StartSceneController::ShowUpdateNotice() {
    const GameConfig& config = *GameMergeManager::gameConfig;
    // Tests for equality, not order: a version that differs in either direction brings up the
    // notice.
    if (!newUpdatePanel || !config.checkVersion || config.currentVersion == platform::Device::AppVersion()) return;
    newUpdatePanel->_Init("New update available.", config.storeUrl);
    ShowPanel(newUpdatePanel->object());
}

engine::Routine StartSceneController::FetchPlayerData() {
    engine::Log::Info("LoadPlayerData");
    // Cleared before the request, because the result event sets it and may come during the call.
    isCompletedLoadData = false;
    CheckConnection();
    LoadingProgressTransition(atPlayerData);
    GameData::SetFirebaseWaitingTime(GameData::firebaseWaitingTime);
    GameMergeManager::LoadPlayerData();
    while (!isCompletedLoadData) {
        CheckConnection();
        // Running out of time counts as done: the chain goes on with the local progress, and the
        // controller applies the cloud's answer if it still comes.
        if (GameData::UpdateFirebaseWaitingTime()) isCompletedLoadData = true;
        co_await NextFrame();
    }
    Cloud().StopWaitingForPlayerData();
}

engine::Routine StartSceneController::OpenMainMenu() {
    engine::Log::Info("LoadMainMenu");
    // The notice's buttons destroy it.
    while (newUpdatePanel && newUpdatePanel->object().activeSelf()) co_await NextFrame();
    // Loading fills the upper half of the bar: at 0.5 it stands at 0.5 + 0.5 * 0.5 = 0.75.
    Start(LoadWithProgress(
        ChooseMainMenu(), [this](float done) { loadingProgressImg->fillAmount = atMainMenu + (1 - atMainMenu) * done; },
        GameMergeManager::StopAllBackgroundMusic));
}

void StartSceneController::CheckConnection() {
    // A lost connection takes the path of a failed load, with no message since the internet panel
    // is the one shown.
    if (!platform::Device::IsOnline()) LoadPlayerDataResult(false, "");
}

void StartSceneController::LoadPlayerDataResult(bool isSuccess, const std::string& errorMessage) {
    // The result is in, so the countdown must not run out any more.
    GameData::SetFirebaseWaitingTime(engine::endless);
    if (isSuccess) {
        isCompletedLoadData = true;
        return;
    }
    // Nothing resumes by itself after a failure; _Retry begins a new chain.
    StopAllRoutines();
    firebaseErrorText->text = errorMessage;
    // One panel at a time: the step that was under way may fail too, after the connection is back.
    if (internetErrorPanel->activeSelf() || firebaseErrorPanel->activeSelf()) return;
    ShowPanel(platform::Device::IsOnline() ? firebaseErrorPanel : internetErrorPanel);
}

void StartSceneController::_Retry() {
    HidePanel(firebaseErrorPanel);
    if (!platform::Device::IsOnline()) return ShowPanel(internetErrorPanel);
    HidePanel(internetErrorPanel);
    StopAllRoutines();
    // Answers still under way belong to the old attempt and must not be taken for those of the new
    // one.
    Cloud().ForgetRequests();
    Start(PrepareOnlineData());
}
