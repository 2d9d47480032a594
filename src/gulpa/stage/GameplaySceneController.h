#pragma once

#include <string>
#include <vector>

#include "data/gulpa/StageData.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Particles.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "gulpa/stage/FishTally.h"
#include "shell/ads/UIController_AdsEnable.h"

namespace Gulpa {

class AbilityUIController;
class PlayableFishController;

enum class WinBanner { StageClear, Perfect, ChallengePassed };

/// The screen of a stage: its background and display, and the banners, fades, panels and ads between its phases.
class GameplaySceneController : public UIController_AdsEnable {
public:
    /// The values of `adsIndex`.
    enum Ad { StageChangeAd, WinAd, AbilityAd, ShieldPointAd, AdsBubbleAd };
    enum class SaveResult { Retrying = -2, Saving = -1, None = 0, Done = 1 };

    engine::Sound bgMusic, bgMusic_BonusStage, bgMusic_BossStage;
    engine::Sound winClip, dieClip, gameOverClip, eatClip, countClip;
    engine::Sound schoolBonusClip, bossStageCautionClip, bossRequirementDoneClip;
    engine::Sound frenzyClip, superFrenzyClip, extraLifeClip, bubblePopClip;
    std::vector<engine::Ref<engine::AudioSource>> sceneMusicAudio;

    engine::Ref<engine::Object> background;  ///< Its container, until there is one.
    engine::Ref<engine::Particles> bgBubbles;
    engine::Ref<engine::Object> growthBar, frenzyLetters, bonusStageFishCounts, bossStageRequirementList;
    engine::Ref<engine::Slider> growthBar_ShieldPoint;
    engine::Ref<engine::Image> bossHp, screenEffect;
    engine::Ref<engine::Animator> cautionEffect;
    engine::Ref<engine::Text> scoreText, remainLifeText, timerText;
    std::vector<engine::Ref<engine::Image>> playableFishIcons;
    engine::Ref<engine::Button> menuButton, shieldPointButton;
    engine::Ref<AbilityUIController> abilityUIController;

    engine::Ref<engine::Object> bubbleLetter_Sorry, bubbleLetter_StageClear, bubbleLetter_Perfect;
    engine::Ref<engine::Object> bubbleLetter_ChallengePassed, bubbleLetter_GameOver;
    engine::Ref<engine::Object> winPanel, gameoverPanel, savingPanel, savingError, abilityAdsPanel, shieldPointPanel;
    engine::Ref<engine::Object> fishCounts;
    engine::Ref<engine::Text> totalCountText, funFactText, loadingAdsText;
    engine::Ref<engine::Button> winButton;

    engine::Template growthStatePrefab, growthStatePrefab_BossStage, popupScorePrefab;
    engine::Template winPanelFishCountPrefab, gameplayFishCountPrefab, bonusTextPrefab;
    std::vector<engine::Sprite> menuFishSprites;      ///< By `FishName`.
    std::vector<engine::Sprite> playableFishSprites;  ///< By `PlayableFishName`.
    std::vector<engine::Sprite> frenzyLetterSprites;  ///< By frenzy level, from 1.
    engine::Sprite startBubbleSprite, schoolBonusText, tailBonusText;

    /// Runs ahead of the controller's while the screen is black between two stages.
    StageMode stageMode = StageMode::NormalStage;
    SaveResult saveResult = SaveResult::None;
    int totalCount = 0;
    bool skipCount = false;
    bool showWinPanel = false;

    static void Describe(engine::Schema<GameplaySceneController>& schema);

