#include "engine/content/Schema.h"
#include "engine/ui/Canvas.h"
#include "shell/ShellTest.h"
#include "shell/ads/AdClip.h"
#include "shell/ads/AdsScreen.h"
#include "shell/ads/LoadingAdsPanel.h"
#include "shell/ads/QuillfenAds.h"
#include "shell/ads/UIController_AdsEnable.h"

namespace {

/// Notes each outcome, and leaves its overlay up.
struct TankoScreen : Tanko::AdsScreen {
    // Static, so that it can still be read after its screen is destroyed. The fixture clears it,
    // or one test's marks would show up in the next.
    static inline std::string outcomes;

    void OnCreate() override { SetUpQuillfenAds(); }
    void WatchedAds() override { outcomes += "+"; }
    void FailedLoadAds() override { outcomes += "-"; }
};

/// Notes the rewards that it is given.
struct GulpaScreen : Gulpa::UIController_AdsEnable {
    std::vector<int> rewards;

    // Keeps the index rather than a count, so a test can tell which request was rewarded.
    void GiveAdsReward() override { rewards.push_back(adsIndex); }
};

/// Ads asked for by a screen of either game, with the shell's overlays.
class AdsTest : public ShellTest {
protected:
    AdsTest() { TankoScreen::outcomes.clear(); }

    // Needs a scene with a canvas, so the menu has to be up before the first call.
    static engine::Object& Place(const char* name) {
        return engine::Instantiate(engine::Template::Load(name), engine::Scenes::FindFirst<engine::Canvas>()->object());
    }

    void StartWithTankoScreen() {
        StartToMenu();
        overlay = Place("Shell/Tanko/LoadingAdsPanel").Get<Tanko::LoadingAdsPanel>();
        overlay->controller = engine::Object::Create("Screen").Add<TankoScreen>();
    }

    /// The outcomes of one request, while the script runs.
    std::string Request(const std::string& script, bool skipFbAds = false) {
        // Asks first and scripts afterwards, so the script acts on an ad already requested. Marks
        // stand in the order of arrival: "-+" is a failure followed by a reward. Taking them
        // leaves the record empty for the next request.
        QuillfenAds::Instance->ShowReward(skipFbAds);
        session().Script(script);
        return std::exchange(TankoScreen::outcomes, {});
    }

