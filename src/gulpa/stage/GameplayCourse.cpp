/*
 * Runs the course of a level: spawning, growth, changes of stage, death and the end. Growth or the
 * bonus timer asks for another stage through PlayableFishLeftScreen, which sends the fish away,
 * pauses bubbles and bombs and remembers the mode. PlayableFishEnterScreen then clears the old
 * groups and makes that mode current, and the Start and Resume methods fill a stage with
 * creatures. Once isOver_ is set, no new spawn starts and no second result is shown.
 */
#include "gulpa/stage/GameplayController.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "gulpa/creatures/AdsBubbleManager.h"
#include "gulpa/creatures/BombGroupsManager.h"
#include "gulpa/creatures/BubbleGroupsManager.h"
#include "gulpa/stage/CameraController.h"
#include "gulpa/stage/FishGroupsManager.h"
#include "gulpa/stage/GameplaySceneController.h"
#include "gulpa/stage/PlayableFishController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

using namespace engine;

void GameplayController::AddPlayableFish(bool isFirstTime) {
    // One spawn runs at a time; a new request cuts off one that is still waiting for the camera.
    spawning_.Stop();
    if (!isOver_) spawning_ = Start(SpawnAnimation(isFirstTime));
}

Routine GameplayController::SpawnAnimation(bool isFirstTime) {
    constexpr float glideTime = 0.8F;
    constexpr float pause = 0.5F;
    if (playableFish && !playableFish->isDestroyed) DestroyPlayableFish();
    myCamera->Reset(glideTime);
    co_await Until([this] { return myCamera->isReady; });
    co_await Seconds(pause);

    playableFish = Instantiate(Prefabs().GetPlayableFishPrefab(Level().playableFishName)).Get<PlayableFishController>();
    // Level and points are read after the waits, so they are those of this moment, not of the
    // request.
    playableFish->Init(currentLv, currentGrowthPoint);
    PlaySound(spawnClip);
    if (isFirstTime) sceneUI->GrowthUp(currentLv, playableFish);
    // If the last fish died on its way to another stage, the new one is sent on there at once.
    if (pendingMode_) playableFish->LeftScreen(*pendingMode_);
}

void GameplayController::DestroyPlayableFish() {
    if (playableFish) playableFish->object().Destroy();
    playableFish = {};
}

bool GameplayController::GrowthUp() {
    const LevelData& level = Level();
    currentGrowthPoint = 0;
    // With a maxLv of 3, growing from 3 makes currentLv 4: the bar of level 3 is shown full, and
    // the level goes on to the boss or is won.
    if (++currentLv > level.maxLv) {
        sceneUI->UpdateGrowthPoint(level.lvMaxPoint.at(level.maxLv - 1), level.maxLv);
        if (level.bossStageData.bossStageAvailable) {
            PlayableFishLeftScreen(StageMode::BossStage);
        } else {
            Win();
        }
        return false;
    }
    PlaySound(growClip);
    if (currentLv == level.bonusStageData.levelIndex) {
        // The fish is about to leave, so it gets no icon of its new food here; ResumeNormalStage
        // passes the fish in after the bonus stage.
        sceneUI->GrowthUp(currentLv, {});
        PlayableFishLeftScreen(StageMode::BonusStage);
    } else {
        sceneUI->GrowthUp(currentLv, playableFish);
        fishManager->AddFishes(currentLv);
    }
    return true;
}

void GameplayController::UpdateBonusTimer() {
    // A time of 0 means that no countdown is running, so the fish is sent off once and not on
    // every later frame.
    if (stageMode != StageMode::BonusStage || stageRemainTime <= 0) return;
    // Clamped to exactly 0, so that the comparison below holds on the last frame.
    stageRemainTime = std::max(stageRemainTime - Time::delta(), 0.0F);
    if (stageRemainTime == 0) PlayableFishLeftScreen(StageMode::NormalStage);
    // Rounded up: 0.2 seconds still show as 1, and 0 appears only when the time is gone.
    sceneUI->UpdateTimer(ToInt(std::ceil(stageRemainTime)));
}

void GameplayController::PlayableFishLeftScreen(StageMode mode) {
    pendingMode_ = mode;
    SendFishAway();
    bubbleManager->Pause();
    bombManager->Pause();
    adsBubbleManager->StopCountDown();
    if (playableFish) playableFish->LeftScreen(mode);
}

void GameplayController::SendFishAway() {
    // Between two fish the camera's object stands in for the missing one.
    fishManager->EmptyFishes(playableFish ? playableFish->object() : myCamera->object());
}

