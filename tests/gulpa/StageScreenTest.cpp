/*
 * Plays the stage scene through a scripted session and checks what the player sees and hears
 * around the swimming: the win, saving, ad and pause panels, the growth, frenzy and boss bars, the
 * background and the effects. All tests but the last open a level with nothing in the water and go
 * on once the player's fish can be controlled. They then drive the stage by direct calls or by
 * pressing buttons, and wait until a condition holds or the time for it runs out. The save and the
 * level are static data shared by test and scene, so a test edits them before the action that
 * reads them.
 */
#include <filesystem>

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Rect.h"
#include "gulpa/StageTest.h"
#include "gulpa/stage/AutoDestroyGameObject.h"
#include "gulpa/stage/BgScaler.h"
#include "gulpa/stage/CameraController.h"
#include "gulpa/stage/GamepadController.h"
#include "shell/GameMergeManager.h"
#include "shell/ads/AdClip.h"
#include "support/HeldWrite.h"
#include "support/RefusedWrites.h"

namespace Gulpa {
namespace {

/// The stage's panels, bars and background.
class StageScreen : public StageTest {
protected:
    // Reports the catches straight to the stage, so no fish has to be in the water and no frame
    // passes between them.
    static void Catch(FishName kind, int count) {
        for (int i = 0; i < count; ++i) Stage().Eat(5, {0, 0}, kind, 0);
    }

