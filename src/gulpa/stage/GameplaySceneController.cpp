/*
 * Shows a stage and its counters: music, background and bubbles, growth bar, frenzy letters,
 * score, lives, timer and the rows of the bonus and boss stages. GameplayController pushes values
 * in, and stageMode decides which parts are seen. Going the other way, SetBound writes the extents
 * of screen and sea into that controller, so the theme has to be set up before anything is placed
 * by them. Rows and bars are found by index or by the names of their children, so the prefabs and
 * the order of adding must match the code.
 */
#include "gulpa/stage/GameplaySceneController.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "engine/content/Schema.h"
#include "engine/core/Strings.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "gulpa/creatures/AbilityUIController.h"
#include "gulpa/stage/BgScaler.h"
#include "gulpa/stage/CameraController.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/PlayableFishController.h"
#include "gulpa/stage/PopupScoreController.h"
#include "gulpa/stage/PrefabManager.h"
#include "platform/Settings.h"

namespace Gulpa {

using namespace engine;

namespace {

// Entry `level - 1` colours the letters not yet lit at a level, and entry `level` the lit ones.
// Level 3 has no entry for lit letters and needs none, since the frenzy score is capped where that
// level begins, with none lit.
constexpr std::array frenzyLetterColors{Color::White(), Color{0.2F, 1, 0}, Color{1, 0.2F, 0}};

/// How much larger the sea is than in the first nine levels; it grows with every player fish.
float SeaGrowth() {
    constexpr int levelsPerFish = 9;
    constexpr float growthPerFish = 0.15F;
    // Whole-number division: levels 1 to 9 give 0, level 10 gives 1 and so 0.15, level 19 gives 2
    // and so 0.3.
    const int fish = (GameManager::currentLevel - 1) / levelsPerFish;
    return growthPerFish * static_cast<float>(fish);
}

Image& IconOf(const Object& entry) { return *entry.Find("Icon")->Get<Image>(); }
Text& CounterOf(const Object& row) { return *row.Find("Count")->Get<Text>(); }

}  // namespace

void GameplaySceneController::Describe(Schema<GameplaySceneController>& schema) {
    schema.Extends<UIController_AdsEnable>();
    ENGINE_FIELDS(schema, bgMusic, bgMusic_BonusStage, bgMusic_BossStage, winClip, dieClip, gameOverClip, eatClip,
                  countClip, schoolBonusClip, bossStageCautionClip, bossRequirementDoneClip, sceneMusicAudio);
    ENGINE_FIELDS(schema, frenzyClip, superFrenzyClip, extraLifeClip, bubblePopClip);
    ENGINE_FIELDS(schema, background, bgBubbles, growthBar, frenzyLetters, bonusStageFishCounts,
                  bossStageRequirementList, growthBar_ShieldPoint, bossHp, screenEffect, cautionEffect, scoreText,
                  remainLifeText, timerText, playableFishIcons, menuButton, shieldPointButton, abilityUIController);
    ENGINE_FIELDS(schema, bubbleLetter_Sorry, bubbleLetter_StageClear, bubbleLetter_Perfect,
                  bubbleLetter_ChallengePassed, bubbleLetter_GameOver, winPanel, gameoverPanel, savingPanel,
                  savingError, abilityAdsPanel, shieldPointPanel, fishCounts, totalCountText, funFactText,
                  loadingAdsText, winButton);
    ENGINE_FIELDS(schema, growthStatePrefab, growthStatePrefab_BossStage, popupScorePrefab, winPanelFishCountPrefab,
                  gameplayFishCountPrefab, bonusTextPrefab, menuFishSprites, playableFishSprites, frenzyLetterSprites,
                  startBubbleSprite, schoolBonusText, tailBonusText);
    ENGINE_HANDLERS(schema, MapButton_Click, ReplayButton_Click, SkipWinResult, RetrySavePlayerData,
                    ContinueWithoutSaving, ShowAbilityAds, ShowShieldPointAds);
}

void GameplaySceneController::OnCreate() {
    UIController_AdsEnable::OnCreate();
    // Both handlers capture `this`, so neither subscription may outlive the controller.
    saveSubscription_ = GameManager::OnSavePlayerDataResult.Subscribe(
        [this](bool isSuccess) { OnSavePlayerDataResultHandler(isSuccess); });
    reshapedSubscription_ = Screen::reshaped().Subscribe([this] { FollowScreenShape(); });
}

void GameplaySceneController::FollowScreenShape() {
    // Until the first stage sets up its theme, the background is an empty place holder.
    if (!background->Get<BgScaler>()) return;
    // SetBound measures the background at its present scale, so the scaling goes first.
    ScaleBackground();
    SetBound();
    Stage().myCamera->SetLimits();
}

// Meant to run once for a level: SetupGrowthBar adds entries to the bar, and a second run would
// add another set behind them.
void GameplaySceneController::Init() {
    stageMode = StageMode::NormalStage;
    SetupTheme();
    SetupGrowthBar();
    for (const auto& icon : playableFishIcons) {
        icon->sprite = playableFishSprites.at(Index(Level().playableFishName));
        icon->material = Prefabs().GetPlayableFishMaterial(Level().playableFishName);
    }
    funFactText->text = GameData::GetFunFact(GameManager::currentLevel);
    ShowStageLayout();
    frenzyLetters->SetActive(false);
}

void GameplaySceneController::ShowStageLayout() {
    const bool inBonus = stageMode == StageMode::BonusStage;
    const bool inBoss = stageMode == StageMode::BossStage;
    timerText->object().parent()->SetActive(inBonus);
    bonusStageFishCounts->SetActive(inBonus);
    bossStageRequirementList->parent()->SetActive(inBoss);
    bossHp->object().parent()->SetActive(showsBossHp());
    if (showsBossHp()) {
        UpdateHpBar();
        // The letters make way for the boss's health; UpdateFrenzyText keeps them hidden as long
        // as that bar is shown.
        frenzyLetters->SetActive(false);
    }
    // White leaves the sprite's own colours untinted, so the boss's icon on the growth bar appears
    // in full.
    if (inBoss) growthBar->Find("BossIcon")->Get<Image>()->color = Color::White();
}

bool GameplaySceneController::showsBossHp() const {
    return stageMode == StageMode::BossStage && Level().bossStageData.bossFishMaxHp > 0;
}

// Everything here is chosen by stageMode, which must therefore be set beforehand. The boss stage
// pauses the music without starting another track at this point.
void GameplaySceneController::SetupTheme() {
    int index = Level().backgroundIndex;
    if (stageMode == StageMode::BossStage) {
        GameManager::audioManager->PauseBackgroundMusic();
        index = Level().bossStageData.backgroundIndex;
    } else if (stageMode == StageMode::BonusStage) {
        GameManager::audioManager->PlayBackgroundMusic(bgMusic_BonusStage);
        index = Level().bonusStageData.backgroundIndex;
    } else {
        GameManager::audioManager->PlayBackgroundMusic(bgMusic);
    }
    background = Instantiate(GetBackground(index), {0, 0}, background);
    // Scaling and measuring work on the background that was just made, in this order.
    ScaleBackground();
    SetBound();
}

Template GameplaySceneController::GetBackground(int index) {
    // Backgrounds 0 and 1 alone have a variant with the prefix: index 1 then loads
    // "Temp_Background1", while index 2 loads "Background2" in either case.
    const bool temp = (index == 0 || index == 1) && GameManager::IsTempAsset();
    return Template::Load(std::string("_Gulpa/GameplayBackground/") + (temp ? "Temp_" : "") + "Background" +
                          std::to_string(index));
}

void GameplaySceneController::ScaleBackground() {
    constexpr float smallestSea = 1.2F;
    float size = smallestSea;
    // A size given by the level wins. Otherwise level 10 gets 1.2 + 0.15 = 1.35. Bonus and boss
    // stages keep 1.2 whatever the level.
    if (stageMode == StageMode::NormalStage) size = Level().bgSize > 0 ? Level().bgSize : smallestSea + SeaGrowth();
    // Read before the scale changes, or the ratio below would be 1. As it is the scale of the last
    // call and not of the first, the sizes also hold when the screen is reshaped again and again.
    const Vec2 before = background->localScale();
    background->Get<BgScaler>()->SetScaleValue(size);
    // Decorations move apart with the background, but keep their size.
    for (const auto& decoration : background->Child(0).children()) {
        // When the background goes from 1 to 1.5, a decoration at 0.9 is set to 0.6, and 0.6 * 1.5
        // is 0.9 again.
        decoration->SetLocalScale(decoration->localScale() * before / background->localScale());
    }
}

void GameplaySceneController::SetBound() {
    GameplayController& stage = Stage();
    // About the origin, where the camera is about to be put, wherever the last stage left it.
    const Vec2 screen = Camera::main()->view().extents();
    // The extents are half sizes, so they serve as the bounds directly, while the sea's full size
    // is halved below.
    stage.screen_minX = -screen.x;
    stage.screen_maxX = screen.x;
    stage.screen_minY = -screen.y;
    stage.screen_maxY = screen.y;
    // The collider's size is without scale: 20 units wide at a scale of 1.5 make a sea of 30, from
    // -15 to 15.
    const Vec2 sea = background->Get<BoxCollider>()->size * background->localScale();
    stage.bg_minX = -sea.x / 2;
    stage.bg_maxX = sea.x / 2;
    stage.bg_minY = -sea.y / 2;
    stage.bg_maxY = sea.y / 2;

    // Shares of the sea's height: the middle of the box that the bubbles start in, and its height.
    constexpr float bubblesMiddle = 0.25F, bubblesHeight = 0.7F;
    // Ten bubbles in the sea of the first nine levels, and more as the sea grows.
    constexpr float bubblesPerSize = 9, firstSize = 1.15F;
    // In a sea 20 high the bottom is at -10, so the middle of the box is at -5. With its height of
    // 14 it reaches from -12, a little below the sea, up to 2.
    bgBubbles->SetPosition({0, stage.bg_minY + bubblesMiddle * sea.y});
    bgBubbles->area = {sea.x, bubblesHeight * sea.y};
    // The first nine levels give 9 * 1.15 = 10.35, cut to 10; level 10 gives 9 * 1.3 = 11.7, cut
    // to 11.
    bgBubbles->maxParticles = ToInt(bubblesPerSize * (firstSize + SeaGrowth()));
}

void GameplaySceneController::ShowFishIcon(Image& icon, FishName name, int color) const {
    icon.sprite = menuFishSprites.at(Index(name));
    icon.material = Prefabs().GetFishMaterial(color);
}

// Adds one entry for each level, in order, so that level `lv` is later found as child `lv - 1`.
// The level's lists of points, fish and colours need at least maxLv items, because `at` throws
// beyond their end.
void GameplaySceneController::SetupGrowthBar() {
    const LevelData& level = Level();
    for (int i = 0; i < level.maxLv; ++i) {
        // The last entry uses the prefab with the boss's icon when a boss stage follows it.
        const bool leadsToBoss = i == level.maxLv - 1 && level.bossStageData.bossStageAvailable;
        const Object& entry = Instantiate(leadsToBoss ? growthStatePrefab_BossStage : growthStatePrefab, growthBar);
        if (leadsToBoss) ShowFishIcon(*entry.Find("BossIcon")->Get<Image>(), level.bossStageData.menuFish_Boss, 0);
        entry.Get<Slider>()->maxValue = static_cast<float>(level.lvMaxPoint.at(i));
        ShowFishIcon(IconOf(entry), level.menuFishes.at(i), level.menuFishColor.at(i));
    }
    // This bar runs over all levels together, as a percentage.
    growthBar_ShieldPoint->maxValue = 100;
    growthBar_ShieldPoint->SetValue(0);
    SetupGrowthBar_ShieldPoint(false);
    // Uncovers the first entry; there is no fish yet to be told what it can eat.
    GrowthUp(1, {});
}

// The flag that decides whether points survive a death and the bar that shows it change together
// here.
void GameplaySceneController::SetupGrowthBar_ShieldPoint(bool isEnable) {
    Stage().shieldPointEnable = isEnable;
    growthBar_ShieldPoint->object().SetActive(isEnable);
}

void GameplaySceneController::UpdateGrowthPoint(int points, int lv) {
    const LevelData& level = Level();
    // Past the last level the bar stays full: with a maxLv of 3, level 4 is shown as level 3 with
    // all its points. The stage is tested as well, because the cap on growth can leave the level
    // at maxLv there.
    if (lv > level.maxLv || stageMode == StageMode::BossStage) {
        lv = level.maxLv;
        points = level.lvMaxPoint.at(lv - 1);
    }
    growthBar->Child(lv - 1).Get<Slider>()->SetValue(static_cast<float>(points));
    // The lower limit of 1 avoids a division by zero for a level that needs no points.
    const float share = static_cast<float>(points) / static_cast<float>(std::max(level.lvMaxPoint.at(lv - 1), 1));
    // With four levels, half the points of level 2 give 25 * (0.5 + 1) = 37.5.
    growthBar_ShieldPoint->SetValue(100 / static_cast<float>(level.maxLv) * (share + static_cast<float>(lv - 1)));
}

void GameplaySceneController::GrowthUp(int lv, Ref<PlayableFishController> fish) {
    // Fills the bar of the level just finished, whatever it showed before; level 1 has none before
    // it. For level 3 that is item 1 of the list, the points of level 2.
    if (lv > 1) UpdateGrowthPoint(Level().lvMaxPoint.at(lv - 2), lv - 1);
    const Object& entry = growthBar->Child(lv - 1);
    entry.Find("Cover")->SetActive(false);
    // The fish gets the sprite and material from the bar's own entry, so the two show the same
    // food.
    if (fish) fish->ShowYummyFish(IconOf(entry).sprite, IconOf(entry).material);
}

void GameplaySceneController::UpdateFrenzyText(int level, int lit) {
    // Keeps the level shown last, with the -1 of an ended frenzy stored as 0, so that the next
    // frenzy counts as a rise again.
    const int reached = std::exchange(frenzyLevelShown_, std::max(level, 0));
    if (level <= 0) return frenzyLetters->SetActive(false);
    // Heard only when the level rises to 2 or 3, not when it drops back or when a letter lights up
    // within a level.
    if (level > reached && level > 1) PlaySound(level > 2 ? superFrenzyClip : frenzyClip);
    // The last child is the sign for the level; those before it are the letters.
    const int sign = frenzyLetters->childCount() - 1;
    frenzyLetters->Child(sign).Get<Image>()->sprite = frenzyLetterSprites.at(level - 1);
    for (int i = 0; i <= sign; ++i) {
        // At level 2 with three lit, the first three take entry 2 and the others entry 1.
        frenzyLetters->Child(i).Get<Image>()->color = frenzyLetterColors.at(i < lit ? level : level - 1);
    }
    if (!showsBossHp()) frenzyLetters->SetActive(true);
}

void GameplaySceneController::UpdateScore(int score) { scoreText->text = std::to_string(score); }

void GameplaySceneController::UpdateTimer(int seconds) {
    // 75 seconds are shown as 01:15.
    timerText->text = Padded(seconds / 60, 2) + ":" + Padded(seconds % 60, 2);
}

void GameplaySceneController::UpdateRemainLife(int lives) {
    // The number includes the fish in play, so 3 lives show 2 in reserve. The limit keeps 0 lives
    // from showing as -1.
    remainLifeText->text = std::to_string(std::max(lives - 1, 0));
}

void GameplaySceneController::PopupScore(int value, Vec2 position) {
    // The popup is given the first child of the score text as its target, so the order of the
    // children there matters.
    Object& target = scoreText->object().Child(0);
    Instantiate(popupScorePrefab, position, target).Get<PopupScoreController>()->Init(value, target);
}

void GameplaySceneController::PopupSchoolBonusText(Vec2 position) {
    PlaySound(schoolBonusClip);
    PopupBonusText(schoolBonusText, position);
}

void GameplaySceneController::PopupTailBonusText(Vec2 position) { PopupBonusText(tailBonusText, position); }

void GameplaySceneController::PopupBonusText(Sprite text, Vec2 position) const {
    const Object& popup = Instantiate(bonusTextPrefab, position);
    popup.Get<SpriteRenderer>()->sprite = text;
    // The text drifts straight up, one world unit a second.
    popup.Get<Body>()->velocity = {0, 1};
}

// The prefab must have children named "Icon" and "Count", as both are used without a check.
Object& GameplaySceneController::AddFishRow(const Template& prefab, Ref<Object> list, FishName name, int color,
                                            int count) const {
    Object& row = Instantiate(prefab, list);
    ShowFishIcon(IconOf(row), name, color);
    CounterOf(row).text = std::to_string(count);
    return row;
}

// The order of the tally becomes the order of the rows, and UpdateBonusStageFishCounts relies on
// it.
void GameplaySceneController::SetupBonusStageFishCount(const FishTally& kinds) {
    for (const auto& [name, color, count] : kinds.entries())
        AddFishRow(gameplayFishCountPrefab, bonusStageFishCounts, name, color, count);
}

void GameplaySceneController::UpdateBonusStageFishCounts(int index, int value) {
    CounterOf(bonusStageFishCounts->Child(index)).text = std::to_string(value);
}

void GameplaySceneController::SetupBossStageRequirementList() {
    const BossStageData& boss = Level().bossStageData;
    int index = 0;
    // The first two rows are already in the list, star bubbles before pearls.
    for (const int number : {boss.remainStarBubbleNumber, boss.remainPearlNumber}) {
        Object& row = bossStageRequirementList->Child(index++);
        // A row that is not needed is hidden rather than removed, so the indices of the fish rows
        // behind it do not shift.
        row.SetActive(number > 0);
        CounterOf(row).text = std::to_string(number);
    }
    for (std::size_t i = 0; i < boss.requirementFishList.size(); ++i) {
        const FishData& fish = *boss.requirementFishList[i];
        // The counts run parallel to the list of fish, so both need the same order, and a missing
        // count makes `at` throw.
        AddFishRow(gameplayFishCountPrefab, bossStageRequirementList, fish.fishName, fish.fishColor,
                   boss.remainFishNumberList.at(i));
    }
}

void GameplaySceneController::UpdateBossStageRequirementNumber(int index, int value) {
    const Object& row = bossStageRequirementList->Child(index);
    CounterOf(row).text = std::to_string(value);
    // Above 0 only the number changes. Once nothing remains, the label says so, the number is
    // hidden and the sound is played.
    if (value > 0) return;
    row.Find("Label")->Get<Text>()->text = "<color=#09E300>DONE</color>";
    CounterOf(row).object().SetActive(false);
    PlaySound(bossRequirementDoneClip);
}

void GameplaySceneController::UpdateHpBar() {
    constexpr Color red{1, 0, 0}, yellow{1, 0.92F, 0.016F}, green{0, 1, 0};
    constexpr float critical = 0.1F, half = 0.5F;
    BossStageData& boss = Level().bossStageData;
    // Brings the remaining health up to date first, so callers need not do so before they ask for
    // the bar.
    boss.UpdateBossFishRemainHp();
    // The limit of 1 avoids a division by zero, and the clamp keeps the share between 0 and 1.
    const float share =
        Clamp01(static_cast<float>(boss.bossFishRemainHp) / static_cast<float>(std::max(boss.bossFishMaxHp, 1)));
    bossHp->fillAmount = share;
    // A share of 0.75 lies halfway from yellow to green (0.25 / 0.5), and one of 0.3 halfway from
    // red to yellow (0.2 / 0.4). Both formulas give yellow at 0.5, so the colour does not jump
    // there.
    bossHp->color = share >= half ? Lerp(yellow, green, (share - half) / half)
                                  : Lerp(red, yellow, (share - critical) / (half - critical));
}

void GameplaySceneController::UpdateMusicVol() {
    // Without a stored setting the music plays at full volume.
    for (const auto& source : sceneMusicAudio)
        source->volume = platform::Settings::GetFloat(NameOf(PlayerPrefsVal::MusicVol), 1);
}

std::string GameplaySceneController::GetDebugText() const {
    return "targetTimeScale:" + ToText(GameManager::timeManager->GetCurrentTimeScale()) +
           " realTimeScale:" + ToText(Time::scale()) + "\nScreenSize:" + ToText(Screen::size().x) + "x" +
           ToText(Screen::size().y) + " BgDifferent:" + ToText(Stage().bgScaleOffset);
}

}  // namespace Gulpa
