/*
 * Sets a level up, steers the fish by touch and keeps the score and the frenzy. OnCreate finds the
 * managers on its own object; the first frame then fills the UI, reads the settings and starts the
 * first spawn. From then on the pointer handlers record or drop a pointer, and Steer reads it each
 * frame to send the fish to the finger or where the pad points. Eating raises the frenzy, which
 * multiplies later popups and drains again with time.
 */
#include "gulpa/stage/GameplayController.h"

#include "data/gulpa/GameData.h"
#include "engine/content/Schema.h"
#include "gulpa/creatures/AdsBubbleManager.h"
#include "gulpa/creatures/BombGroupsManager.h"
#include "gulpa/creatures/BubbleGroupsManager.h"
#include "gulpa/stage/CameraController.h"
#include "gulpa/stage/FishGroupsManager.h"
#include "gulpa/stage/GamepadController.h"
#include "gulpa/stage/GameplaySceneController.h"
#include "gulpa/stage/PlayableFishController.h"
#include "platform/Settings.h"

namespace Gulpa {

using namespace engine;

void GameplayController::Describe(Schema<GameplayController>& schema) {
    ENGINE_FIELDS(schema, myCamera, gamePad, touchPoint, spawnClip, growClip);
    // For dumps; the controller sets these itself.
    ENGINE_FIELDS(schema, stageMode, currentLv, remainLife, currentScore, currentGrowthPoint, currentFrenzyScore);
    ENGINE_HANDLERS(schema, TouchControl_OnPointerDown, TouchControl_OnPointerDrag, TouchControl_OnPointerUp);
}

void GameplayController::OnCreate() {
    // A second controller removes itself and leaves the first in place; its own references stay
    // unset.
    if (Instance) return object().Destroy();
    Instance = this;
    sceneUI = Get<GameplaySceneController>();
    fishManager = Get<FishGroupsManager>();
    bubbleManager = Get<BubbleGroupsManager>();
    bombManager = Get<BombGroupsManager>();
    adsBubbleManager = Get<AdsBubbleManager>();
    Level().ReplaceFishTempColor();
}

void GameplayController::OnFirstFrame() {
    constexpr int bossLevelLives = 5;
    const bool hasBoss = Level().bossStageData.bossStageAvailable;
    sceneUI->Init();
    // Lives start at 0, so this change is the whole number.
    ChangeRemainLifeValue(hasBoss ? bossLevelLives : GameData::maxLife);
    sceneUI->UpdateScore(currentScore);
    if (Level().bonusStageData.levelIndex > 0) {
        fishManager->SetupBonusStageFishCountList();
        sceneUI->SetupBonusStageFishCount(fishManager->bonusTally());
        sceneUI->UpdateTimer(Level().bonusStageData.timeLimit);
    }
    if (hasBoss) {
        // The rows are filled from the remaining counts in the same data, so the reset goes first.
        Level().bossStageData.ResetBossStageClearCondition();
        sceneUI->SetupBossStageRequirementList();
    }
    myCamera->Init();
    ControlTypeChange();
    // Depends on the control type that the call before has just read.
    ChangeTouchPointDisplay();
    MusicVolChange();
    AddPlayableFish(true);
    AddNormalStageGroups();
}

void GameplayController::OnFrame() {
    Steer();
    if (currentFrenzyScore > 0) {
        currentFrenzyCountDownDuration -= Time::delta();
        // Losing a point starts the countdown anew, so without eating the frenzy drains a point at
        // a time until it is 0.
        if (currentFrenzyCountDownDuration < 0) UpdateFrenzyScore(-1);
    }
    UpdateBonusTimer();
}

int GameplayController::ScaledCount(int count) const {
    // The offset is a quotient of floats, and can come out a hair short of 0.8 or 1.
    constexpr float tolerance = 1e-3F;
    // An offset of 0.79999 and a count of 10 give 7.9999, which would be cut to 7; the tolerance
    // lifts it over 8.
    return ToInt(bgScaleOffset * static_cast<float>(count) + tolerance);
}

void GameplayController::Steer() {
    // The pointer is empty while no finger is down, so this case must be ruled out before the
    // branches that read it.
    if (playableFish && !isTouching()) {
        playableFish->StopMoving();
    } else if (playableFish && controlType == ControlType::Pad) {
        // The first drag only places the pad, with its knob at the centre, so the fish is sent to
        // where it already is until the next one.
        gamePad->_Joystick_OnDrag(*pointerEventData);
        playableFish->Move(gamePad->GetFishDirection(playableFish->position()));
    } else if (playableFish) {
        playableFish->Move(pointerEventData->worldPosition());
    }
    if (isTouching()) touchPoint->SetPosition(pointerEventData->worldPosition());
    touchPoint->SetActive(controlType == ControlType::Touch && isTouching() && displayTouchPoint);
}

void GameplayController::TouchControl_OnPointerDown() {
    // The first finger keeps control; another that lands meanwhile is ignored.
    if (!isTouching()) pointerEventData = Ui::pointer();
}

void GameplayController::TouchControl_OnPointerDrag() {
    // With no pointer recorded, a drag by any finger takes over the steering.
    if (!isTouching() || pointerEventData->finger == Ui::pointer().finger) pointerEventData = Ui::pointer();
}

void GameplayController::TouchControl_OnPointerUp() {
    pointerEventData.reset();
    if (controlType == ControlType::Pad) gamePad->_Joystick_OnEndDrag();
}

void GameplayController::ControlTypeChange() {
    const int stored = platform::Settings::GetInt(NameOf(PlayerPrefsVal::ControlType), Index(ControlType::Pad));
    controlType = stored == Index(ControlType::Touch) ? ControlType::Touch : ControlType::Pad;
    // Put away under a finger, the pad would come back where that finger was, and steer from there.
    if (controlType == ControlType::Touch) gamePad->_Joystick_OnEndDrag();
    gamePad->object().SetActive(controlType == ControlType::Pad);
}

void GameplayController::ChangeTouchPointDisplay() {
    displayTouchPoint = controlType == ControlType::Touch &&
                        platform::Settings::GetInt(NameOf(PlayerPrefsVal::DisplayTouchPoint), 1) == 1;
}

void GameplayController::Eat(int score, Vec2 position, FishName fishName, int fishColor) {
    // The popup goes first, so the fish that lifts the frenzy to a new level is still scored at
    // the old one.
    PopupScore(score, position);
    UpdateFrenzyScore(1);
    fishManager->CountEated(fishName, fishColor);
}

void GameplayController::PopupScore(int value, Vec2 position) {
    // Losses are not multiplied, and a level of 0, before any frenzy, counts as 1.
    sceneUI->PopupScore(value > 0 ? value * std::max(currentFrenzyLevel, 1) : value, position);
}

void GameplayController::SchoolBonus(Vec2 position) {
    constexpr int bonus = 200;
    PopupScore(bonus, position);
    sceneUI->PopupSchoolBonusText(position);
}

void GameplayController::TailBonus(Vec2 position) {
    constexpr int bonus = 100;
    PopupScore(bonus, position);
    sceneUI->PopupTailBonusText(position);
}

void GameplayController::UpdateFrenzyScore(int add) {
    constexpr int letters = 7;
    constexpr int topLevel = 3;
    constexpr int pointsPerLevel = letters * frenzyLetterValue;
    // The range is 0 to 28, with 14 points to a level. A score of 17 gives level 2 with one letter
    // lit (17 % 14 = 3, 3 / 2 = 1); 28 gives level 3 with none.
    currentFrenzyScore = std::clamp(currentFrenzyScore + add, 0, (topLevel - 1) * pointsPerLevel);
    if (currentFrenzyScore == 0) return sceneUI->UpdateFrenzyText(-1, 0);
    currentFrenzyLevel = currentFrenzyScore / pointsPerLevel + 1;
    currentFrenzyCountDownDuration = frenzyCountDownDuration;
    sceneUI->UpdateFrenzyText(currentFrenzyLevel, currentFrenzyScore % pointsPerLevel / frenzyLetterValue);
}

void GameplayController::UpdateScore(int value) {
    // A loss can't take the score below 0.
    currentScore = std::max(currentScore + value, 0);
    sceneUI->UpdateScore(currentScore);
}

void GameplayController::UpdateGrowthPoint(int points) {
    currentGrowthPoint = points;
    sceneUI->UpdateGrowthPoint(points, currentLv);
}

void GameplayController::ChangeRemainLifeValue(int change) {
    remainLife += change;
    sceneUI->UpdateRemainLife(remainLife);
}

}  // namespace Gulpa