    // The display.
    void Init();
    virtual void SetupTheme();
    void SetBound();
    static engine::Template GetBackground(int index);
    virtual void SetupGrowthBar();
    virtual void SetupGrowthBar_ShieldPoint(bool isEnable);
    void UpdateGrowthPoint(int points, int lv);
    /// Marks the growth level as reached; a fish, when given, thinks of its new prey.
    void GrowthUp(int lv, engine::Ref<PlayableFishController> fish);
    /// A level below 0 hides the letters.
    void UpdateFrenzyText(int level, int lit);
    void UpdateScore(int score);
    void UpdateTimer(int seconds);
    void UpdateRemainLife(int lives);
    void PopupScore(int value, engine::Vec2 position);
    void PopupSchoolBonusText(engine::Vec2 position);
    void PopupTailBonusText(engine::Vec2 position);
    virtual void SetupBonusStageFishCount(const FishTally& kinds);
    void UpdateBonusStageFishCounts(int index, int value);
    virtual void SetupBossStageRequirementList();
    /// Row 0 is the star bubbles, row 1 the pearls, and the required fish follow.
    void UpdateBossStageRequirementNumber(int index, int value);
    void UpdateHpBar();
    void UpdateMusicVol();
    std::string GetDebugText() const;

    // The flow. A shown panel stops time; hiding the last one lets it come back.
    void ShowPanel(engine::Ref<engine::Object> panel) override;
    void HidePanel(engine::Ref<engine::Object> panel) override;
    void ChangeBackgroundStage(StageMode mode);
    void ChangeBackgroundStage_End();
    void ShowBossStageCautionAnimation();
    void Die();
    void GameOver();
    void MapButton_Click();
    void ReplayButton_Click();

    // The win.
    void Win(const FishTally& eaten, int total, int starBubbles, WinBanner banner);
    void SkipWinResult() { skipCount = true; }
    void OnSavePlayerDataResultHandler(bool isSuccess);
    void RetrySavePlayerData();
    /// Goes on to the win panel, or stays there, although the save has failed.
    void ContinueWithoutSaving();

    // Rewarded ads.
    void ShowAbilityAdsPanel(AbilityName abilityName, engine::Color color, engine::Sprite icon, int level);
    void ShowAbilityAds();
    void ShowShieldPointAds();
    void ShowAdsBubbleAds();
    void PrepareWatchAds(int index) override;
    void ShowLoadingPanel() override;
    void GiveAdsReward() override;
    void FailedLoadAds() override;

protected:
    void OnCreate() override;

private:
    /// A row of the win panel, with what it has yet to pay into the food bank.
    struct WinRow {
        engine::Ref<engine::Object> object;
        int count;
    };

    void ShowFishIcon(engine::Image& icon, FishName name, int color) const;
    engine::Object& AddFishRow(const engine::Template& prefab, engine::Ref<engine::Object> list, FishName name,
                               int color, int count) const;
    void PopupBonusText(engine::Sprite text, engine::Vec2 position) const;
    bool showsBossHp() const;
    /// The ad was not asked for by the player, so play goes on whether it is watched or not.
    bool isInterlude() const { return adsIndex == StageChangeAd || adsIndex == WinAd; }
    void ScaleBackground();
    /// After a resize: the sea covers the screen again, and the camera keeps within the new sea.
    void FollowScreenShape();
    void ShowStageLayout();

    engine::Routine Fade(float from, float to, float seconds);
    engine::Routine FadeToNextStage();
    engine::Routine BossStageCaution();
    engine::Routine DisplayBubbleLetters(engine::Ref<engine::Object> group);
    engine::Routine DieSequence();
    engine::Routine GameOverSequence();

    void Save(SaveResult attempt);
    void ShowFoodBank(int food);
    engine::Routine WinSequence(WinBanner banner);
    engine::Routine ShowWinPanel(int total);
    engine::Routine RevealRows();
    engine::Routine CountRows(int food);
    engine::Routine ShowFunFact();
    engine::Routine EatEffect(engine::Ref<engine::Image> effect);
    engine::Wait UnlessSkipped(float realSeconds) const;

    std::vector<WinRow> winRows_;
    int frenzyLevelShown_ = 0;  ///< So that only a rise of the frenzy level sounds.
    engine::RoutineHandle dying_;
    engine::Subscription saveSubscription_;
    engine::Subscription reshapedSubscription_;
};

}  // namespace Gulpa