    // The data in memory is replaced by a new player's first, so what a test reads afterwards has
    // to come from the file and not from what the stage left behind.
    static void ReloadLocalSave() {
        GameData::NewPlayerData();
        GameData::LoadPlayerData_Local();
    }
};

TEST_F(StageScreen, TheWinPanelCountsTheCatchIntoTheBankBeforeItLetsThePlayerGo) {
    OpenEmptySea();
    GameData::playerData->foodBank = 100;
    Catch(FishName::Sardine, 12);
    Catch(FishName::PoisonFish, 2);
    Catch(FishName::Tuna, 3);
    Stage().Win();
    Await([] { return screen().winPanel->active(); }, 20);
    // Three kinds were caught but two rows are shown: the poison fish gets none and adds nothing
    // to the bank, which ends at 100 + 12 + 3 = 115.
    EXPECT_EQ(screen().fishCounts->childCount(), 2);
    EXPECT_EQ(screen().totalCountText->text, "Food Bank: 100");
    // The total once the sardines are counted and the tuna are not. The button stays locked until
    // the count is through.
    Await([] { return screen().totalCountText->text == "Food Bank: 112"; });
    EXPECT_FALSE(screen().winButton->interactable);
    Await([] { return screen().winButton->interactable; });
    EXPECT_EQ(screen().totalCountText->text, "Food Bank: 115");
    EXPECT_EQ(screen().funFactText->text, GameData::GetFunFact(1));
}

// A save that the disk takes at once shows no "Saving..." for a frame or two between the banner and the win panel.
TEST_F(StageScreen, AWinOnAFastDiskFlashesNoSavingPanelUpBeforeTheWinPanel) {
    OpenEmptySea();
    Stage().Win();
    // Steps one frame at a time instead of using Await, so that a panel shown for a single frame
    // is still noticed. The bound on the frames ends the loop if the win panel never comes.
    while (!screen().winPanel->active()) {
        ASSERT_FALSE(session().ShowsText("Saving...")) << "frame " << session().frame();
        Wait(1 / 60.0F);
        ASSERT_LT(session().frame(), 60 * 30);
    }
}

TEST_F(StageScreen, ATapSkipsTheCountAndTheBankHasACap) {
    OpenEmptySea();
    // The bank has room for 9 of the 25 sardines, so the other 16 must be dropped at the cap.
    GameData::playerData->foodBank = GameData::maxFoodBank - 9;
    Catch(FishName::Sardine, 25);
    Stage().Win();
    Await([] { return screen().winPanel->active(); }, 20);
    session().Down({800, 300});
    session().Up();
    Wait(0.1F);
    EXPECT_TRUE(screen().winButton->interactable);
    EXPECT_EQ(GameData::playerData->foodBank, GameData::maxFoodBank);
}

TEST_F(StageScreen, TheFrameAfterAnAdShowsItsOutcomeAndNotTheLoadingPanelUnderIt) {
    // Gives the level a bonus stage of one second, so that the test meets all three ads: for the
    // extra life, before the bonus stage and after the win.
    OpenEmptySea(1, [](LevelData& level) { level.bonusStageData = {.levelIndex = 2, .timeLimit = 1}; });
    // Waits for a clip to appear and then to go, and looks at the screen with no further wait. Any
    // pause before the two checks would hide a loading panel that stays up for just a frame.
    const auto throughAd = [this](const std::function<bool()>& outcome) {
        const auto clip = [] { return static_cast<bool>(engine::Scenes::FindFirst<AdClip>()); };
        Await(clip, 20);
        Await([&] { return !clip(); }, 5);
        EXPECT_FALSE(screen().loadingAdsPanel->active());
        EXPECT_TRUE(outcome());
    };
    session().Press("ShowPanel(ShieldPointPanel)");
    Wait(0.3F);
    session().Press("Watch");
    throughAd([] { return Stage().remainLife == 4; });
    Grow();
    throughAd([] { return screen().timerText->object().parent()->active(); });
    // The win has to wait until the bonus stage is over and the player steers again in the normal
    // one.
    Await([] { return Stage().stageMode == StageMode::NormalStage && player().canControl; }, 30);
    Stage().Win();
    // Either panel will do, as it depends on the save whether it is already done when the ad ends.
    throughAd([] { return screen().savingPanel->active() || screen().winPanel->active(); });
}

TEST_F(StageScreen, AWinIsOnDiskBeforeItsBannerEndsAndCanOpenTheOtherGame) {
    OpenEmptySea(8);
    Catch(FishName::Sardine, 3);
    Stage().Win();
    EXPECT_EQ(GameMergeManager::GetGameNameValue(), GameMergeManager::secondGameJustUnlocked);
    // No frame has run since Win, so the save must have been asked for inside that call and not
    // after the banner. Winning level 8 unlocks level 9.
    ReloadLocalSave();
    EXPECT_EQ(GameData::currentModeProgress->unlockedLevel, 9);
    EXPECT_EQ(GameData::playerData->foodBank, 3);
}

TEST_F(StageScreen, OfflineTheStageGoesOnWithoutAdsAndTheSaveCanBeRetried) {
    OpenEmptySea(1, [](LevelData& level) { level.bonusStageData = {.levelIndex = 2, .timeLimit = 1}; });
    SetOnline(false);
    Grow();
    Await([] { return Stage().stageMode == StageMode::BonusStage; }, 30);
    // An ad that cannot be shown before the bonus stage is passed over without an error. The save
    // after the win does report one.
    EXPECT_FALSE(screen().adsErrorPanel->active());
    Await([] { return Stage().stageMode == StageMode::NormalStage; }, 30);
    Stage().Win();
    Await([] { return screen().savingError->active(); }, 30);
    session().Press("Retry");
    // Long enough for the retry to fail as well, since the session is still offline.
    Wait(12);
    EXPECT_TRUE(screen().savingError->active());

    SetOnline(true);
    session().Press("Retry");
    Await([] { return screen().winPanel->active(); }, 2);
}

TEST_F(StageScreen, AFullDiskShowsTheSaveErrorUntilThereIsRoom) {
    OpenEmptySea();
    Stage().Win();
    // Win has already asked for a save inside its call. With that file deleted and new ones
    // refused, the level read at the end can only come from the retry.
    GameData::DeletePlayerData_Local();
    // The path starts with a slash, as Files wants it, while RefusedWrites takes the name within
    // the folder, so the first character is cut off.
    RefusedWrites full(data.path(), std::string_view(GameData::localFilePath).substr(1));
    Await([] { return screen().savingError->active(); }, 30);

    full.Lift();
    session().Press("Retry");
    Await([] { return screen().winPanel->active(); }, 2);
    ReloadLocalSave();
    EXPECT_EQ(GameData::currentModeProgress->unlockedLevel, 2);
}

TEST_F(StageScreen, AWinThatTheDiskDoesNotAnswerSaysNotSavedAfterTheWaitAndGoesOnOnceItIsWritten) {
    OpenEmptySea();
    // Frames have to run on while the write is held, so the session stops waiting for writes until
    // it is released.
    session().WaitForWrites(false);
    HeldWrite held(data.path(), std::string_view(GameData::localFilePath).substr(1));
    Stage().Win();
    Await([] { return screen().savingError->active(); }, 30);
    // The error may not come before the write has had its whole wait.
    EXPECT_GE(engine::Time::realNow(), std::chrono::duration<double>(platform::Files::writeWait).count());
    // Release gives back the text that was held. An empty one would mean that no write was caught
    // and the test proved nothing.
    EXPECT_NE(held.Release(HeldWrite::Ending::Lands), "");
    session().WaitForWrites(true);
    Await([] { return screen().winPanel->active() && !screen().savingError->active(); }, 2);
    ReloadLocalSave();
    EXPECT_EQ(GameData::currentModeProgress->unlockedLevel, 2);
}

TEST_F(StageScreen, AFailedSaveCanBeLeftBehind) {
    OpenEmptySea();
    SetOnline(false);
    Stage().Win();
    Await([] { return screen().savingError->active(); }, 30);
    Wait(0.3F);
    // Leaves without a save: the count goes on and frees the win button, though the session is
    // still offline.
    session().Press("Continue");
    Await([] { return screen().winButton->interactable; });
}

TEST_F(StageScreen, TheExtraLifeAdAlsoKeepsGrowthThroughADeath) {
    OpenEmptySea();
    player().PointChange(6);
    SetOnline(false);
    session().Press("ShowPanel(ShieldPointPanel)");
    Wait(0.3F);
    session().Press("Watch");
    Await([] { return screen().adsErrorPanel->active(); }, 20);
    // An ad that failed gives no life, so the count is still the 3 that the stage starts with.
    EXPECT_EQ(Stage().remainLife, 3);

    SetOnline(true);
    Wait(0.3F);
    // Made only now, so that sounds from the opening and the failed ad are not counted.
    const Heard heard;
    session().Press("Retry");
    Await([] { return Stage().remainLife == 4; }, 20);
    EXPECT_EQ(heard("ExtraLife"), 1);
    EXPECT_FALSE(screen().shieldPointButton->object().active());
    // A level takes a third of the bar's 100, and 6 of 20 points fill 0.3 of that: 33.3 * 0.3 =
    // 10.
    EXPECT_NEAR(screen().growthBar_ShieldPoint->value(), 10, 0.01F);  // 6 of 20 points, on a bar of three levels.
    // The death must cost neither the points nor the place on the bar, so the same 6 are there
    // when control returns.
    player().Exploded();
    AwaitControl();
    EXPECT_EQ(player().currentPoint, 6);
    EXPECT_EQ(heard("BubblePop"), 1) << "the banner's bubbles burst";
}

TEST_F(StageScreen, TheFrenzySoundsAsItRisesButNotAsItFades) {
    // The score at which the first frenzy begins. Each sardine adds one to it.
    constexpr int letters = 7 * GameplayController::frenzyLetterValue;
    OpenEmptySea();
    const Heard heard;
    const auto eat = [](int count) {
        for (int i = 0; i < count; ++i) Stage().Eat(5, {0, 0}, FishName::Sardine, 0);
    };
    // One short of the threshold, so still silent. The next 4 carry the score to letters + 3, past
    // it, and the sound must start once and not for each fish.
    eat(letters - 1);
    EXPECT_EQ(heard("Frenzy"), 0);
    eat(4);
    EXPECT_EQ(Stage().currentFrenzyLevel, 2);
    EXPECT_EQ(heard("Frenzy"), 1);
    eat(letters);
    EXPECT_EQ(heard("SuperFrenzy"), 1);
    // Waits for the score to fall back below the threshold by itself, and then to nothing. Neither
    // step may start a sound, so the sum stays at the two heard while it rose.
    Await([] { return Stage().currentFrenzyScore == letters - 1; }, 30);
    Await([] { return Stage().currentFrenzyScore == 0; }, 30);
    EXPECT_EQ(heard("Frenzy") + heard("SuperFrenzy"), 2);
    eat(letters);
    EXPECT_EQ(heard("Frenzy"), 2) << "a frenzy that has ended starts afresh";
}

TEST_F(StageScreen, TimeComesBackOnlyWhenTheLastPanelCloses) {
    OpenEmptySea();
    session().Press("ShowPanel(PausePanel)");
    // A second panel opens over the pause panel and closes again. Time must stay stopped, because
    // the first one is still open.
    Stage().ShowPanel(screen().shieldPointPanel);
    Stage().HidePanel(screen().shieldPointPanel);
    Wait(1);
    EXPECT_EQ(engine::Time::scale(), 0);
    session().Press("Resume");
    Wait(1);
    // Time returns gradually: it runs at about 0.625 a second after the last panel closes, and at
    // full speed 2.1 seconds after. Wait counts real seconds, so it works while game time stands
    // still.
    EXPECT_NEAR(engine::Time::scale(), 0.625F, 0.1F);
    Wait(1.1F);
    EXPECT_EQ(engine::Time::scale(), 1);
}

TEST_F(StageScreen, AReplayFromTheSilenceBeforeAChallengeHasItsMusic) {
    OpenEmptySea(9, [](LevelData& level) {
        // With a single growth level, one Grow finishes the growing and leads to the boss stage.
        level.maxLv = 1;
        level.bossStageData.bossStageAvailable = true;
    });
    const auto music = GameManager::audioManager->musicAudio;
    Grow();
    Await([] { return Stage().stageMode == StageMode::BossStage; }, 30);
    // The silence that the replay has to end. Were the music still playing here, the last check
    // would show nothing.
    ASSERT_TRUE(music->isPaused());
    session().Press("ShowPanel(PausePanel)");
    session().Press("Replay");
    // The stage is replaced by the replay, so there may be no instance for a while, and that is
    // tested before it is used.
    Await([] { return GameplayController::Instance && Stage().stageMode == StageMode::NormalStage; });
    AwaitControl();
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(StageScreen, TheBossBarGoesFromGreenThroughYellowToRed) {
    OpenEmptySea();
    const auto boss = std::make_shared<BossFishData>();
    boss->fishName = FishName::Shark;
    // The list shares the fish with the test, so the remainHP set in the loop is what the bar
    // reads.
    Level().bossStageData.bossFishList = {boss};
    Level().bossStageData.SetBossFishMaxHp();
    // Full is green, half is yellow (1, 0.92, 0) and empty is red. At 30 the green is half of
    // yellow's 0.92, not the 0.55 that a straight line from 50 down to 0 would give. Below zero
    // the bar is empty, not negative.
    const struct {
        int hp;
        float fill, red, green;
    } cases[] = {{100, 1, 0, 1}, {50, 0.5F, 1, 0.92F}, {30, 0.3F, 1, 0.46F}, {-10, 0, 1, 0}};
    for (const auto& [hp, fill, red, green] : cases) {
        SCOPED_TRACE(hp);
        boss->remainHP = hp;
        Stage().UpdateHpBar();
        EXPECT_NEAR(screen().bossHp->fillAmount, fill, 1e-4F);
        EXPECT_NEAR(screen().bossHp->color.r, red, 1e-4F);
        EXPECT_NEAR(screen().bossHp->color.g, green, 1e-4F);
    }
}

TEST_F(StageScreen, ColourCodesFindTheirMaterialsAndNewPlayersTheirOwnBackgrounds) {
    OpenEmptySea();
    // A code is a hue shift in degrees, while the material holds it as part of a full turn: 180 is
    // 0.5 and -90 is -0.25.
    for (const int code : {30, 110, 180, -30, -35, -90, -180}) {
        EXPECT_NEAR(Prefabs().GetFishMaterial(code).hslaAdjust.x * 360, code, 0.5F);
    }
    // A code that has no material gives the default one.
    EXPECT_EQ(Prefabs().GetFishMaterial(45), engine::Material());
    EXPECT_EQ(screen().background->name, "Temp_Background0");
    EXPECT_EQ(screen().GetBackground(2)->name, "Background2");
    GameData::GoToLevel(9);
    // The same index 0 gave the temporary background on level 1.
    EXPECT_EQ(screen().GetBackground(0)->name, "Background0");
}

TEST_F(StageScreen, TheSeaCoversTheScreenAndHoldsFewerFishOnlyWhereBothAreNarrow) {
    options.windowSize = {1920, 1080};
    OpenEmptySea();
    engine::Object& sea = *screen().background;
    const float height = 2 * engine::Camera::main()->halfHeight;
    constexpr float seaHeight = 10.8F, screenAspect = 16.0F / 9;
    // The sea's own shape: wider than the levels' 1600:720, narrower than the screen, and narrower still.
    for (const auto& [width, offset] : {std::pair(26.0F, 1.0F), {18, 0.8F}, {15, 0.8F}}) {
        SCOPED_TRACE(width);
        sea.Get<engine::BoxCollider>()->size = {width, seaHeight};
        sea.SetLocalScale(1);
        // The larger of the two ratios, so that neither side leaves a gap. At 16:9, a sea of 26 by
        // 10.8 is wider than the screen and the height decides; one of 18 by 10.8 is narrower and
        // the width does.
        const float cover = std::max(height * screenAspect / width, height / seaHeight);
        // Called twice to show that the scale is worked out from the sizes and not from the scale
        // left by the call before, which would count the 1.2 twice.
        for (int call = 0; call < 2; ++call) sea.Get<BgScaler>()->SetScaleValue(1.2F);
        EXPECT_NEAR(sea.localScale().x, 1.2F * cover, 1e-4F);
        EXPECT_NEAR(Stage().bgScaleOffset, offset, 1e-4F);
    }
}

TEST_F(StageScreen, AfterAResizeTheSeaStillCoversAllThatTheCameraCanShow) {
    options.windowSize = {1920, 1080};
    OpenEmptySea();
    engine::Object& sea = *screen().background;
    engine::Object& plant = sea.Child(0, 0);
    // The plant's size in the world is its own scale times the sea's, so when the sea is stretched
    // the plant's scale has to shrink by as much.
    const float plantSize = plant.localScale().x * sea.localScale().x;
    // From wide to narrower and back, so that a change that only works in one direction shows.
    for (const engine::Vec2& window : {engine::Vec2(2560, 1080), {1280, 720}, {2560, 1080}}) {
        SCOPED_TRACE(window.x);
        engine::Screen::SetWindowSize(window);
        session().Frames(1);
        const engine::Vec2 half = engine::Camera::main()->view().extents();
        const engine::Bounds water = sea.Get<engine::BoxCollider>()->bounds();
        const CameraController& camera = *Stage().myCamera;
        EXPECT_NEAR(Stage().screen_maxX, half.x, 1e-3F);
        EXPECT_LE(camera.minX, camera.maxX);
        // The camera's limits are for its centre, and its view reaches half a screen further, so
        // it is that edge which must stay within the water.
        EXPECT_GE(camera.minX - half.x, water.min.x - 1e-3F);
        EXPECT_LE(camera.maxX + half.x, water.max.x + 1e-3F);
        EXPECT_LE(camera.maxY + half.y, water.max.y + 1e-3F);
        EXPECT_NEAR(plant.localScale().x * sea.localScale().x, plantSize, 1e-4F);
    }
}

TEST_F(StageScreen, TheSteeringPadAndTheHudDrawOverWhatSwimsBeneathThem) {
    OpenEmptySea();
    engine::Object& hud = Stage().object();
    const std::vector<engine::Ref<engine::Object>> parts{Stage().gamePad->joystick, hud.Find("Lives"),
                                                         hud.Find("Running/Place1"), hud.Find("MenuButton")};
    for (const auto& part : parts) {
        SCOPED_TRACE(part->name);
        const engine::Bounds box = part->rect()->worldBounds();
        const engine::Vec2 at = (box.min + box.max) / 2.0F;
        // A bubble and a still fish are put right at the part's centre, where they would cover it
        // if they were drawn later.
        engine::Instantiate(engine::Template::Load("_Gulpa/Templates/Items/StarBubble"), at);
        AddStillFish(FishName::ButterflyFish, 1, at);
        const engine::Vec2 pixel = playtest::Session::PixelOf(at);
        const auto shown = [&] { return session().Capture().At(engine::ToInt(pixel.x), engine::ToInt(pixel.y)); };
        // Has to be taken before the part is hidden, to be compared with the same pixel without
        // it.
        const engine::Color withPart = shown();
        part->SetActive(false);
        // Were the fish or the star drawn over the part, the part could not change what is seen there.
        EXPECT_NE(shown(), withPart);
        part->SetActive(true);
    }
}

TEST_F(StageScreen, AnEffectGrowsInStaysAndShrinksAwayInGameTime) {
    StartEmpty();
    engine::Object& effect = engine::Instantiate(engine::Template::Load("_Gulpa/Templates/Effects/BonusText"));
    // Set before Init, so that this is the full size that the effect grows to.
    effect.SetLocalScale(2);
    auto& fx = *effect.Get<AutoDestroyGameObject>();
    const auto sprite = effect.Get<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->color.a, 0);
    fx.startDuration = 0.2F;
    fx.changeColor_Start = false;
    // The effect grows for 0.2 seconds, stays for 0.3 and shrinks for 0.5, so it is over after one
    // second of game time.
    fx.Init(0.3F);
    fx.endDuration = 0.5F;
    fx.changeScale_End = true;
    fx.changeColor_End = false;
    // A frame or two either way.
    const auto expect = [&](float scale, float alpha) {
        EXPECT_NEAR(effect.localScale().x, scale, 0.25F);
        EXPECT_EQ(sprite->color.a, alpha);
    };
    Wait(0.05F);
    // A quarter of the growth is over: 2 * 0.05 / 0.2 = 0.5. The sprite stays invisible until the
    // growth ends, as its colour is not faded in.
    expect(0.5F, 0);
    Wait(0.2F);
    expect(2, 1);
    engine::Time::SetScale(0);
    // A real second in which no game time passes, so the effect may not move on.
    Wait(1);
    expect(2, 1);
    engine::Time::SetScale(1);
    Wait(0.625F);
    // 0.875 seconds of game time are over, 0.375 of them in the shrinking: 2 * (1 - 0.375 / 0.5) =
    // 0.5. The colour does not fade.
    expect(0.5F, 1);
    Wait(0.2F);
    // At 1.075 seconds the effect is past its end and has removed itself.
    EXPECT_FALSE(engine::Scenes::FindFirst<AutoDestroyGameObject>());
}

}  // namespace
}  // namespace Gulpa
