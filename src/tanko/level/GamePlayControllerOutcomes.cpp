/*
 * Carries a level from its events to its outcome: the music follows the mode, money and dead fish
 * can bring defeat, and a win moves the player's progress on. Win first changes the progress and
 * then saves it; SavePlayerDataResult takes the answer and leads to an error panel, an ad or the
 * next scene. Two flags, hasWon_ and hasLeft_, keep the win and the departure from happening
 * twice. From Win onwards the current tank and level are those of the next level, and the choice
 * of scene relies on that.
 */
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "shell/GameMergeManager.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/aliens/FinalBossFish.h"
#include "tanko/aliens/FinalBossSceneController.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/LevelFlow.h"
#include "tanko/level/shop/ShopItemManager.h"
#include "tanko/pets/Hemrick.h"

namespace Tanko {
namespace {

constexpr float gameOverDelay = 0.8F;
constexpr int levelsPerTank = 5;
constexpr int tankAfterBoss = GameData::finalBossTank + 1;

bool IsMode(GamePlayMode mode) { return GameManager::gameplayMode == mode; }

/// Only the win over the final boss leads to the first level of a tank.
bool BossWasBeaten() { return GameManager::currentTank == tankAfterBoss && GameManager::currentLevel == 1; }

// Never lowers the value, so winning an early level again cannot take back a record or an unlocked
// pet.
void RaiseTo(int& value, int least) { value = std::max(value, least); }

// Acts only while the stored value is negative, so a value of zero or more is left as it is,
// however often a win comes through here.
void UnlockSecondGameWhenDue() {
    const GameConfig& config = *GameMergeManager::gameConfig;
    if (config.gameOrder == GameConfig::tankoFirst && GameMergeManager::GetGameNameValue() < 0 &&
        GameData::GetUnlockedLevelIndex(GamePlayMode::Adventure) >= config.unlockGameLv) {
        GameMergeManager::SetGameNameValue(GameMergeManager::secondGameJustUnlocked);
    }
}

}  // namespace

// On a boss level only the music reacts, and currentMode and hasWobbel keep their values.
// Elsewhere a return to Normal also tells the spawner to go on.
void GamePlayController::ChangeMode(Mode mod, bool _hasWobbel) {
    if (GamePlayHelper::IsBossLevel()) {
        if (mod == Mode::Normal) GameManager::MusicAudio->Stop();
        // Every larva's death reports a battle, which must not take the tune back to its start.
        const bool isPlaying = GameManager::MusicAudio->clip == battleMusic && GameManager::MusicAudio->isPlaying();
        if (mod == Mode::Battle && !isPlaying) PlayMusic(battleMusic);
        return;
    }
    // Stored before the early return, so a call that repeats the current mode still updates it
    // without restarting the music or spawning again.
    hasWobbel = _hasWobbel;
    if (mod == currentMode) return;
    currentMode = mod;
    if (mod == Mode::Battle) PlayMusic(battleMusic);
    if (mod == Mode::Normal) {
        PlayMusic(BGMusic);
        if (enemiesSpawner) enemiesSpawner->SpawnEnemies(-1);
    }
}

// Takes a signed change and stops at zero: 30 with a change of -50 leaves 0, not -20. In Time mode
// reaching zero by any route, a purchase included, ends the game.
void GamePlayController::MoneyChanged(int mone) {
    money = std::max(0, money + mone);
    MoneyText->text = std::to_string(money);
    if (IsMode(GamePlayMode::Time) && money == 0) GameOver();
}

void GamePlayController::BoughtItem(int price, int pos) {
    MoneyChanged(-price);
    GamePlayHelper::PlaySound(buyClip);
    shopItemManager->BoughtItem(pos);
}

void GamePlayController::NotEnoughMoney() {
    GamePlayHelper::PlaySound(notEnoughMoneyClip);
    if (moneyAnimator) moneyAnimator->SetTrigger("Flash");
}

void GamePlayController::FishDie() {
    --activeFishCount;
    if (GamePlayHelper::IsPocketMode()) return;
    // The check waits 0.8 seconds and then counts afresh, so a fish that arrives in the meantime
    // still averts defeat.
    After(gameOverDelay, [this] {
        if (IsGameOver()) GameOver();
    });
}

// More than a question: it replaces activeFishCount with a fresh count. Three children of which
// one is doomed give 2. With no fish left, a Hemrick whose hasFish is set still keeps the game
// going.
bool GamePlayController::IsGameOver() {
    if (GamePlayHelper::IsPocketMode()) return false;
    // A fish that has grown, or drunk a potion, stays a child beside its successor until the end of the frame.
    activeFishCount = static_cast<int>(
        std::ranges::count_if(_Fishes->childList(), [](const auto& fish) { return !fish->isDoomed(); }));
    return activeFishCount == 0 &&
           std::ranges::none_of(FindPets<Hemrick>(), [](const Ref<Hemrick>& pet) { return pet->hasFish; });
}

void GamePlayController::GameOver() {
    // Several fish that die together each start a delayed check; the panel that is already up
    // keeps the second one from playing the sound again. A level that has been won can no longer
    // be lost.
    if (hasWon_ || !gameOverPanel || gameOverPanel->active()) return;
    GamePlayHelper::PlaySound(gameOverClip);
    _ShowHidePanel(gameOverPanel, true);
}

void GamePlayController::Win() {
    // Sets the flag and reads its old value in one step. A second call would otherwise advance the
    // progress by another level.
    if (std::exchange(hasWon_, true)) return;
    GamePlayHelper::PlaySound(winClip);
    _ShowHidePanel(savingDataPanel, true);
    if (IsMode(GamePlayMode::Adventure)) {
        AdvanceAdventure();
    } else if (IsMode(GamePlayMode::Random) || IsMode(GamePlayMode::Collect)) {
        // UnlockCurrentTank reads the current tank, so the step to the next level has to come
        // before it.
        GameData::GoToNextLevel();
        LevelFlow::UnlockCurrentTank();
    }
    // Comes last so that what is saved already holds the new level and its unlocks. Modes without
    // a branch above save without advancing.
    GameData::SavePlayerData();
}

void GamePlayController::AdvanceAdventure() {
    PlayerData& player = *GameData::playerData;
    // Has to be asked before the tank and level change below, since the answer is worked out from
    // them.
    if (GamePlayHelper::IsBossLevel()) {
        player.unlocked_Kavim = true;
        // The hall of fame shows the best rescue.
        const auto pets = _Fishes->GetAllInChildren<FinalBossFish>();
        const auto saved = std::ranges::count_if(pets, [](const Ref<FinalBossFish>& pet) { return !pet->IsDead; });
        RaiseTo(player.records_AdventureMode_FinalBoss, static_cast<int>(saved));
        GameData::ChangeCurrentTankLevel(tankAfterBoss, 1);
    } else {
        // Uses the level just won, hence before GoToNextLevel. Tank 2, level 3 gives (2 - 1) * 5 +
        // 3 = 8, so at least 8 pets are unlocked, up to maxUnlockedPet.
        const int levelsWon = (GameManager::currentTank - 1) * levelsPerTank + GameManager::currentLevel;
        RaiseTo(player.unlockedPets, std::min(levelsWon, GameData::maxUnlockedPet));
        GameData::GoToNextLevel();
    }
    UnlockSecondGameWhenDue();
    LevelFlow::UnlockCurrentTank();
}

void GamePlayController::SavePlayerDataResult(bool isSuccess) {
    _ShowHidePanel(savingDataPanel, false);
    _ShowHidePanel(internetErrorPanel, !isSuccess);
    if (!isSuccess) return;
    // After the final boss the end scene follows directly, with no ad in between.
    if (GameManager::playAdsWhenCompleteLevel && !BossWasBeaten()) {
        _ShowAds(endOfLevelAd);
    } else {
        GoToNextScene();
    }
}

// Only the saving is repeated. The progress was advanced in Win and must not be advanced again.
void GamePlayController::_InternetErrorPanel_TryagainButton() {
    _ShowHidePanel(savingDataPanel, true);
    _ShowHidePanel(internetErrorPanel, false);
    GameData::SavePlayerData();
}

// Treats the failed save as a success, so the player goes on with the progress held in memory.
void GamePlayController::_InternetErrorPanel_ContinueButton() { SavePlayerDataResult(true); }

void GamePlayController::GoToNextScene() {
    // The end of an ad, its failure and a save without an ad all lead here; only the first of them
    // changes the scene.
    if (std::exchange(hasLeft_, true)) return;
    const bool isAdventure = IsMode(GamePlayMode::Adventure);
    if (isAdventure && BossWasBeaten()) return Get<FinalBossSceneController>()->StartEndScene();
    const bool toBonusRound = LevelFlow::IsBonusRound();
    // Written on every way out through here, so that an egg left over from an earlier win is
    // cleared when none is due.
    LevelFlow::SetHatching(isAdventure && !toBonusRound && GameManager::currentTank < tankAfterBoss);
    GameManager::LoadScene(toBonusRound ? SceneName::BonusRound : SceneName::PetSelect);
}

void GamePlayController::_TryAgainButton() {
    LevelFlow::SetHatching(false);
    if (GamePlayHelper::IsBossLevel()) {
        GameManager::LoadScene(SceneName::Gameplay_FinalBoss);
    } else if (LevelFlow::PetsNeedChoosing()) {
        // Opens the selection again; a player with too few pets to choose from goes straight back
        // with the selection unchanged, as LoadTank does not touch it.
        GameManager::LoadScene(SceneName::PetSelect);
    } else {
        LevelFlow::LoadTank();
    }
}

void GamePlayController::_ReturnMainMenu() { GameManager::LoadScene(SceneName::MainMenu); }

}  // namespace Tanko
