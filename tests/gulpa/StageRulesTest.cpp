/*
 * Plays the rules of a stage on an empty sea by calling the stage and the fish directly: scoring,
 * lives, winning, bonus and challenge stages, and the camera. A level can be altered before the
 * stage opens through the function handed to OpenEmptySea. Many outcomes arrive late, after
 * popups, rebirths or travel, so tests wait for a condition or a time before they check. Several
 * deliberately overlap two events, such as a win and a death, to fix which one counts.
 */
#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "gulpa/StageTest.h"
#include "gulpa/stage/CameraController.h"
#include "gulpa/stage/FishGroupsManager.h"

namespace Gulpa {
namespace {

using engine::Vec2;
using StageRules = StageTest;

void AddBonusStage(LevelData& level) {
    // Level index 2 puts the bonus stage at the first growth, so a single Grow() sends the fish
    // there.
    level.bonusStageData.levelIndex = 2;
    level.bonusStageData.timeLimit = 5;
    level.bonusStageData.backgroundIndex = 1;
}

void AddChallenge(LevelData& level) {
    level.bossStageData.bossStageAvailable = true;
    // Asks for two sardines of colour 0. The list of fish and the list of numbers belong together
    // by index and must stay equally long.
    level.bossStageData.requirementFishList = {Rule(FishName::Sardine, 1, 0)};
    level.bossStageData.requirementFishNumberList = {2};
}

TEST_F(StageRules, FrenzyMultipliesLaterMealsAndEbbsAway) {
    OpenEmptySea();
    const auto eat = [](int count) {
        for (int i = 0; i < count; ++i) Stage().Eat(5, {0, 0}, FishName::Sardine, 0);
    };
    // Frenzy rises one level each 14 meals. The first 14 count once, the next 14 twice and the
    // last 2 three times: 70 + 140 + 30 = 240. The frenzy score stops at 28, although 30 fish were
    // eaten.
    eat(14);
    EXPECT_EQ(Stage().currentFrenzyLevel, 2);
    eat(16);
    EXPECT_EQ(Stage().currentFrenzyScore, 28);
    EXPECT_EQ(Stage().currentScore, 0) << "nothing counts before its popup arrives";

    Wait(1.1F);
    EXPECT_EQ(Stage().currentFrenzyScore, 27);
    const auto letter = [](int i) { return screen().frenzyLetters->Child(i).Get<engine::Image>()->color; };
    EXPECT_EQ(letter(5), (engine::Color{1, 0.2F, 0}));
    EXPECT_EQ(letter(6), (engine::Color{0.2F, 1, 0}));
    Wait(2);
    EXPECT_EQ(screen().scoreText->text, std::to_string(14 * 5 + 14 * 10 + 2 * 15));

    // Leaves 240 - 200 = 40. The second loss would lead to -160, but the score stops at 0.
    Stage().PopupScore(-200, {0, 0});
    Wait(2);
    EXPECT_EQ(Stage().currentScore, 40) << "losses are not multiplied";
    Stage().PopupScore(-200, {0, 0});
    // Long enough for the frenzy, which lost its first point within 1.1 seconds, to run out and
    // take its letters away.
    Wait(26);
    EXPECT_EQ(Stage().currentScore, 0);
    EXPECT_FALSE(screen().frenzyLetters->active());
}

TEST_F(StageRules, ADeathCostsALifeAndTheGrowthPointsButNotTheLevel) {
    OpenEmptySea();
    Grow();
    player().PointChange(5);
    player().Exploded();
    // Two more fish will follow, yet the label shows 1: it leaves out the one about to appear.
    EXPECT_EQ(screen().remainLifeText->text, "1");
    AwaitControl();
    EXPECT_EQ(player().fishLv, 2);
    EXPECT_EQ(player().currentPoint, 0);

    player().Exploded();
    AwaitControl();
    player().Exploded();
    // The third death has already decided the stage, so a win that comes after it must not unlock
    // the next level.
    Stage().Win();
    Await([] { return screen().gameoverPanel->active(); });
    EXPECT_EQ(GameData::currentModeProgress->unlockedLevel, 1) << "the first outcome stands";

    session().Press("Replay");
    Await([] { return GameplayController::Instance && Stage().remainLife == 3; });
    AwaitControl();
    EXPECT_EQ(player().fishLv, 1);
}

TEST_F(StageRules, AWinCountsOnceAndNothingIsLostAfterIt) {
    OpenEmptySea();
    Stage().Eat(5, {0, 0}, FishName::Sardine, 0);
    Stage().Win();
    // The second call must add nothing, or the food and the level would move on twice.
    Stage().Win();
    // No life was lost, which earns Perfect; a win after a death shows StageClear instead.
    EXPECT_TRUE(screen().bubbleLetter_Perfect->active());
    player().Exploded();
    Await([] { return screen().winPanel->active(); }, 20);
    EXPECT_EQ(GameData::playerData->foodBank, 1);
    EXPECT_EQ(GameManager::currentLevel, 2);
    EXPECT_EQ(Stage().remainLife, 3);
    EXPECT_FALSE(Stage().playableFish);
}

TEST_F(StageRules, AWinWhileTheFishIsDeadBringsNoNewOne) {
    OpenEmptySea();
    player().Exploded();
    // The win falls between the death and the rebirth. The wait after it leaves time for a new
    // fish, which must not come.
    Wait(2.5F);
    Stage().Win();
    EXPECT_TRUE(screen().bubbleLetter_StageClear->active());
    Wait(2.5F);
    EXPECT_FALSE(Stage().playableFish);
}

TEST_F(StageRules, TheBonusStageCostsNoLifeAndHandsBackToTheFullSea) {
    OpenEmptySea(1, [](LevelData& level) {
        AddBonusStage(level);
        // One group belongs to each growth level. Back from the bonus stage at level 2, the sea
        // must hold both, which is why two groups are expected at the end.
        level.fishList[0] = {Rule(FishName::BrineShrimp, 1, 1)};
        level.fishList[1] = {Rule(FishName::SurgeonFish, 2, 1)};
        level.bonusStageData.fishList = {Rule(FishName::Sardine, 1, 0), Rule(FishName::PoisonFish, 1, 0)};
    });
    Grow();
    Await([] { return Stage().stageRemainTime > 0; }, 30);
    EXPECT_EQ(screen().loadingAdsText->text, "Ready for your party");
    EXPECT_EQ(screen().bonusStageFishCounts->childCount(), 1) << "poison fish have no counter";
    Stage().Eat(5, {0, 0}, FishName::Sardine, 0);
    EXPECT_EQ(screen().bonusStageFishCounts->Find("Count")->Get<engine::Text>()->text, "1");
    // Far more points than a level needs, yet the fish must not grow during the bonus stage.
    player().PointChange(1000);
    EXPECT_EQ(Stage().currentLv, 2);

    // The time runs out while the fish is dead.
    Wait(3);
    EXPECT_EQ(screen().timerText->text, "00:02");
    // About two of the five seconds are left, so the clock ends before the fish is back. The stage
    // must still change, and the death must cost none of the three lives.
    player().Exploded();
    Await([] { return Stage().stageMode == StageMode::NormalStage; }, 20);
    AwaitControl();
    EXPECT_EQ(Stage().remainLife, 3);
    EXPECT_EQ(Stage().fishManager->fishGroups.size(), 2U);
    EXPECT_FALSE(screen().timerText->object().active());
}

TEST_F(StageRules, AStageChangeOutlivesTheFishThatWasOnItsWay) {
    OpenEmptySea(1, AddBonusStage);
    // The bounce is still running when the growth starts the travel, which has to end it at once.
    player().BeBounced({1, 0}, 0.5F);
    Grow();
    EXPECT_EQ(player().currentBouncingTime, 0);
    // The fish dies on its way. The stage change must not depend on it, or the bonus stage would
    // never begin.
    player().Exploded();
    Await([] { return Stage().stageRemainTime > 0; }, 40);
    EXPECT_EQ(Stage().stageMode, StageMode::BonusStage);
}

TEST_F(StageRules, TheFishTravelsGuardedAndArrivesWithoutGrace) {
    OpenEmptySea(1, AddBonusStage);
    Grow();
    // While travelling, the fish can neither be eaten nor eat. On arrival the protection must be
    // gone in full, or the player would begin with an advantage.
    EXPECT_EQ(player().currentNotEatableDuration, engine::endless);
    EXPECT_FALSE(player().fishMouth->object().active());
    Await([] { return Stage().stageMode == StageMode::BonusStage && player().canControl; }, 30);
    EXPECT_EQ(player().currentNotEatableDuration, 0);
    EXPECT_EQ(player().currentNotDetectableDuration, 0);
    EXPECT_EQ(player().currentFlashDuration, 0);
    EXPECT_TRUE(player().fishMouth->object().active());
}

TEST_F(StageRules, AChallengeIsWonByItsRequirementsAndKeepsTheGrowthBarFull) {
    OpenEmptySea(1, [](LevelData& level) {
        AddChallenge(level);
        level.maxLv = 4;
        level.lvMaxPoint = {5, 5, 5, 7};
        level.bossStageData.fishList = {Rule(FishName::Sardine, 1, 0)};
    });
    EXPECT_EQ(Stage().remainLife, 5);
    // Four growths at a highest level of 4: the last fills the bar and opens the challenge instead
    // of adding a level.
    for (int i = 0; i < 4; ++i) Grow();
    Await([] { return Stage().stageMode == StageMode::BossStage && !Stage().fishManager->fishGroups.empty(); }, 30);
    EXPECT_EQ(player().fishLv, 4);

    player().Exploded();
    // The last bar holds 7 points, the limit of level 4, and the death must not empty it as it
    // does in a normal stage.
    EXPECT_EQ(screen().growthBar->Child(3).Get<engine::Slider>()->value(), 7);
    Stage().Eat(5, {0, 0}, FishName::Sardine, 0);
    // Same kind, but colour 30 instead of 0, so only one of the two required sardines has been
    // eaten so far.
    Stage().Eat(5, {0, 0}, FishName::Sardine, 30);
    EXPECT_FALSE(Stage().isOver()) << "another colour is another fish";
    Stage().Eat(5, {0, 0}, FishName::Sardine, 0);
    EXPECT_TRUE(screen().bubbleLetter_ChallengePassed->active());
    EXPECT_THAT(screen().bossStageRequirementList->Child(2).Find("Label")->Get<engine::Text>()->text,
                testing::HasSubstr("DONE"));
}

TEST_F(StageRules, TheSeaGrowsWithThePlayerFishAndTheCameraStaysOnIt) {
    OpenEmptySea(10);
    EXPECT_NEAR(Stage().bg_maxY, 5 * 1.35F, 1e-3F);
    EXPECT_EQ(screen().bgBubbles->maxParticles, 11);
    EXPECT_NEAR(screen().background->Child(0, 0).worldScale().x, 1, 1e-3F);

    // Far outside the sea, so both fish and camera must be brought back: the view stops at the
    // sea's right and top edges, with the fish inside it.
    player().SetPosition({100, 100});
    Wait(2);
    const auto [left, right, bottom, top] = Stage().GetCameraBound();
    EXPECT_NEAR(right, Stage().bg_maxX, 1e-3F);
    EXPECT_NEAR(top, Stage().bg_maxY, 1e-3F);
    EXPECT_LT(player().position().x, right);
}

TEST_F(StageRules, TheCameraGlidesHomeAndShakesInGameTime) {
    OpenEmptySea();
    CameraController& camera = *Stage().myCamera;
    const Vec2 away{camera.maxX, camera.maxY};
    ASSERT_GT(away.x, 1);
    camera.SetPosition(away);
    camera.Reset(0.8F);
    EXPECT_FALSE(camera.isReady);
    // Half of the 0.8 seconds brings the camera halfway home; it is ready only once the whole time
    // has passed.
    Wait(0.4F);
    EXPECT_NEAR(camera.camPos.x, away.x / 2, 0.1F);
    EXPECT_NEAR(camera.camPos.y, away.y / 2, 0.1F);
    Wait(0.45F);
    EXPECT_TRUE(camera.isReady);
    EXPECT_EQ(camera.position(), Vec2(0, 0));

    Stage().ActiveCamera();
    GameManager::timeManager->StopTime();
    Stage().ShakeCamera();
    // With time stopped, a second of waiting must neither move the camera nor use up the 0.3
    // seconds of shaking. These run down only after time goes on.
    Wait(1);
    EXPECT_EQ(camera.position(), Vec2(0, 0));
    EXPECT_EQ(camera.shakeDuration, 0.3F);
    GameManager::timeManager->ContinueTime(0);
    Wait(0.4F);
    EXPECT_LE(camera.shakeDuration, 0);
    EXPECT_LT(engine::Distance(camera.position(), player().position()), 0.1F);
}

}  // namespace
}  // namespace Gulpa
