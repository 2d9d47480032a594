/*
 * Runs the main menu: it shows the progress of three modes, opens their tank panels, keeps the
 * options and starts the chosen game. OnCreate makes sure that player data exists, OnEnable
 * subscribes to the game's events, and OnFirstFrame fills the widgets and starts the wait for the
 * cloud. The mode chosen last is shared through GameManager::gameplayMode: opening a tank panel
 * sets it, and the confirm panel and _PlayButton read it. Changes of art set are stored only when
 * the options are closed, and the scene is then loaded again.
 */
#include "tanko/level/menu/MainMenuController.h"

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/Engine.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/GameMergeManager.h"
#include "shell/ads/QuillfenAds.h"
#include "shell/cloud/FBDatabaseController.h"
#include "shell/screens/NotificationPanel.h"
#include "tanko/level/LevelFlow.h"
#include "tanko/level/Volumes.h"
#include "tanko/level/menu/LevelChoice.h"
#include "tanko/level/menu/SaveErrorPanel.h"
#include "tanko/level/menu/UnlockClassicAssetPanel.h"

namespace Tanko {
namespace {

using engine::Text;

constexpr float swipeShare = 0.2F;  // Of the screen's height.

/// A mode that has been played through starts over.
void EnterMode(GamePlayMode mode) {
    // The two calls below name no mode and so work on the current one, which must be changed
    // first. A finished mode goes back to tank 1, level 1.
    GameData::ChangeGameplayMode(mode);
    if (GameData::IsReachTankLimit()) GameData::ChangeCurrentTankLevel(1, 1);
}

// Below ArtSetChoice::newer the player has no choice yet, and the options stay on the audio page.
bool CanChooseArtSet() { return !GameManager::isClassicVer && GameData::GetChangeAssetValue() >= ArtSetChoice::newer; }

}  // namespace

void MainMenuController::Describe(Schema<MainMenuController>& schema) {
    ENGINE_FIELDS(schema, optionPanel, updateGamePanel, speechBubble, loadingPanel, selectAdventureTankPanel,
                  selectRandomTankPanel, selectCollectModeTankPanel, unlockModeConditionPanel, confirmSelectTankPanel,
                  confirmTankButton, unlockClassicAssetPanel, audioOption, assetOption, unlockGulpaPanelPrefab,
                  notificationPrefabs, musicSlider, soundSlider, newAssetToggle, classicAssetToggle, BGMusic, clickClip,
                  adventureModeButton, randomModeButton, collectModeButton, currentShell, internetErrorPanel);
    ENGINE_OPTIONAL(schema, rewardAssetPanel);
    ENGINE_HANDLERS(schema, _PlayButton, _VirtualModeButton, _HallOfFameButton, _QuitButton, _SignOutButton,
                    _UpdateShellsValue, _ShowHideSelectAdventureTankPanel, _ShowHideSelectRandomTankPanel,
                    _ShowHideSelectCollectModeTankPanel, _ShowConfirmSelectTankPanel, _HideConfirmSelectTankPanel,
                    _HideUnlockModeConditionPanel, _HideRewardAssetPanel, _OptionButton, _SetAssetToggle,
                    _OnBeginDrag_ChangeAssetSetting, _OnDrag_ChangeAssetSetting, _ChangedMusicVol, _ChangedSoundVol,
                    ShowHideUpdateGamePanel, _CloseUpdateGamePanel);
}

void MainMenuController::OnCreate() {
    // Data that an earlier scene has loaded is kept. This comes before OnFirstFrame, which reads
    // the shells and the progress from it.
    if (!GameData::playerData) GameData::LoadPlayerData();
}

void MainMenuController::OnEnable() {
    // The handlers capture this component, so their subscriptions are kept in a list that
    // OnDisable empties.
    subscriptions_.push_back(
        GameManager::OnSetupUpdateGamePanel.Subscribe([this](bool show) { SetupUpdateGamePanel(show); }));
    subscriptions_.push_back(
        GameManager::OnLoadNotifications.Subscribe([this](const auto& notices) { LoadNotifications(notices); }));
    subscriptions_.push_back(
        QuillfenAds::OnAdRewardLoaded.Subscribe([] { engine::Log::Info("OnAdRewardLoadedHandler"); }));
}

void MainMenuController::OnFirstFrame() {
    GameMergeManager::ShowUnlockPanel(unlockGulpaPanelPrefab, optionPanel->parent());
    Volumes::Restore(musicSlider, soundSlider);
    _UpdateShellsValue();
    // Each pass also enters its mode, so Collect is the mode in force afterwards, until a tank
    // panel chooses another.
    for (const auto mode : {GamePlayMode::Adventure, GamePlayMode::Random, GamePlayMode::Collect}) {
        SetupModeProgressText(mode);
    }
    engine::Scenes::Find("VersionText")->Get<Text>()->text = "Version " + std::string(platform::Device::AppVersion());
    GameManager::PlayMusic(BGMusic);
    if (!GameManager::isClassicVer) SetupArtSetChoice();
    SetupSpeechBubble();
    // Runs on over later frames, so the rest of the menu is set up without waiting for the cloud.
    Start(PrepareOnlineData());
    // A save failure that is already due opens the dialog at once, and later ones do so while the
    // subscription is kept.
    subscriptions_.push_back(internetErrorPanel->ShowLateFailures());
}

void MainMenuController::SetupModeProgressText(GamePlayMode mode) {
    // Entering the mode comes before its texts are read: a mode that has been played through is
    // reset here, and its button then says "Stage 1-1".
    EnterMode(mode);
    const Object& button = mode == GamePlayMode::Adventure ? *adventureModeButton
                           : mode == GamePlayMode::Random  ? *randomModeButton
                                                           : *collectModeButton;
    if (mode == GamePlayMode::Adventure) {
        // The final boss's own tank still counts as normal; hard begins with the tank after it.
        const bool isHard = GameManager::currentTank > GameData::finalBossTank;
        button.Child(0).Get<Text>()->text = isHard ? "ADVENTURE (HARD)" : "ADVENTURE (NORMAL)";
    }
    // Of returns a value for each of the three modes that OnFirstFrame passes. Another mode would
    // give an empty optional, which must not be dereferenced.
    button.Child(1).Get<Text>()->text = ModeProgress::Of(mode)->Caption("Stage ");
}

void MainMenuController::SetupArtSetChoice() {
    _SetAssetToggle(GameData::IsClassicAsset());
    const int choice = GameData::GetChangeAssetValue();
    // Closing this panel stores ArtSetChoice::classic, so neither value holds afterwards and the
    // panel isn't opened a second time.
    if (choice == ArtSetChoice::rewardDue || choice == ArtSetChoice::rewardPending) {
        Instantiate(unlockClassicAssetPanel, optionPanel->parent());
    }
}

void MainMenuController::SetupSpeechBubble() {
    // An anonymous player counts as signed in but is not greeted by name.
    if (!GameMergeManager::FBDatabaseCtr->isSignedIn() || GameManager::signInAnonymous) return;
    speechBubble->GetInChildren<Text>()->text = "Welcome back,\n" + GameData::playerName;
    speechBubble->SetActive(true);
}

Routine MainMenuController::PrepareOnlineData() {
    const auto cloud = GameMergeManager::FBDatabaseCtr;
    // The cloud may be ready from an earlier visit to the menu, and is then not started twice.
    // Otherwise the loop below looks again once a frame.
    if (!cloud->isInitialized()) cloud->StartInitializeFirebase();
    while (!cloud->isInitialized()) co_await engine::NextFrame();
    // The answer is not awaited: LoadNotifications shows the notices when OnLoadNotifications
    // brings them, and the loading panel goes away in the meantime.
    if (platform::Device::IsOnline() && !GameManager::DEBUG) cloud->GetNotifications();
    loadingPanel->SetActive(false);
}

void MainMenuController::_PlayButton() {
    const GamePlayMode mode = GameManager::gameplayMode;
    if (mode != GamePlayMode::Adventure) {
        // Random stays as it is, and whatever else is left, such as Virtual, becomes Collect.
        // Adventure skips this and keeps its place.
        GameData::ChangeGameplayMode(mode == GamePlayMode::Random ? mode : GamePlayMode::Collect);
    }
    LevelFlow::StartCurrentLevel();
}

void MainMenuController::_VirtualModeButton() {
    // This mode has no tank or level, and -1 lies outside their numbering, which starts at 1. The
    // fields are set directly, not through GameData as for the other modes.
    GameManager::currentTank = GameManager::currentLevel = -1;
    GameManager::gameplayMode = GamePlayMode::Virtual;
    GameManager::LoadScene(SceneName::PocketFish_Main);
}

void MainMenuController::_HallOfFameButton() { GameManager::LoadScene(SceneName::HallOfFame); }

void MainMenuController::_QuitButton() { engine::Application::Quit(); }

void MainMenuController::_SignOutButton() {
    GameMergeManager::FBDatabaseCtr->SignOutFirebase();
    platform::Settings::SetInt("SignIn", 0);
    GameManager::LoadScene(SceneName::StartScene);
}

void MainMenuController::_UpdateShellsValue() { currentShell->text = std::to_string(GameData::playerData->shells); }

void MainMenuController::_ShowHideSelectAdventureTankPanel(bool show) {
    constexpr GamePlayMode mode = GamePlayMode::Adventure;
    GameData::ChangeGameplayMode(mode);
    selectAdventureTankPanel->SetActive(show);
    // The panel is optional in the scene, and the rest of this method concerns it alone.
    if (!rewardAssetPanel) return;
    const int rewardLevel = GameMergeManager::gameConfig->changeAssetLv_Tanko;
    // The hint shows only below the reward's level: with a rewardLevel of 12 it is there at index
    // 11 and gone at 12.
    rewardAssetPanel->SetActive(!GameManager::isClassicVer && GameData::GetUnlockedLevelIndex(mode) < rewardLevel);
    rewardAssetPanel->Find("Message")->Get<Text>()->text =
        "If you reach stage " + GameData::LevelIndexToString(rewardLevel, mode) + ", you will get a valuable reward!";
}

void MainMenuController::_ShowHideSelectRandomTankPanel(bool show) {
    ShowHideModePanel(GamePlayMode::Random, *selectRandomTankPanel, show);
}

void MainMenuController::_ShowHideSelectCollectModeTankPanel(bool show) {
    ShowHideModePanel(GamePlayMode::Collect, *selectCollectModeTankPanel, show);
}

void MainMenuController::ShowHideModePanel(GamePlayMode mode, Object& panel, bool show) {
    // A locked mode explains its condition and is not entered, so the current mode stays as it
    // was. Callers pass only modes for which Of has a value.
    if (ModeProgress::Of(mode)->unlockedTank <= 0) return unlockModeConditionPanel->SetActive(true);
    EnterMode(mode);
    panel.SetActive(show);
}

void MainMenuController::_ShowConfirmSelectTankPanel(int tank) {
    // Tank and mode are filled in before the panel is shown, since ButtonSelectTank::OnEnable
    // reads both if the activation enables the button.
    confirmTankButton->tank = tank;
    confirmTankButton->mode = GameManager::gameplayMode;
    confirmSelectTankPanel->SetActive(true);
}

void MainMenuController::_HideRewardAssetPanel() {
    if (rewardAssetPanel) rewardAssetPanel->SetActive(false);
}

void MainMenuController::_OptionButton() {
    // One button both opens and closes the options, and they open on the audio page.
    if (!optionPanel->activeSelf()) {
        optionPanel->SetActive(true);
        ShowOptionPage(true);
    } else if (!GameManager::isClassicVer && classicAssetToggle->isOn() != GameData::IsClassicAsset()) {
        // The toggles differ from the stored choice, so closing stores the new one. Loading the
        // menu scene again replaces the open panel along with everything else.
        GameData::SetChangeAssetValue(classicAssetToggle->isOn() ? ArtSetChoice::classic : ArtSetChoice::newer);
        GameManager::LoadScene(SceneName::MainMenu);
    } else {
        optionPanel->SetActive(false);
    }
}

void MainMenuController::ShowOptionPage(bool audio) {
    audioOption->SetActive(audio);
    assetOption->SetActive(!audio);
}

void MainMenuController::_SetAssetToggle(bool showClassic) {
    // Only the look of the two toggles changes here, always to opposite states; _OptionButton
    // stores the choice on closing.
    classicAssetToggle->SetOn(showClassic);
    newAssetToggle->SetOn(!showClassic);
}

void MainMenuController::_OnBeginDrag_ChangeAssetSetting() {
    // The drag is measured from this point and this page, not from the previous event, so a finger
    // that moves back before it is lifted also turns the page back.
    changeAssetOriginalPos = engine::Ui::pointer().position;
    changeAssetOriginalOptionPanel = audioOption->activeSelf();
}

void MainMenuController::_OnDrag_ChangeAssetSetting() {
    if (!CanChooseArtSet()) return;
    const float rise = (engine::Ui::pointer().position.y - changeAssetOriginalPos.y) / engine::Screen::size().y;
    // From the audio page, a drag from y 300 to 450 on a screen 1000 high is a rise of 0.15 and
    // stays; at 550 it is 0.25 and shows the art page. From the art page it takes a fall of more
    // than 0.2 to return.
    ShowOptionPage(changeAssetOriginalOptionPanel ? rise <= swipeShare : rise < -swipeShare);
}

void MainMenuController::_ChangedMusicVol() { Volumes::StoreMusic(*musicSlider); }

void MainMenuController::_ChangedSoundVol() { Volumes::StoreSound(*soundSlider, clickClip); }

void MainMenuController::SetupUpdateGamePanel(bool showPanel) {
    // Notices are asked for only when no update is announced, so the two don't compete for the
    // screen.
    if (showPanel) {
        ShowHideUpdateGamePanel(true);
    } else {
        GameMergeManager::FBDatabaseCtr->GetNotifications();
    }
}

void MainMenuController::_CloseUpdateGamePanel() {
    // Offline, the press does nothing.
    if (platform::Device::IsOnline()) GameMergeManager::FBDatabaseCtr->GetUpdateUrl();
}

void MainMenuController::LoadNotifications(const std::vector<Notification>& notices) {
    // Notices become siblings of the option panel, like the reward panels, so they show while the
    // options are closed.
    NoticePanel::ShowAll(notices, notificationPrefabs, optionPanel->parent());
}

}  // namespace Tanko
