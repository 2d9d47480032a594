/*
 * Presses its way through Tanko's main menu and checks the labels, the next scene, the player data
 * and the files on the disk. Tests set the player's progress before they open the menu, which
 * reads it while it is built. For saves, RefusedWrites makes the disk turn a file down and
 * HeldWrite keeps a write pending, while WaitForWrites decides whether the frames wait for the
 * disk. Where a test restarts the app, it does so to read back what was really stored.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Rect.h"
#include "platform/Settings.h"
#include "platform/files/Files.h"
#include "playtest/FinishedSave.h"
#include "shell/GameMergeManager.h"
#include "support/HeldWrite.h"
#include "support/RefusedWrites.h"
#include "tanko/ScreenTest.h"
#include "tanko/level/LevelFlow.h"
#include "tanko/level/menu/LevelChoice.h"
#include "tanko/level/menu/MenuFish.h"
#include "tanko/level/menu/UnlockClassicAssetPanel.h"

namespace Tanko {
namespace {

using enum GamePlayMode;

/// Tanko's main menu, with its panels.
class MainMenuTest : public ScreenTest {
protected:
    /// The settings file on the disk. A write puts a new file in its place, so even one of the same text shows.
    struct Identity {
        std::string text;
        // The inode number, which differs between the old file and the one put in its place.
        ino_t file = 0;

        bool operator==(const Identity&) const = default;
        friend void PrintTo(const Identity& identity, std::ostream* out) {
            *out << "file " << identity.file << ": " << identity.text;
        }
    };

    void OpenMenu() { session().LoadScene("Tanko_MainMenu_Original"); }

    Identity SettingsFile() const {
        // The word struct is needed here, because the function of the same name hides the type.
        struct stat status {};
        // A missing file gives an empty identity, so its first appearance counts as a change too.
        if (stat((data.path() / "settings.json").c_str(), &status) != 0) return {};
        return {platform::Files::Read("/settings.json"), status.st_ino};
    }
};

TEST_F(MainMenuTest, TheModeButtonsNameTheNextLevelAndAFinishedModeStartsOver) {
    // Tank 4 is the last of the normal ones and its level 7 the final boss. In Random, level 7 of
    // tank 8 means that the mode is finished, so its button goes back to 1-1.
    Reach(4, 7);
    Reach(8, 7, Random);
    Reach(3, 6, Collect);
    player().shells = 1234;
    OpenMenu();
    EXPECT_EQ(TextOf("AdventureButton/Label"), "ADVENTURE (NORMAL)");
    EXPECT_EQ(TextOf("AdventureButton/Progress"), "Final boss");
    EXPECT_EQ(TextOf("RandomButton/Progress"), "Stage 1-1");
    EXPECT_EQ(TextOf("CollectButton/Progress"), "Bonus stage 3");
    EXPECT_TRUE(Shows("1234"));

    // Tank 5 is where the hard half begins, hence the other label. The menu has to be opened again
    // to show it.
    Reach(5, 2);
    OpenMenu();
    EXPECT_EQ(TextOf("AdventureButton/Label"), "ADVENTURE (HARD)");
    Script("press AdventureButton\nuntil text \"Continue 5-2\" 1");
}

TEST_F(MainMenuTest, TheFishSwimClearOfTheButtonsOrBehindOneWhole) {
    // The corner buttons too, "Play Gulpa" among them as it shows once both games are open.
    const std::vector<std::string> buttons{"FreeShellsButton", "AdventureButton", "RandomButton",
                                           "CollectButton",    "PocketButton",    "HallOfFameButton",
                                           "QuitButton",       "OptionButton",    "ToGulpaButton"};
    for (const Vec2& window : {Vec2(1600, 720), Vec2(2560, 1080), Vec2(1920, 1080), Vec2(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        // The window size is read from the options at the start, so each size needs a new run of
        // the app.
        Kill();
        options.windowSize = window;
        Start();
        // The app must have left its first scene before another is loaded, or its own change of
        // scene could replace the menu.
        ASSERT_TRUE(session().RunUntil([&] { return engine::Scenes::current() != options.firstScene; }));
        OpenMenu();
        Named("ToGulpaButton").SetActive(true);
        int faults = 0;
        // Looks at every fifth of 3600 frames, 720 times per window size, and stops after three
        // faults to keep the output short.
        for (int frame = 0; frame < 60 * 60 && faults < 3; frame += 5) {
            session().Frames(5);
            for (const auto& fish : engine::Scenes::FindAll<MenuFish>()) {
                const engine::Bounds drawn = fish->Get<engine::SpriteRenderer>()->bounds();
                for (const std::string& button : buttons) {
                    const engine::Bounds hides = Named(button).rect()->worldBounds();
                    const bool covers = drawn.min.x < hides.max.x && hides.min.x < drawn.max.x &&
                                        drawn.min.y < hides.max.y && hides.min.y < drawn.max.y;
                    // Being covered is fine as long as the button hides the fish's full height.
                    // Behind a button from 0 to 1, a fish from 0.2 to 0.8 passes and one from 0.8
                    // to 1.2 is a fault. Sticking out sideways is allowed, as a fish swims past
                    // that way.
                    if (!covers || (drawn.min.y >= hides.min.y && drawn.max.y <= hides.max.y)) continue;
                    ADD_FAILURE() << fish->object().name << " peeks out from behind " << button << " at frame "
                                  << frame;
                    ++faults;
                }
            }
        }
    }
}

TEST_F(MainMenuTest, ContinueLeadsToTheSceneThatTheLevelNeeds) {
    struct Case {
        GamePlayMode mode;
        int tank, level, pets;
        const char* scene;
    };
    player().unlockedTank_RandomMode = player().unlockedTank_CollectMode = 1;
    for (const Case& c :
         {Case{Adventure, 1, 5, 4, "Tanko_PetSelect_Original"}, Case{Collect, 1, 6, 19, "Tanko_BonusRound_Original"},
          Case{Random, 1, 1, 3, "Tanko_GamePlay_RandomMode_Original"},
          Case{Adventure, 1, 3, 2, "Tanko_GamePlay_Original"}}) {
        Reach(c.tank, c.level, c.mode);
        player().unlockedPets = c.pets;
        // Left on from before, so that the check below shows the menu switching it off.
        LevelFlow::SetHatching(true);
        OpenMenu();
        // The buttons are named after the modes, as in AdventureButton.
        Script("press " + std::string(engine::NameOf(c.mode)) + "Button\npress Continue");
        EXPECT_EQ(NextScene(), c.scene);
        EXPECT_EQ(GameManager::gameplayMode, c.mode);
        EXPECT_FALSE(LevelFlow::IsHatching());
    }
    // Belongs to the last case, which skips the choice of pets: with two unlocked, both are taken
    // along. Another case at the end would need another list here.
    EXPECT_EQ(GameData::selectedPets, std::vector({PetName::Borrim, PetName::Quessa}));
}

TEST_F(MainMenuTest, EachModeOpensItsOwnTanksAndAsksBeforeStartingOneAnew) {
    OpenMenu();
    Script("press RandomButton\nuntil text \"to open this mode\" 1\npress OK");
    EXPECT_FALSE(Named("RandomPanel").active());

    Reach(1, 4, Random);
    // Adventure is at 5 and Random at 7, so a panel that looked at the wrong mode's progress would
    // refuse tank 7.
    player().unlockedTank = 5;
    player().unlockedTank_RandomMode = 7;
    Script("press RandomButton");
    EXPECT_FALSE(IsUsable("RandomPanel/Tank8"));
    Script("press Tank1\npress Cancel");
    // Starting a tank anew would set the level back to 1. Cancel must leave it at 4.
    EXPECT_EQ(player().currentLevel_RandomMode, 4);
    Script("press Tank7\npress Start");  // Adventure has not come that far.
    // Reads the progress back from the disk, so the start must have saved it.
    StartAgain();
    EXPECT_EQ(player().currentTank_RandomMode, 7);
    EXPECT_EQ(player().currentLevel_RandomMode, 1);
    // The start in Random has not moved Adventure's own tank.
    EXPECT_EQ(player().currentTank, 1);
}

TEST_F(MainMenuTest, ASaveThatTheDataFolderRefusesIsShownAndATankStartsOnlyWhenThePlayerGoesOn) {
    player().unlockedTank = 3;
    OpenMenu();
    // Set up once the menu is open, so that the refusal meets the save made by the press.
    RefusedWrites full(data.path(), "TankoData.gdn");
    // The file's answer comes in the frame after the press.
    Script("wait 1\npress \"Free shells\"\nwait 0.05");
    EXPECT_TRUE(Shows("Not saved"));
    full.Lift();
    Script("press \"Try again\"\nwait 0.05");
    EXPECT_FALSE(Shows("Not saved"));
    Script("press Close");

    // The first refusal has been lifted, so the start of a tank needs a new one.
    RefusedWrites again(data.path(), "TankoData.gdn");
    Script("press AdventureButton\npress Tank2\npress Start\nwait 1");
    ContinuePastTheSaveError("Tanko_MainMenu_Original", "Tanko_Loading");
}

TEST_F(MainMenuTest, ATankStartsOnlyOnceItsSaveIsWrittenAndTheFramesGoOnWhileTheDiskHoldsIt) {
    player().unlockedTank = 3;
    OpenMenu();
    // Gives an empty text while there is no save file, so that before and after can be compared in
    // either case.
    const auto stored = [] {
        return platform::Files::Exists("/TankoData.gdn") ? platform::Files::Read("/TankoData.gdn") : "";
    };
    const std::string before = stored();
    // From here the frames run on while a write is pending, as they do for a player.
    session().WaitForWrites(false);
    HeldWrite held(data.path(), "TankoData.gdn");
    Script("press AdventureButton\npress Tank2\npress Start\nwait 1");
    // A second after the press the game is still on the menu and reports no error, because the
    // disk has not answered yet.
    EXPECT_EQ(engine::Scenes::current(), "Tanko_MainMenu_Original");
    EXPECT_FALSE(Shows("Not saved"));
    // Release returns the text that was being written and makes that write fail, which is why the
    // notice follows and the stored file stays as it was.
    EXPECT_THAT(held.Release(), testing::HasSubstr("\"currentTank\": 2")) << "the frames waited for the disk";
    ASSERT_TRUE(session().RunUntil([&] { return Shows("Not saved"); }, 5));
    EXPECT_EQ(stored(), before);

    session().WaitForWrites(true);
    Script("press \"Try again\"");
    session().WaitForScene("Tanko_Loading", 1);
    EXPECT_THAT(stored(), testing::HasSubstr("\"currentTank\": 2"));
}

TEST_F(MainMenuTest, WhileATanksSaveIsOnTheDiskItsDialogTakesNoMorePresses) {
    player().unlockedTank = 3;
    OpenMenu();
    session().WaitForWrites(false);
    const auto holdAndFail = [&](const char* press, const char* dialogButton) {
        // Lives for one call of the lambda, so the retry below gets a held write of its own.
        HeldWrite held(data.path(), "TankoData.gdn");
        // A save that the disk takes at once shows no "Saving..." for a frame or two before the next screen.
        Script(std::string(press) + "\nwait 0.1");
        EXPECT_FALSE(Shows("Saving..."));
        // The dialog is locked from the start, well before the "Saving..." text appears somewhere
        // between 0.1 and 0.4 seconds.
        EXPECT_FALSE(session().CanPress(dialogButton));
        Script("wait 0.3");
        EXPECT_TRUE(Shows("Saving..."));
        EXPECT_FALSE(session().CanPress(dialogButton));
        // An empty text would mean that no write had been held and that the checks above had
        // proved nothing.
        EXPECT_NE(held.Release(), "");
        ASSERT_TRUE(session().RunUntil([&] { return Shows("Not saved"); }, 5));
        EXPECT_FALSE(Shows("Saving..."));
    };
    // The first call watches the tank's own dialog, the second the error dialog which the first
    // one leaves open. The order cannot be changed.
    holdAndFail("press AdventureButton\npress Tank3\npress Start", "Cancel");
    // A retry is a save of the same step: the dialog that asked for it waits for its answer too.
    holdAndFail("press \"Try again\"", "Continue");
    session().WaitForWrites(true);
    ContinuePastTheSaveError("Tanko_MainMenu_Original", "Tanko_Loading");
    EXPECT_EQ(player().currentTank, 3);
}

TEST_F(MainMenuTest, ASaveThatTheDiskDoesNotAnswerSaysNotSavedAfterTheWaitAndTheTankStartsOnceItIsWritten) {
    player().unlockedTank = 3;
    OpenMenu();
    session().WaitForWrites(false);
    HeldWrite held(data.path(), "TankoData.gdn");
    // The wait for the disk ends at about ten seconds: no notice at 9.5, but one within the second
    // after that.
    Script("press AdventureButton\npress Tank2\npress Start\nwait 9.5");
    EXPECT_FALSE(Shows("Not saved"));
    Script("until text \"Not saved\" 1");
    EXPECT_EQ(engine::Scenes::current(), "Tanko_MainMenu_Original");
    // This time the late write succeeds. The tank then starts without a further press, although
    // the notice was already showing.
    EXPECT_THAT(held.Release(HeldWrite::Ending::Lands), testing::HasSubstr("\"currentTank\": 2"));
    session().WaitForWrites(true);
    session().WaitForScene("Tanko_Loading", 1);
}

TEST_F(MainMenuTest, NoticesShowOnlyOnlineAndOneOfAnUnknownTypeIsSkipped) {
    Notification once, odd;
    once.id = "once";
    once.content = "Hello once";
    odd.id = "odd";
    // A type that the menu does not know.
    odd.type = 9;
    GameMergeManager::gameConfig->notificationList = {once, odd};
    Script("net off");
    OpenMenu();
    EXPECT_FALSE(Shows("Hello once"));
    // Without a network the menu must not be left behind its loading panel.
    EXPECT_FALSE(Named("LoadingPanel").active());
    Script("net on");
    OpenMenu();
    // The options can be pressed right after the first notice is closed, so the odd one has not
    // opened in its place.
    Script("until text \"Hello once\" 1\npress OK\npress OptionButton");
    OpenMenu();
    EXPECT_FALSE(Shows("Hello once"));
}

TEST_F(MainMenuTest, TheOptionsKeepTheVolumeAndSignOut) {
    OpenMenu();
    // A press on the slider lands in its middle, which sets the volume to about 0.5.
    Script("press OptionButton\npress MusicSlider\npress Done");
    EXPECT_FALSE(Named("OptionPanel").active());
    EXPECT_NEAR(GameManager::MusicAudio->volume, 0.5, 0.05);
    OpenMenu();
    // The scene is new, so this slider took its value from the stored volume.
    EXPECT_NEAR(Named("MusicSlider").Get<engine::Slider>()->value(), 0.5, 0.05);
    Script("press OptionButton\npress \"Sign out\"\nuntil text \"Sign in\" 2");
}

TEST_F(MainMenuTest, ADraggedVolumeIsHeardAtEveryStepAndWrittenOnceTheFingerLifts) {
    OpenMenu();
    Script("press OptionButton\nwait 1");
    const Ref<engine::Slider> slider = Named("MusicSlider").Get<engine::Slider>();
    const auto rail = slider->object().rect()->worldBounds();
    const Identity before = SettingsFile();
    session().DownWorld(rail.center());
    // The ends come before the middle so that each step changes the value: from the centre to one
    // end, across to the other and back.
    for (const float x : {rail.min.x, rail.max.x, rail.center().x}) {
        const float last = slider->value();
        session().MoveWorld({x, rail.center().y});
        EXPECT_NE(slider->value(), last);
        EXPECT_EQ(GameManager::MusicAudio->volume, slider->value());
        // The settings in memory follow at once, while the file must not change until the finger
        // lifts.
        EXPECT_EQ(platform::Settings::GetFloat(GameManager::musicVolumeKey), slider->value());
        EXPECT_EQ(SettingsFile(), before) << "written before the finger lifts";
    }
    session().Up();
    const Identity after = SettingsFile();
    EXPECT_NE(after, before);
    // The fallback of -1 lies outside the slider's range, so a missing key cannot pass for a
    // match.
    EXPECT_EQ(nlohmann::json::parse(after.text).value(GameManager::musicVolumeKey, -1.0F), slider->value());
    session().Run(0.5F);
    // The same identity half a second later means that no second write followed, not even one with
    // the same text.
    EXPECT_EQ(SettingsFile(), after);
}

TEST_F(MainMenuTest, AVolumeDragCutShortIsWrittenAllTheSame) {
    // Leaves the first finger down on the slider with the volume at 0 and nothing of it in the
    // file. The three cuts below start from there.
    const auto dragMusicOff = [&] {
        OpenMenu();
        Script("press OptionButton\nwait 1");
        const auto rail = Named("MusicSlider").rect()->worldBounds();
        session().DownWorld(rail.center());
        session().MoveWorld({rail.min.x, rail.center().y});
        ASSERT_EQ(GameManager::MusicAudio->volume, 0);
        ASSERT_THAT(SettingsFile().text, testing::Not(testing::HasSubstr(GameManager::musicVolumeKey)));
    };
    dragMusicOff();
    // A second finger presses Done while the first still holds the slider, so the panel closes in
    // mid-drag.
    session().DownWorld(Named("OptionPanel").Find("Done")->position(), 1);
    session().Up(1);
    EXPECT_FALSE(Named("OptionPanel").active());
    EXPECT_THAT(SettingsFile().text, testing::HasSubstr(GameManager::musicVolumeKey)) << "the panel closed";
    session().Up();

    // Removes what the last case wrote. Otherwise the check in dragMusicOff would fail, and the
    // old entry could pass for a new one.
    platform::Settings::DeleteKey(GameManager::musicVolumeKey);
    dragMusicOff();
    // Loading the scene again takes the slider away while the finger is on it, so no lift reaches
    // it.
    OpenMenu();
    EXPECT_EQ(GameManager::MusicAudio->volume, 0) << "the choice outlives its slider";
    EXPECT_THAT(SettingsFile().text, testing::HasSubstr(GameManager::musicVolumeKey)) << "the scene changed";
    session().Up();

    platform::Settings::DeleteKey(GameManager::musicVolumeKey);
    dragMusicOff();
    StartAgain();
    // The fallback is full volume, so the 0 must have come from the file.
    EXPECT_EQ(platform::Settings::GetFloat(GameManager::musicVolumeKey, 1), 0) << "the app quit";
}

TEST_F(MainMenuTest, ABuildWithBothArtSetsRewardsTheClassicOneAndSwitchesAfterASwipe) {
    GameManager::isClassicVer = false;
    GameData::SetChangeAssetValue(-1);
    OpenMenu();
    // The OK closes the offer that the two settings above bring up, and pays its 2000 shells.
    Script("press OK\npress OptionButton\nwait 0.5");
    EXPECT_EQ(player().shells, 2000);
    // The drag scrolls the options upwards to bring "New look" within reach. The script's first
    // step lifts the finger.
    session().DownWorld({0, -1.2F});
    session().MoveWorld({0, 1.2F});
    Script("up\npress \"New look\"\npress Done\nuntil scene Tanko_MainMenu 1");
    EXPECT_FALSE(GameData::IsClassicAsset());
}

TEST_F(MainMenuTest, TheClassicArtSetsShellsAreGivenOnceAndKeptAtOnce) {
    GameManager::isClassicVer = false;
    GameData::SetChangeAssetValue(-1);
    OpenMenu();
    session().Frames(1);
    const auto panel = engine::Scenes::root().GetInChildren<UnlockClassicAssetPanel>();
    ASSERT_TRUE(panel);
    // Taken while the panel is still there, as both fingers go to the same point.
    const Vec2 ok = panel->object().GetInChildren<engine::Button>()->object().rect()->worldBounds().center();
    session().DownWorld(ok, 0);
    session().DownWorld(ok, 1);
    for (const int finger : {0, 1}) {
        // Pushed straight into the input, so that both lifts are handled in the one frame that
        // follows. The input wants pixels, hence the conversion from world units.
        engine::Input::Push({engine::InputEvent::Kind::Up, playtest::Session::PixelOf(ok), finger});
    }
    session().Frames(1);
    EXPECT_EQ(player().shells, 2000) << "two fingers lifted together press once";
    StartAgain();
    EXPECT_EQ(player().shells, 2000) << "the reward is never offered again, so it is saved at once";
}

TEST_F(MainMenuTest, TheHallOfFameShowsMissingTimesAndTheFinalBossOnceBeaten) {
    OpenMenu();
    Script("press \"Hall of fame\"\nuntil text --:--:-- 1");
    EXPECT_FALSE(Shows("pets saved"));
    // The tab cannot be used until the final boss is beaten, as the data below makes it.
    EXPECT_FALSE(IsUsable("AdventureTab"));

    player().unlocked_Kavim = true;
    player().records_AdventureMode_FinalBoss = 12;
    // The seventh time is that of tank 2, stage 2, at five stages to a tank. 3725.9 seconds are 1
    // hour, 2 minutes and 5 seconds, with the fraction dropped.
    player().records_CollectMode = {{0, 0, 0, 0, 0, 0, 3725.9F}};
    Script("press _MainMenu\npress \"Hall of fame\"\nuntil text \"12/18 pets saved\" 1");
    // The time belongs to Collect and must not show before that tab is pressed.
    EXPECT_FALSE(Shows("01:02:05"));
    Script("press Collect\nuntil text 01:02:05 1");
    EXPECT_EQ(TextOf("CollectRows/Tank2/Stage2"), "01:02:05");
    EXPECT_TRUE(IsUsable("AdventureTab"));
}

TEST_F(MainMenuTest, TheLevelPickerStartsAnyLevelOfAnyMode) {
    session().LoadScene("Tanko_[SelectLevel]");
    Script("press Collect\npress 7-6");
    EXPECT_EQ(NextScene(), "Tanko_BonusRound_Original");
    EXPECT_EQ(player().currentTank_CollectMode, 7);

    session().LoadScene("Tanko_[SelectLevel]");
    player().unlockedPets = 2;
    // Gives an Adventure button another mode. The press then leads to no scene, yet it has already
    // chosen the two unlocked pets.
    Named("AdventurePage/Tank2/Level3").Get<ButtonSelectLevel>()->mode = GamePlayMode::Time;
    Script("press 2-3\nwait 1");
    EXPECT_EQ(engine::Scenes::current(), "Tanko_[SelectLevel]") << "Time has no tank scene";
    EXPECT_EQ(GameData::selectedPets, std::vector({PetName::Borrim, PetName::Quessa}));
}

TEST_F(MainMenuTest, ThePressFromGulpasMenuBuildsThisMenuWithoutReadingAFile) {
    constexpr unsigned opensGulpa = 2;
    playtest::RestartWithFinishedSave(session(), opensGulpa);
    session().WaitForScene("Gulpa_MainMenu");
    // Reading ahead would go on raising the count of parsed files. Once it is finished, a rise can
    // come just from the press.
    engine::Scenes::FinishReadingAhead();
    const int parsed = engine::Resources::FilesParsedHere();
    session().Press("Play Tanko");
    // A limit of 0 leaves no time for loading: the menu must be there at once.
    session().WaitForScene("Tanko_MainMenu_Original", 0);
    // One more frame, so that files read in the menu's first frame are counted too.
    session().Frames(1);
    EXPECT_EQ(engine::Resources::FilesParsedHere(), parsed);
}

}  // namespace
}  // namespace Tanko
