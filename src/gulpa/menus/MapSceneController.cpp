/*
 * Runs the map from the choice of a level to the entry into its scene. The selected level is
 * `GameManager::currentLevel`: the level buttons change it, and the text, the announcement and the
 * briefing read it. Go saves, loads the level's data and starts a routine that loads the scene in
 * the background. That routine then waits for the save dialog to close, and after that for the
 * player to leave the briefing.
 */
#include "gulpa/menus/MapSceneController.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "engine/content/Schema.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "gulpa/menus/StageButton.h"
#include "gulpa/stage/BgScaler.h"
#include "platform/Settings.h"
#include "shell/GameMergeManager.h"

namespace Gulpa {

using namespace engine;

namespace {

constexpr int levelsPerChallenge = 9;

// True for 9, 18, 27 and so on. Zero would pass too, so levels are counted from 1.
bool IsChallenge(int level) { return level % levelsPerChallenge == 0; }

/// Every challenge but the first and the last has a briefing in two parts.
bool HasLongBriefing(int level) {
    // Level 9 fails the second test, and level 18 passes all three while the highest level lies
    // above it.
    return IsChallenge(level) && level > levelsPerChallenge && level < GameData::highestLevel;
}

/// Challenges are left out of the count.
std::string Announcement(int level) {
    // The division counts the challenges passed so far: level 8 stays "Stage 8", level 10 becomes
    // "Stage 9", and level 20 becomes "Stage 18".
    const std::string stage =
        IsChallenge(level) ? "Challenge Stage" : "Stage " + std::to_string(level - level / levelsPerChallenge);
    return stage + ": " + GameData::GetStageName(level);
}

std::string_view HintKey() { return NameOf(PlayerPrefsVal::ShowChangeControlTypeInstructionPanel); }
// A setting that was never stored counts as 1, so the hint is shown until the player turns it off.
bool WantsHint() { return platform::Settings::GetInt(HintKey(), 1) > 0; }

}  // namespace

void MapSceneController::Describe(Schema<MapSceneController>& schema) {
    schema.Extends<UIController>();
    ENGINE_FIELDS(schema, BGMusic, loadingSlider, infoText, nextStageText, stages, defaultPanel, levelInfoPanel,
                  comingSoonPanel, thankYouPanel, loadingPanel, pageA, pageB, levelInfo, controlTypeHint,
                  levelInfoPrefabs, checkSprite, uncheckSprite, unlockTankoPanelPrefab, savingError);
    ENGINE_HANDLERS(schema, GoToMapButton_Click, BackToMenuButton_Click, NextInfoButton_Click,
                    NotDisplayAgainButton_Click, ContinueToLevelButton_Click, ShowThankYouPanel);
}

void MapSceneController::OnCreate() {
    // The level buttons reach the map through this reference.
    instance = this;
    GameMergeManager::ShowUnlockPanel(unlockTankoPanelPrefab, object());
    reshaped_ = Screen::reshaped().Subscribe([this] { stages->parent()->Get<BgScaler>()->UpdateScale(); });
}

void MapSceneController::OnFirstFrame() {
    stages->parent()->Get<BgScaler>()->UpdateScale();
    Time::SetScale(1);
    GameManager::audioManager->PlayBackgroundMusic(BGMusic);
    // Later code uses the level less one as an index, so it must be at least 1.
    GameManager::currentLevel = std::max(GameManager::currentLevel, 1);
    // A selection past the last level goes back to the last one, so Go still has a level to start.
    if (GameManager::currentLevel > GameData::highestLevel) {
        GameData::GoToLevel(GameData::highestLevel);
        ShowComingSoonPanel();
    }
    SetupMap();
    lateFailures_ = savingError->ShowLateFailures();
}

void MapSceneController::SetupMap() {
    const int reached = GameData::currentModeProgress->unlockedLevel;
    // Levels count from 1 and children from 0, so level 18 is child 17. A reached level past the
    // last lights nothing.
    if (IsChallenge(reached) && reached <= GameData::highestLevel) stages->Child(reached - 1, 0).SetActive(true);
    SetupStages();
    HideStageName();
    stages->parent()->SetActive(true);
}

void MapSceneController::SetupStages() {
    // A button that has not had its first frame still counts as locked and ignores this. It draws
    // itself when that frame comes.
    for (const auto& button : stages->children()) button->Get<StageButton>()->UpdateState();
}

void MapSceneController::ShowStageName(int level) {
    // A second finger may still be leaving a level's button after Go.
    if (isStarting_) return;
    if (level > GameData::highestLevel) {
        infoText->text = "Coming Soon!";
    } else {
        infoText->text = IsChallenge(level) ? "Challenge" : GameData::GetStageName(level);
    }
}

void MapSceneController::HideStageName() { ShowStageName(GameManager::currentLevel); }

void MapSceneController::ShowThankYouPanel() {
    constexpr float seconds = 1;
    HidePanel(comingSoonPanel);
    ShowPanel(thankYouPanel);
    After(seconds, [this] { HidePanel(thankYouPanel); });
}

void MapSceneController::BackToMenuButton_Click() { GameManager::LoadScene(SceneName::MainMenu); }

void MapSceneController::GoToMapButton_Click() {
    // Set first, so that a late button event cannot replace "Loading..." with a level's name.
    isStarting_ = true;
    HidePanel(defaultPanel);
    nextStageText->text = Announcement(GameManager::currentLevel);
    ShowPanel(loadingPanel);
    infoText->text = "Loading...";
    // The outcome may come later, and `LoadLevel` waits for it before the briefing.
    savingError->Save();
    GameData::LoadLevelData();
    GameManager::currentScene = GameManager::VariantOf(SceneName::GameplayScene);
    Start(LoadLevel(GameManager::currentScene));
}

// The name is taken by value because the routine goes on after its caller has returned.
Routine MapSceneController::LoadLevel(std::string scene) {
    constexpr float announcementSeconds = 3.3F;
    // Read during the announcement, rather than in the frames just before the stage is built.
    Scenes::ReadAhead(GameData::sceneName + scene);
    co_await Seconds(announcementSeconds);
    const auto load = Scenes::LoadInBackground(GameData::sceneName + scene);
    // Keeps the loaded scene from taking over until the player has finished the briefing.
    load->allowActivation = false;
    while (load->progress < SceneLoad::ready) {
        loadingSlider->SetValue(load->progress);
        co_await NextFrame();
    }
    // The loop ends without drawing the last progress. The bar is filled here and given a frame to
    // be seen.
    loadingSlider->SetValue(1);
    co_await NextFrame();
    // A save that is still being written counts as open, so the briefing cannot cover a failure
    // that is about to be reported.
    co_await Until([this] { return !savingError->IsOpen(); });
    ShowLevelInfoPanel();
    co_await Until([this] { return canLoadLevel; });
    load->allowActivation = true;
}

void MapSceneController::ShowLevelInfoPanel() {
    const int level = GameManager::currentLevel;
    controlTypeHint->SetActive(WantsHint());
    // With five prefabs, level 5 takes index 4 and level 6 opens the panel without a briefing.
    if (level <= std::ssize(levelInfoPrefabs)) Instantiate(levelInfoPrefabs[level - 1], levelInfo);
    // Follows the `Instantiate`, as it switches the parts of briefings that are already in place.
    TurnInfoPage(0, !HasLongBriefing(level));
    ShowPanel(levelInfoPanel);
}

void MapSceneController::NextInfoButton_Click() { TurnInfoPage(1, true); }

void MapSceneController::TurnInfoPage(int part, bool isLast) {
    pageA->SetActive(isLast);
    pageB->SetActive(!isLast);
    for (const auto& briefing : levelInfo->children()) {
        // Part 0 shows the first child and hides the second, and part 1 does the reverse.
        for (const auto& each : briefing->children()) each->SetActive(each->siblingIndex() == part);
    }
}

void MapSceneController::NotDisplayAgainButton_Click(Ref<Object> image) {
    const bool wanted = !WantsHint();
    platform::Settings::SetInt(HintKey(), wanted ? 1 : 0);
    // The tick means "do not display again", so it appears when the hint is not wanted.
    image->Get<Image>()->sprite = wanted ? uncheckSprite : checkSprite;
}

}  // namespace Gulpa
