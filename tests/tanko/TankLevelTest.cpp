/*
 * Plays whole tank levels through taps, waits and scripted steps, from the first tutorial to the
 * scene after a win. Most tests open a level with OpenLevel, set the tank's money, mode or fish
 * directly, and then let the app run so that the real frame loop brings about the result. The
 * tests of winning follow the save as well as the scene change, with the network off, a cloud that
 * withholds its answers or a disk that refuses writes. Those faults are put in place before Win is
 * called, since the win starts the save.
 */
#include <filesystem>

#include "engine/content/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "platform/Settings.h"
#include "shell/ads/AdClip.h"
#include "support/Earshot.h"
#include "support/RefusedWrites.h"
#include "support/UnreliableCloud.h"
#include "tanko/TankTest.h"
#include "tanko/level/hud/WarningText.h"
#include "tanko/level/items/Bullet.h"
#include "tanko/level/items/Money.h"
#include "tanko/pets/Hemrick.h"

namespace Tanko {
namespace {

using TankLevelTest = TankTest;

TEST_F(TankLevelTest, TheFirstStageIsWonByTapsAlone) {
    const Earshot heard;
    OpenLevel({.closeTutorial = false});
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_EQ(heard.Count("Sound/Popup"), 1) << "the tutorial pops up by itself";
    // Each pass plays one second and the loop ends as soon as the level number moves on, so 180
    // passes are just the limit for a stage that is not won.
    for (int second = 0; second < 180 && GameManager::currentLevel == 1; ++second) Script("autoplay 1");
    EXPECT_EQ(GameData::playerData->currentLevel, 2);
    EXPECT_EQ(GameData::playerData->unlockedPets, 1);
}

TEST_F(TankLevelTest, TheTutorialPopsInFromTheStagesFirstPictureAsAnyPanelDoes) {
    // OpenLevel is of no use here: it closes the tutorial and waits 1.1 seconds, by which time the
    // window has faded in. The app is started by hand so that the alpha can be read right after
    // the scene is loaded.
    Start();
    ASSERT_TRUE(session().RunUntil([&] { return engine::Scenes::current() != options.firstScene; }));
    GameData::ChangeCurrentTankLevel(1, 1);
    session().LoadScene("Tanko_GamePlay_Original");
    const auto tutorial = engine::Scenes::FindFirst<InstructionsPanel>();
    ASSERT_TRUE(tutorial);
    const auto window = tutorial->object().Find("Window")->Get<engine::Group>();
    EXPECT_LT(window->alpha, 0.5F) << "the first picture has it whole, and the next one faded";
    Wait(0.5F);
    EXPECT_EQ(window->alpha, 1);
}

TEST_F(TankLevelTest, LeftAloneTheFishStarveAndTheStageCanBeTriedAgain) {
    OpenLevel();
    const Earshot heard;
    // Nobody feeds the two fish, and 22 seconds are enough for the game to be lost. The sound is
    // counted to show that the loss is announced once.
    Wait(22);
    EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/GameOver"), 1);
    Press("Try again");
    WaitForText("Your first tank");
    EXPECT_EQ(Tank()._Fishes->childCount(), 2);
}

TEST_F(TankLevelTest, AfterAResizeTheFishKeepToTheTankThatIsSeen) {
    options.windowSize = {2560, 1080};
    OpenLevel();
    ClearTank();
    // The fish starts half a unit from the right edge of the wide window. The first pass narrows
    // the view, which can leave that place outside, and the second widens it again, so the edge is
    // checked both ways.
    const Ref<Fish> fish = PlaceFish("SmallGuppy", {Tank().tank_maxX - 0.5F, 0});
    for (const Vec2& window : {Vec2(1920, 1080), Vec2(2560, 1080)}) {
        SCOPED_TRACE(window.x);
        engine::Screen::SetWindowSize(window);
        const engine::Bounds seen = engine::Camera::main()->view();
        EXPECT_NEAR(Tank().tank_maxX, seen.max.x, 1e-3F);
        Wait(0.5F);
        const engine::Bounds body = fish->Get<engine::Collider>()->bounds();
        EXPECT_LE(body.max.x, seen.max.x + 1e-3F);
        EXPECT_GE(body.min.x, seen.min.x - 1e-3F);
    }
}

TEST_F(TankLevelTest, ATapDropsOnePelletThatItCanPayFor) {
    OpenLevel();
    const int money = Tank().money;
    TapAt({0, -4.6F});
    TapAt({3, 4});
    EXPECT_EQ(Tank()._Foods->childCount(), 0) << "neither the ground nor the bar takes food";
    // Opening and closing the pause panel in between shows that the press on Resume is not taken
    // for a tap on the water.
    Press("_ShowHidePausePanel(true)");
    Press("Resume");
    TapAt({0, -3});
    // The second tap comes while the first pellet is still there, so it adds no pellet and costs
    // nothing: the money falls by 5, not 10.
    TapAt({1, -3});
    EXPECT_EQ(Tank()._Foods->childCount(), 1);
    EXPECT_EQ(Tank().money, money - 5);
    // The wait lets the first pellet disappear, so that the count of 0 below speaks for the
    // refused tap alone. At food level 3 a pellet costs more than the 9 left in the purse.
    Wait(2.5F);
    Tank().foodLv = 3;
    Tank().money = 9;
    TapAt({0, 0});
    EXPECT_EQ(Tank()._Foods->childCount(), 0);
}

// A quick click can reach the game as a press and a lift in one frame.
TEST_F(TankLevelTest, ATapShorterThanAFrameStillFeeds) {
    OpenLevel();
    ClearTank();
    PlaceFish("SmallGuppy", {0, 0});
    const Vec2 pixel = session().PixelOf({2, 1});
    using Kind = engine::InputEvent::Kind;
    // Both events are queued before a frame runs, so the press and the lift are handled together.
    // Input that looked just at whether the finger is down at the end of a frame would miss this
    // tap.
    engine::Input::Push({Kind::Down, pixel, 0});
    engine::Input::Push({Kind::Up, pixel, 0});
    session().Frames(2);
    EXPECT_EQ(Tank()._Foods->childCount(), 1);
}

TEST_F(TankLevelTest, InBattleTapsShootUnlessOnlyWobbelsCame) {
    OpenLevel();
    Tank().money = 0;
    Tank().ChangeMode(Mode::Battle, false);
    TapAt({0, 0});
    EXPECT_TRUE(engine::Scenes::FindFirst<Bullet>());
    EXPECT_EQ(Tank()._Foods->childCount(), 0);
    // The second argument says that only Wobbels came, and then the tap feeds even in battle. The
    // purse is still empty, so this pellet cannot have been paid for.
    Tank().ChangeMode(Mode::Battle, true);
    TapAt({0, 0});
    EXPECT_EQ(Tank()._Foods->childCount(), 1);
}

TEST_F(TankLevelTest, OnlyTheTopGunFiresWhileTheFingerIsHeld) {
    OpenLevel();
    Tank().ChangeMode(Mode::Battle, false);
    // Both levels do the same damage of 290, so what is left to tell them apart is the firing.
    // After a held second the bullet of level 9 is gone, while level 11 still has some in flight.
    for (const int level : {9, 11}) {
        Tank().BulletLevelUp(level);
        EXPECT_EQ(Tank().bulletDamage, 290);
        Script("down 600 400");
        Wait(1);
        EXPECT_EQ(bool(engine::Scenes::FindFirst<Bullet>()), level == 11);
        Script("up");
        Wait(1);
        EXPECT_FALSE(engine::Scenes::FindFirst<Bullet>());
    }
}

TEST_F(TankLevelTest, ValuablesArePaidEvenWhenTappedAtTheLastMoment) {
    OpenLevel();
    Tank().money = 0;
    const Ref<Object> coin = PlaceItem("Gold", {0, Tank().tank_minY + 0.5F}, Tank()._Coins);
    const Ref<Object> missed = PlaceItem("Gold", {3, Tank().tank_minY + 0.5F}, Tank()._Coins);
    // The worth is read while the coin exists, since both references are empty by the end. The
    // missed coin adds nothing, so the total must equal the worth of one.
    const int worth = coin->Get<Money>()->money;
    Wait(0.9F);
    TapAt(coin->position());
    Wait(1);
    EXPECT_EQ(Tank().money, worth);
    EXPECT_FALSE(coin || missed);

    Object& beetle = PlaceItem("Beetle", {0, 0}, Tank()._SpecialMoney);
    Wait(0.1F);
    beetle.Get<Beetle>()->maxY = 1;
    const int total = worth + beetle.Get<Money>()->money;
    TapAt(beetle.position());
    Wait(1);
    EXPECT_EQ(Tank().money, total);
}

TEST_F(TankLevelTest, TimeStandsUntilTheLastPausingPanelCloses) {
    OpenLevel();
    // This panel stays open to the end and time still runs again, so it is not one of those that
    // stop time. Staying after the back key closes one pausing panel, but the pause panel below it
    // keeps the scale at 0 until Resume.
    Tank()._ShowHideKavimPanel(true);
    Press("_ShowHidePausePanel(true)");
    Script("back");
    Press("Stay");
    EXPECT_EQ(Time::scale(), 0);
    Press("Resume");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(Tank().kavimPanel->active());
}

TEST_F(TankLevelTest, TheGameGoesOnWhileAnyHemrickHoldsFish) {
    OpenLevel();
    ClearTank();
    for (int i = 0; i < 2; ++i) Object::Create("Hemrick", Tank()._Pets).Add<Hemrick>();
    EXPECT_TRUE(Tank().IsGameOver());
    // The last of the two gets the fish, so a check that stopped at the first Hemrick would
    // wrongly end the game.
    Tank().FindPets<Hemrick>().back()->hasFish = true;
    EXPECT_FALSE(Tank().IsGameOver());
}

TEST_F(TankLevelTest, AWinUnlocksPetsAndLeadsOn) {
    struct Case {
        int tank, level, unlockedPets, hatching;
        std::string nextScene;
    };
    // OpenLevel starts the app just once, so the cases share one save and the unlocked pets and
    // tanks carry over. They are listed in order of progress for that reason, and a new case has
    // to fit in between.
    for (const Case& win : {Case{1, 3, 3, 1, "PetSelect"},
                            {1, 5, 5, 0, "BonusRound"},
                            {4, 5, 19, 0, "BonusRound"},
                            {6, 3, 19, 0, "PetSelect"}}) {
        SCOPED_TRACE(win.tank * 10 + win.level);
        OpenLevel();
        // The level is changed after the scene is up, so that the win counts for the case's level
        // while the easy first stage is what really runs.
        GameData::ChangeCurrentTankLevel(win.tank, win.level);
        Tank().Win();
        Script("until scene Tanko_Loading");
        EXPECT_EQ(GameData::playerData->unlockedPets, win.unlockedPets);
        EXPECT_EQ(GameData::playerData->unlockedTank, win.tank);
        EXPECT_EQ(platform::Settings::GetInt("Hatching"), win.hatching);
        EXPECT_EQ(platform::Settings::GetString("SceneLoaded"), win.nextScene + "_Original");
    }
    EXPECT_EQ(GameData::playerData->unlockedTank_RandomMode, 1);
}

TEST_F(TankLevelTest, AWinGoesFromItsAdStraightToTheNextScene) {
    OpenLevel();
    Tank().Win();
    const auto clip = [] { return static_cast<bool>(engine::Scenes::FindFirst<AdClip>()); };
    ASSERT_TRUE(session().RunUntil(clip));
    // The first wait is needed because the clip is not there yet right after the win, and this one
    // would end at once. No frame runs between its end and the check, so any scene shown in
    // between would be noticed.
    ASSERT_TRUE(session().RunUntil([&] { return !clip(); }, 5));
    EXPECT_EQ(engine::Scenes::current(), "Tanko_Loading");
}

TEST_F(TankLevelTest, AWonLevelIsWonOnceAndLeftOnceAlsoOffline) {
    OpenLevel();
    Script("net off");
    Tank().Win();
    // A second win would make the level 3, and the loss would open its panel.
    Tank().Win();
    Tank().GameOver();
    EXPECT_EQ(GameManager::currentLevel, 2);
    EXPECT_FALSE(Tank().gameOverPanel->active());
    WaitForText("Not saved");
    Tank()._InternetErrorPanel_ContinueButton();
    EXPECT_FALSE(Tank().internetErrorPanel->active());

    Tank().FailedLoadAds();
    // The marker is written after the first ad callback. If the second callback led on once more,
    // it would replace the marker with the name of the next scene.
    platform::Settings::SetString("SceneLoaded", "MainMenu");
    Tank().WatchedAds();
    EXPECT_EQ(platform::Settings::GetString("SceneLoaded"), "MainMenu");
}

TEST_F(TankLevelTest, AWinWhoseCloudSaveFailsAfterTheWaitSaysSoOnTheNextScreen) {
    OpenLevel();
    auto& cloud = UnreliableCloud::Install();
    // The write is refused, but the refusal is held back until ReleaseAnswers. The win therefore
    // moves on to the next screen with its save still open, and the failure is learnt there.
    cloud.refusesWrites = cloud.holdsAnswers = true;
    Tank().Win();
    Script("until scene Tanko_PetSelect_Original 30\nwait 1");
    EXPECT_FALSE(session().ShowsText("Not saved"));
    EXPECT_TRUE(session().ShowsText("Still saving..."));
    cloud.ReleaseAnswers();
    Script("until text \"Not saved\" 1\nwait 0.1");
    EXPECT_FALSE(session().ShowsText("Still saving..."));
    cloud.refusesWrites = cloud.holdsAnswers = false;
    Script("press \"Try again\"\nwait 1");
    EXPECT_FALSE(session().ShowsText("Not saved") || session().ShowsText("Still saving..."));
    EXPECT_FALSE(GameManager::lateSaveFailure.isDue());
}

TEST_F(TankLevelTest, AWinBeforeTheBonusRoundWhoseCloudSaveOutlivesTheWaitSaysItIsStillSaving) {
    // This is the level whose win leads to the bonus round instead of the pet selection.
    OpenLevel({.level = GameData::maxLevel - 1});
    auto& cloud = UnreliableCloud::Install();
    cloud.refusesWrites = cloud.holdsAnswers = true;
    Tank().Win();
    Script("until scene Tanko_BonusRound_Original 30\nwait 1");
    EXPECT_TRUE(session().ShowsText("Still saving..."));
    cloud.ReleaseAnswers();
    Script("wait 0.1");
    EXPECT_FALSE(session().ShowsText("Still saving..."));
}

// A save that the disk takes at once shows no "Saving..." for a frame or two over the stage it ends.
TEST_F(TankLevelTest, AWinOnAFastDiskFlashesNoSavingPanelUp) {
    OpenLevel();
    Tank().Win();
    // The text is looked for before each wait, so the frame right after the win is covered too.
    // Ten steps of a sixtieth of a second make up about 0.17 seconds.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(session().ShowsText("Saving...")) << frame;
        Wait(1 / 60.0F);
    }
    Script("until scene Tanko_PetSelect_Original 30");
}

TEST_F(TankLevelTest, AWinThatCannotBeWrittenSaysSoUntilARetrySucceeds) {
    OpenLevel();
    // The refusal lasts until Lift, so the first "Try again" fails as well and the message has to
    // come back.
    RefusedWrites full(data.path(), "TankoData.gdn");
    Tank().Win();
    Script("until text \"Not saved\" 1\npress \"Try again\"\nwait 1");
    EXPECT_TRUE(session().ShowsText("Not saved"));

    full.Lift();
    Script("press \"Try again\"\nuntil scene Tanko_Loading");
    Kill();
    // Without the cloud's copy, level 2 after the new start can come only from the file that the
    // second retry wrote.
    std::filesystem::remove(data.path() / "cloud.sqlite");
    Start();
    Wait(2);
    EXPECT_EQ(GameData::playerData->currentLevel, 2);
}

TEST_F(TankLevelTest, InTimeModeFishDropDuringABattleAndAnEmptyPurseEndsTheGame) {
    for (const GamePlayMode mode : {GamePlayMode::Adventure, GamePlayMode::Time}) {
        SCOPED_TRACE(engine::NameOf(mode));
        OpenLevel();
        // The mode is set after opening, so both passes run on the same adventure level and differ
        // in nothing but the mode.
        GameManager::gameplayMode = mode;
        Tank().ChangeMode(Mode::Battle, false);
        PlaceFish("LargeGuppy", {0, 2})->TouchEbrunPunch();
        session().Frames(2);
        EXPECT_EQ(Tank()._Coins->childCount() > 0, mode == GamePlayMode::Time);
        // One more than the purse holds is taken away, which ends the game in time mode and leaves
        // an adventure running.
        Tank().MoneyChanged(-Tank().money - 1);
        EXPECT_EQ(Tank().gameOverPanel->active(), mode == GamePlayMode::Time);
    }
}

TEST_F(TankLevelTest, ANewMessageOutlastsTheOneThatItReplaced) {
    OpenLevel();
    Tank().warningText->ShowWarningText(engine::Index(EnemyName::Dravoloth), 1);
    EXPECT_TRUE(session().ShowsText("ALIEN SIGNATURE TYPE-II DETECTED"));
    Tank().warningText->ShowInstructionText("A hint", 2);
    // The first message would have ended after 1 second. At 1.5 seconds the hint must still be
    // there, and at 2.5 its own 2 seconds are over.
    Wait(1.5F);
    EXPECT_TRUE(session().ShowsText("A hint"));
    Wait(1);
    EXPECT_FALSE(session().ShowsText("A hint"));
}

}  // namespace
}  // namespace Tanko