void GameplayController::ChangeBackgroundStage(StageMode mode) { sceneUI->ChangeBackgroundStage(mode); }

bool GameplayController::PlayableFishEnterScreen(StageMode mode) {
    // A second arrival on the same stage changes nothing and is reported as false.
    if (mode == stageMode) return false;
    stageMode = mode;
    // Cleared before the boss stage spawns its fish, or that fish would be sent off again.
    pendingMode_.reset();
    DestroyGroups();
    sceneUI->ChangeBackgroundStage_End();
    myCamera->Init();
    if (mode == StageMode::BossStage) {
        EnterBossStage();
    } else if (playableFish) {
        playableFish->EnterScreen(mode);
    }
    GameManager::timeManager->ContinueTime(0);
    return true;
}

void GameplayController::EnterBossStage() {
    DestroyPlayableFish();
    myCamera->Reset(0);
    // The boss stage is played one level above the last, unless that goes beyond the largest
    // growth state.
    currentLv = std::min(Level().maxLv + 1, GameData::maxGrowthState);
    AddPlayableFish(false);
    sceneUI->ShowBossStageCautionAnimation();
}

void GameplayController::StartBonusStage() {
    fishManager->AddBonusStageFish();
    AddBubblesAndBombs();
    stageRemainTime = static_cast<float>(Level().bonusStageData.timeLimit);
    // With no time to count down, nothing else would ever end the stage.
    if (stageRemainTime <= 0) stageRemainTime = Time::step();
}

void GameplayController::ResumeNormalStage() {
    AddNormalStageGroups();
    sceneUI->GrowthUp(currentLv, playableFish);
}

void GameplayController::StartBossStage() {
    fishManager->AddBossStageFish();
    AddBubblesAndBombs();
}

void GameplayController::AddNormalStageGroups() {
    // At the start this adds the fish of level 1 alone. After a bonus stage at level 3 it adds
    // those of 1, 2 and 3, since the change of stage destroyed them.
    for (int lv = 1; lv <= currentLv; ++lv) fishManager->AddFishes(lv);
    fishManager->AddAlertFish(StageMode::NormalStage);
    AddBubblesAndBombs();
    adsBubbleManager->StartCountDown();
}

void GameplayController::AddBubblesAndBombs() {
    bubbleManager->AddBubbles();
    bombManager->AddBombs();
}

void GameplayController::DestroyGroups() {
    fishManager->DestroyFishGroup();
    bubbleManager->DestroyBubbleGroup();
    bombManager->DestroyBombGroup();
}

void GameplayController::UpdateBossStageRequirementNumber(int index, int value) {
    sceneUI->UpdateBossStageRequirementNumber(index, value);
    WinIfBossStageCleared();
}

void GameplayController::BossFishDied() {
    if (isOver_) return;
    UpdateHpBar();
    WinIfBossStageCleared();
}

void GameplayController::WinIfBossStageCleared() {
    if (Level().bossStageData.IsBossStageCleared()) Win();
}

void GameplayController::Die() {
    DestroyPlayableFish();
    if (isOver_) return;
    // A death in the bonus stage costs no life.
    if (stageMode != StageMode::BonusStage) ChangeRemainLifeValue(-1);
    if (remainLife <= 0) {
        GameOver();
    } else {
        sceneUI->Die();
    }
}

void GameplayController::GameOver() {
    // Whichever of a win and a game over comes first stands.
    if (!std::exchange(isOver_, true)) sceneUI->GameOver();
}

void GameplayController::Win() {
    if (std::exchange(isOver_, true)) return;
    spawning_.Stop();
    if (playableFish) playableFish->EndGame();
    // The reward is cut to the room left in the bank: 30 fish with room for 12 give 12.
    const int food = std::min(fishManager->GetTotalFishCount(), GameData::maxFoodBank - GameData::playerData->foodBank);
    SendFishAway();
    WinBanner banner = remainLife == GameData::maxLife ? WinBanner::Perfect : WinBanner::StageClear;
    // On a level with a boss this replaces either banner from above, however many lives are left.
    if (Level().bossStageData.bossStageAvailable) banner = WinBanner::ChallengePassed;
    sceneUI->Win(fishManager->levelTally(), food, 0, banner);
}

void GameplayController::EndGameplay() {
    DestroyGroups();
    adsBubbleManager->StopCountDown();
    DestroyPlayableFish();
}

}  // namespace Gulpa