    engine::Ref<Tanko::LoadingAdsPanel> overlay;
};

TEST_F(AdsTest, TheFirstNetworkRewardsOnlyAFinishedClipAndTheGameStandsStillMeanwhile) {
    StartWithTankoScreen();
    const double before = engine::Time::now();
    // At 1 + 1.9 = 2.9 seconds there is no outcome yet, and the back key has not ended the clip
    // either. The 0.2 seconds below carry it past 3, and the reward arrives.
    EXPECT_EQ(Request("wait 1\nback\nwait 1.9"), "");
    // The script ran for 2.9 seconds, yet the engine's clock has not moved at all.
    EXPECT_EQ(engine::Time::now(), before);
    session().Run(0.2F);
    EXPECT_EQ(std::exchange(TankoScreen::outcomes, {}), "+");
    EXPECT_GT(engine::Time::now(), before);

    // The four seconds after the skip would also catch a reward that wrongly followed the refusal.
    EXPECT_EQ(Request("press Skip\nwait 4"), "-");
    session().Script("ads failed");
    EXPECT_EQ(Request("wait 4"), "-");
    // Ads are set to finish again before the network goes off, so that the missing network is the
    // only cause of the next failure.
    session().Script("ads finished\nnet off");
    EXPECT_EQ(Request("wait 4"), "-");
    session().Script("net on");
    EXPECT_EQ(Request("wait 4"), "+");
}

TEST_F(AdsTest, TheSecondNetworkRewardsAnyClosedVideoAndReportsADestroyedOne) {
    // Done before the start, while the first test keeps the ids at "0" and gets the first network
    // even without skipFbAds.
    Configure("_ID\": \"0\"", "_ID\": \"placement\"");
    StartWithTankoScreen();
    EXPECT_EQ(Request("press Skip\nwait 1"), "+");
    // The same skip as above, sent past the second network by the flag: the first one gives no
    // reward for it.
    EXPECT_EQ(Request("press Skip\nwait 1", true), "-");
    session().Script("ads failed");
    EXPECT_EQ(Request("wait 1"), "-");
}

// The screen learns the outcome a frame or two after the clip ends; until then, the clip is what it shows.
TEST_F(AdsTest, TheClipCoversTheScreenUntilItsOutcomeHasReachedIt) {
    Configure("_ID\": \"0\"", "_ID\": \"placement\"");
    StartWithTankoScreen();
    // The scripts stop shortly before an outcome, either by waiting 2.9 seconds or by skipping, so
    // that the frames around the clip's end fall into the loop below. A skip pays on the second
    // network only.
    for (const auto& [script, skipFbAds, outcome] : {std::tuple("wait 2.9", true, "+"),
                                                     {"press Skip", true, "-"},
                                                     {"wait 2.9", false, "+"},
                                                     {"press Skip", false, "+"}}) {
        SCOPED_TRACE(std::string(script) + (skipFbAds ? " on the first network" : " on the second"));
        QuillfenAds::Instance->ShowReward(skipFbAds);
        session().Script(script);
        int bareFrames = 0;
        ASSERT_TRUE(session().RunUntil([&] {
            // Counts frames in which the clip is gone but the screen has not heard yet. The game
            // would show through in these.
            if (TankoScreen::outcomes.empty() && !engine::Scenes::FindFirst<AdClip>()) ++bareFrames;
            return !TankoScreen::outcomes.empty();
        }));
        EXPECT_EQ(bareFrames, 0);
        session().Frames(1);
        EXPECT_FALSE(engine::Scenes::FindFirst<AdClip>());
        EXPECT_EQ(std::exchange(TankoScreen::outcomes, {}), outcome);
    }

    // One whose outcome is lost is not left over the game.
    engine::Instantiate(engine::Template::Load("Shell/AdClip")).Get<AdClip>()->Play([](platform::AdResult) {});
    // Longer than the clip, whose callback does nothing here: it has to take itself away without
    // help from a screen.
    session().Run(3.6F);
    EXPECT_FALSE(engine::Scenes::FindFirst<AdClip>());
}

TEST_F(AdsTest, TankosOverlayReportsOnceWhenItsTimeRunsOutAndGulpasNeverDuringAVideo) {
    StartWithTankoScreen();
    overlay->autoCloseDuration = 1;
    overlay->object().SetActive(true);
    // The overlay gives up after one second, which is the "-", and the clip that plays on still
    // brings its "+" at about three.
    EXPECT_EQ(Request("wait 4"), "-+");
    // Showing the overlay again starts its time afresh. Three seconds are three times its limit,
    // yet it may report just once.
    overlay->object().SetActive(false);
    overlay->object().SetActive(true);
    session().Run(3);
    EXPECT_EQ(std::exchange(TankoScreen::outcomes, {}), "-");

    auto& screen = engine::Object::Create("Screen").Add<GulpaScreen>();
    screen.loadingAdsPanel = Place("Shell/Gulpa/LoadingAdsPanel");
    screen.adsErrorPanel = Place("Ui/MessageDialog");
    auto& gulpaOverlay = *screen.loadingAdsPanel->Get<Gulpa::LoadingAdsPanel>();
    gulpaOverlay.controller = screen;
    gulpaOverlay.autoCloseDuration = 1;
    screen._ShowAds(2);
    // Past the overlay's limit of one second but inside the video, so no error may show. After 3.5
    // seconds in all, the reward has come.
    session().Run(1.5F);
    EXPECT_FALSE(screen.adsErrorPanel->active());
    session().Run(2);
    EXPECT_THAT(screen.rewards, testing::ElementsAre(2));
}

TEST_F(AdsTest, AQueuedOutcomeIsDroppedWithItsScreen) {
    StartWithTankoScreen();
    session().Script("ads failed");
    // The screen goes before the request is made, and the empty record shows that the failure
    // reached nobody.
    overlay->controller->object().Destroy();
    EXPECT_EQ(Request("wait 1"), "");
}

TEST_F(AdsTest, AGulpaScreenRetriesForTheSameReward) {
    StartToMenu();
    auto& screen = engine::Object::Create("Screen").Add<GulpaScreen>();
    screen.loadingAdsPanel = Place("Shell/Gulpa/LoadingAdsPanel");
    screen.adsErrorPanel = Place("Ui/MessageDialog");
    session().Script("ads skipped");
    screen._ShowAds(3);
    // Asked while the first ad is under way, and must be ignored: 1 appears nowhere in the
    // rewards.
    screen._ShowAds(1);
    session().Script("wait 1\nads finished");
    EXPECT_TRUE(screen.adsErrorPanel->active() && !screen.loadingAdsPanel->active());
    // Takes no index. The reward of 3 below shows that the screen remembered the request that was
    // skipped.
    screen._RetryShowAds();
    session().Run(4);
    Gulpa::GameManager::enableAds = false;
    // With ads disabled the reward is given within the call: no frame runs before the check.
    screen._ShowAds(2);
    EXPECT_THAT(screen.rewards, testing::ElementsAre(3, 2));
    EXPECT_FALSE(screen.adsErrorPanel->active() || screen.loadingAdsPanel->active());
}

}  // namespace
