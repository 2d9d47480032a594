#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/gulpa/StageData.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Pointer.h"
#include "gulpa/stage/GameObjectController.h"
#include "gulpa/stage/Services.h"

namespace Gulpa {

class AbilityUIController;
class AdsBubbleManager;
class BombGroupsManager;
class BubbleGroupsManager;
class CameraController;
class FishController;
class FishGroupsManager;
class GamepadController;
class GameplaySceneController;
class OysterController;
class PlayableFishController;

/// The hub of a stage: it keeps lives, score, growth and frenzy, and leads from the set-up to a win or a game over.
class GameplayController : public engine::Component {
public:
    static constexpr int frenzyLetterValue = 2;          ///< Frenzy points to a letter.
    static constexpr float frenzyCountDownDuration = 1;  ///< Seconds to lose a frenzy point.

    static inline engine::Ref<GameplayController> Instance;

    engine::Ref<CameraController> myCamera;
    engine::Ref<GamepadController> gamePad;
    engine::Ref<engine::Object> touchPoint;
    engine::Sound spawnClip, growClip;

    /// These stand on the controller's own object.
    engine::Ref<GameplaySceneController> sceneUI;
    engine::Ref<FishGroupsManager> fishManager;
    engine::Ref<BubbleGroupsManager> bubbleManager;
    engine::Ref<BombGroupsManager> bombManager;
    engine::Ref<AdsBubbleManager> adsBubbleManager;

    /// In the world, about the origin.
    float screen_minX = 0, screen_maxX = 0, screen_minY = 0, screen_maxY = 0;
    float bg_minX = 0, bg_maxX = 0, bg_minY = 0, bg_maxY = 0;
    float bgScaleOffset = 1;  ///< Below 1 on a narrow stage, which holds fewer fish and mines.

    StageMode stageMode = StageMode::NormalStage;
    int currentLv = 1;
    int remainLife = 0;  ///< With the fish in play.
    int currentScore = 0;
    int currentGrowthPoint = 0;
    int currentFrenzyScore = 0;
    int currentFrenzyLevel = 0;
    float currentFrenzyCountDownDuration = 0;
    float stageRemainTime = 0;
    bool shieldPointEnable = false;  ///< Growth points survive a death.
    engine::Ref<PlayableFishController> playableFish;

    ControlType controlType = ControlType::Pad;
    std::optional<engine::Pointer> pointerEventData;
    bool displayTouchPoint = false;

    static void Describe(engine::Schema<GameplayController>& schema);

    /// The level has been won or lost.
    bool isOver() const { return isOver_; }
    bool isTouching() const { return pointerEventData.has_value(); }
    /// `count` times `bgScaleOffset`, rounded down.
    int ScaledCount(int count) const;

    // Scoring.
    void Eat(int score, engine::Vec2 position, FishName fishName, int fishColor);
    void Eat(int score, engine::Vec2 position) { PopupScore(score, position); }
    /// The score changes when the popup arrives.
    void PopupScore(int value, engine::Vec2 position);
    void SchoolBonus(engine::Vec2 position);
    void TailBonus(engine::Vec2 position);
    void UpdateScore(int value);
    void UpdateGrowthPoint(int points);
    void ChangeRemainLifeValue(int change);
    void StarBubbleEated();
    void UpdateBonusStageFishCounts(int index, int value);
    void UpdateBossStageRequirementNumber(int index, int value);
    void UpdateHpBar();
    void BossFishDied();

    // The course of the level.
    /// Whether the fish grows on this stage.
    virtual bool GrowthUp();
    virtual void Die();
    virtual void Win();
    virtual void GameOver();
    void EndGameplay();
    void AddPlayableFish(bool isFirstTime);
    engine::Ref<PlayableFishController> GetCurrentPlayableFish() const { return playableFish; }
    /// A change of stage goes through these three in turn.
    void PlayableFishLeftScreen(StageMode mode);
    void ChangeBackgroundStage(StageMode mode);
    bool PlayableFishEnterScreen(StageMode mode);
    void StartBonusStage();
    void ResumeNormalStage();
    void StartBossStage();

    // Creatures.
    void AddOyster(engine::Ref<OysterController> oyster);
    void AddSingleFishToGroup(engine::Ref<FishController> fish);
    void ShowAlert(engine::Ref<engine::Object> fish, bool isLeftAlert);
    void StunAllFish(float duration);

    // Abilities.
    bool StartAbility(AbilityName abilityName, float duration, const ParameterRows& parameters, int level);
    int GetAbilityLv(AbilityName abilityName);
    void StartSpeedAbilityMaxSkill(float speed);
    void EndSpeedAbilityMaxSkill();
    void AddCurrentAbility(AbilityName abilityName);
    void RemoveCurrentAbility(AbilityName abilityName);
    void ActivePotionAbilityMaxLv();
    void StopPotionAbilityCooldown();

    // The camera.
    void ShakeCamera(float amount = 0.1F, float duration = 0.3F);
    void ActiveCamera();
    void StopCamera();
    /// Left, right, bottom and top.
    std::array<float, 4> GetCameraBound() const;

    // Panels and ads.
    void ShowPanel(engine::Ref<engine::Object> panel);
    void HidePanel(engine::Ref<engine::Object> panel);
    void ShowAbilityAdsPanel(AbilityName abilityName, engine::Color background, engine::Sprite icon, int level);
    void ShowFishThankYouBubble(int type);
    void AdsBubbleDestroyed(bool showPanel);
    void ShowAdsBubbleAds();
    void AdsBubbleResult(bool isSuccess);
    std::string GetDebugText() const;

    // Each reads its stored setting again.
    void ControlTypeChange();
    void ChangeTouchPointDisplay();
    void UpdatePadSize();
    void MusicVolChange();
    void UpdateAbilityButtonDisplayType();
    void UpdateAbilityButtonDisplaySize();

    // Bound to the touch area.
    void TouchControl_OnPointerDown();
    void TouchControl_OnPointerDrag();
    void TouchControl_OnPointerUp();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    AbilityUIController& abilityBar() const;
    void Steer();
    void UpdateFrenzyScore(int add);
    void UpdateBonusTimer();
    void WinIfBossStageCleared();
    void AddNormalStageGroups();
    void AddBubblesAndBombs();
    void SendFishAway();
    void DestroyGroups();
    void DestroyPlayableFish();
    void EnterBossStage();
    engine::Routine SpawnAnimation(bool isFirstTime);

    std::optional<StageMode> pendingMode_;  ///< Kept until it is entered, since the fish can die on its way there.
    engine::RoutineHandle spawning_;
    bool isOver_ = false;
};

}  // namespace Gulpa
