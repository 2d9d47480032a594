/*
 * Plays the bonus round from its opening banner through the falling shells to the payout and the
 * next scene. Open brings the player to the end of a tank and loads the round, WaitForRain passes
 * the banner, and Finish cuts the round short and leaves the result panel ready for its buttons.
 * The tests steer the controller directly through its clock, score and spawner, and the screens
 * through small scripts of presses and waits. What the player has gained is then read from the
 * saved progress.
 */
#include <functional>
#include <set>

#include "engine/animation/Animator.h"
#include "support/Earshot.h"
#include "tanko/ScreenTest.h"
#include "tanko/level/LevelFlow.h"
#include "tanko/scenes/bonus/BonusRoundController.h"
#include "tanko/scenes/bonus/Shell.h"

namespace Tanko {
namespace {

using enum GamePlayMode;

/// The bonus round that closes a tank.
class BonusRoundTest : public ScreenTest {
protected:
    // Looked up on each call, so it finds the new controller after a replay has loaded the scene
    // again. It may be called only while a bonus scene is loaded.
    static BonusRoundController& round() { return *engine::Scenes::FindFirst<BonusRoundController>(); }

    // The mode is set after the main menu has loaded and before the round does. A failed ASSERT
    // here leaves only this helper, and the calling test runs on.
    void Open(int tank, GamePlayMode mode = Adventure) {
        Reach(tank, 6, mode);
        session().LoadScene("Tanko_MainMenu_Original");
        GameData::ChangeGameplayMode(mode);
        GameManager::LoadScene(SceneName::BonusRound);
        ASSERT_EQ(NextScene(), "Tanko_BonusRound_Original");
    }
    void WaitForRain() {
        ASSERT_TRUE(session().RunUntil([] { return round().isPlaying; }));
    }
    /// Cuts the round short, and skips the count-up.
    void Finish() {
        // The clock stands still under the banner, so the round has to be running before its time
        // is cut.
        WaitForRain();
        round().time = 0.01F;
        Script("until text \"New balance\"\ntap 20 400\nwait 0.2");
    }
};

TEST_F(BonusRoundTest, EqualShellsPayMoreInARowAndEachPaysOnce) {
    Open(1);
    const Earshot heard;
    // Keeps the spawner's own shells away, so that the ones placed by collect make up the whole
    // chain.
    round().Get<ShellsSpawner>()->timeDeplay = 1000;
    WaitForRain();
    const std::string count = "_Tanko/Sound/Effects/Countdown";
    EXPECT_EQ(heard.names, (std::vector<std::string>{count, count, count, "_Tanko/Sound/Effects/Go"}));
    // Drops one shell of a kind, collects it and returns what the score gained.
    const auto collect = [&](int kind) {
        const int before = round().score;
        Instantiate(Template::Load("_Tanko/Templates/Bonus/Shell" + std::to_string(kind)), Vec2(0, -2), round().Shells);
        session().TapWorld({0, -2});
        // A second tap on the shell just collected. It must pay nothing, or every sum below would
        // be too high.
        session().TapWorld(round().Shells->children().back()->position());
        session().Run(0.6F);
        return round().score - before;
    };
    // Nine shells in a row pay 5, 10 and so on up to 45. The tenth pays a flat 100 and ends the
    // chain, so the next two pay 5 and 10 again.
    for (int chain = 1; chain < 10; ++chain) EXPECT_EQ(collect(2), 5 * chain);
    EXPECT_EQ(collect(2), 100);
    EXPECT_TRUE(Shows("+100 (Max Chain)"));
    EXPECT_EQ(collect(2), 5);
    EXPECT_EQ(collect(2), 10);
    // Another kind breaks the chain and starts its own at 10, and going back to the first kind
    // starts at 5 once more.
    EXPECT_EQ(collect(3), 10);
    EXPECT_EQ(collect(2), 5);
}

TEST_F(BonusRoundTest, ShellsFallByTheirWeightsAndTheRoundIsBankedWhenTheLastHasGone) {
    player().shells = 3000;
    Open(1);
    // Just the first and third kinds have any weight, so the worths seen must be 2 and 10, and a 5
    // would mean that a weight of zero was ignored.
    round().Get<ShellsSpawner>()->appearProportion = {5, 0, 5, 0, 0};
    round().score = 1200;
    std::set<int> worths;
    ASSERT_TRUE(session().RunUntil([&] {
        for (const auto& shell : engine::Scenes::FindAll<Shell>()) worths.insert(shell->score);
        return Shows("Time Remaining: 00");
    }));
    EXPECT_EQ(worths, std::set({2, 10}));
    // The clock shows 00, but shells are still falling, and the round lasts until they have gone.
    EXPECT_TRUE(round().isPlaying);
    Script("until text \"New balance\" 12");
    // Continue stays locked while the balance counts up, and is freed when the old value has run
    // down to 0.
    EXPECT_FALSE(IsUsable("ResultPanel/Continue"));
    session().Run(5.5F);
    // Not the plain sum of 3000 and 1200, so the score is not banked one for one.
    EXPECT_EQ(TextOf("New/Value"), "5000");
    EXPECT_EQ(TextOf("Old/Value"), "0");
    EXPECT_TRUE(IsUsable("ResultPanel/Continue"));
    StartAgain();
    EXPECT_EQ(player().shells, 5000);
    EXPECT_EQ(player().unlockedTank, 2);
}

TEST_F(BonusRoundTest, APauseGivesBackWhatItInterrupted) {
    // Goes through each way into and out of the pause, with the button, the menu question and the
    // back key. It is played twice, under the banner and at the very end of the round.
    const auto pause =
        "press PauseButton\npress \"Main menu\"\nwait 6\npress Stay\nback\npress Stay\npress Resume\nwait 0.2";
    Open(1);
    const float full = round().time;
    Script(pause);
    EXPECT_EQ(round().time, full);  // Still under the banner.
    WaitForRain();
    // Leaves next to nothing on the clock, so the second pause falls between the end of the round
    // and its result, which must still appear afterwards.
    round().time = 0.01F;
    session().Frames(2);
    Script(pause);
    Script("until text \"New balance\" 12");
}

TEST_F(BonusRoundTest, TheBannerStepsBackAndHoldsWhilePanelsCoverItThenGoesOnWhereItStood) {
    Open(1);
    session().Run(3.5F);  // Into the countdown.
    const engine::Animator& countdown = *Named("BonusRoundStart/Countdown").Get<engine::Animator>();
    // Measured before the first cover. Four covers of 2 seconds would add about 8 to it if the
    // countdown ran on beneath them.
    const float counted = countdown.stateSeconds();
    const auto script = [this](const char* steps) { return [this, steps] { Script(steps); }; };
    // The busy dialogs come up without stopping the clock.
    const auto shown = [](const char* panel, bool show) { return [panel, show] { Named(panel).SetActive(show); }; };
    // One way of covering the banner, with the steps that open and close it. The name tells in a
    // failure which one it was.
    struct Cover {
        std::string name;
        std::function<void()> open, close;
    };
    for (const Cover& cover : {Cover{"pause", script("press PauseButton"), script("press Resume")},
                               Cover{"back key", script("back"), script("press Stay")},
                               Cover{"saving", shown("SavingDataPanel", true), shown("SavingDataPanel", false)},
                               Cover{"fetching", shown("LoadingAdsPanel", true), shown("LoadingAdsPanel", false)}}) {
        // Checked at the start of each round of the loop, so it also shows that the cover before
        // gave the banner back.
        ASSERT_TRUE(Shows("Tap the falling shells")) << cover.name;
        cover.open();
        session().Frames(2);
        EXPECT_FALSE(Shows("Tap the falling shells")) << cover.name;
        EXPECT_FALSE(Shows("Bonus finish stage")) << cover.name;
        session().Run(2);
        cover.close();
        session().Frames(2);
    }
    EXPECT_TRUE(Shows("Tap the falling shells"));
    EXPECT_NEAR(countdown.stateSeconds(), counted, 0.2F);  // A few frames a cover are uncovered; each covers 2 s.
    const auto raining = [] { return round().isPlaying; };
    // The rest of the countdown must still be played: no rain for 1.2 seconds, then rain within
    // 0.6 more. A countdown that had started over or jumped to its end would miss this window.
    EXPECT_FALSE(session().RunUntil(raining, 1.2F));
    EXPECT_TRUE(session().RunUntil(raining, 0.6F));
}

TEST_F(BonusRoundTest, TheProgressMovesToTheNextTankTheBossOrBackToTheStart) {
    struct Case {
        GamePlayMode mode;
        int tank;
        bool kavim;
        int nextTank, nextLevel;
        bool hatching;
    };
    // In Adventure, tank 4 leads to a level 7 with a hatching as long as Kavim is locked. With
    // Kavim unlocked, or in Random mode, it goes straight to tank 5, level 1.
    for (const Case& c : {Case{Adventure, 4, false, 4, 7, true}, Case{Random, 4, false, 5, 1, false},
                          Case{Adventure, 4, true, 5, 1, false}}) {
        player().unlocked_Kavim = c.kavim;
        Open(c.tank, c.mode);
        Finish();
        Script("press Continue\npress \"No thanks\"");
        EXPECT_EQ(NextScene(), "Tanko_PetSelect_Original");
        EXPECT_EQ(std::pair(GameManager::currentTank, GameManager::currentLevel), std::pair(c.nextTank, c.nextLevel));
        EXPECT_EQ(LevelFlow::IsHatching(), c.hatching);
    }
    // Progress is kept for each mode by itself: Random has moved on to 5, while Collect, not yet
    // played, is still at 1.
    EXPECT_EQ(player().unlockedTank_RandomMode, 5);
    EXPECT_EQ(player().unlockedTank_CollectMode, 1);

    // Tank 8 is the last in Collect mode, so the round leads to the main menu instead of the pet
    // choice, and the progress starts again at 1.
    Open(8, Collect);
    Finish();
    Script("press Continue\npress \"No thanks\"\nuntil scene Tanko_MainMenu_Original 1");
    EXPECT_EQ(player().currentTank_CollectMode, 1);
}

TEST_F(BonusRoundTest, TwoAdsBuyTwoReplaysAndFailuresCostNothing) {
    Open(2);
    Finish();
    // The skipped ad gives no replay and is not counted. After the retry the button offers 1 more,
    // not 0.
    Script("ads skipped\npress Continue\npress \"Watch Ads (2)\"\nuntil text \"No reward\"\nads finished\npress Retry");
    // Waits for the loading scene and then the new banner, as round() could otherwise still find
    // the round that has just ended.
    session().WaitForScene("Tanko_Loading");
    session().WaitForText("Bonus finish stage 2");
    Finish();
    Script("press Continue\npress \"Watch Ads (1)\"\nuntil scene Tanko_Loading\nuntil text \"Bonus finish stage 2\"");
    // The last round is played without a connection, so its result first fails to save and has to
    // be tried again.
    Script("net off\nwait 5.1");
    round().time = 0.01F;
    Script("until text \"Not saved\"\npress \"Try again\"\nback\npress Stay\npress Continue\nwait 6\npress Continue");
    EXPECT_EQ(NextScene(), "Tanko_PetSelect_Original");
    // The shells of all three rounds are kept, but the tank moves on by just one, from 2 to 3.
    EXPECT_EQ(player().shells, 3000);
    EXPECT_EQ(player().currentTank, 3);
}

}  // namespace
}  // namespace Tanko
