/*
 * Drives the managers of both games through a running app: scene changes by way of the loading
 * scenes, the time scale, music and sound volumes, and the developers' testing stores. Most tests
 * start in Gulpa's first menu, act on the managers and then let the session run until the effect
 * shows. Restart serves to tell what is stored from what lives only in memory.
 */
#include <gmock/gmock.h>

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/Engine.h"
#include "platform/Settings.h"
#include "platform/files/Files.h"
#include "support/AppTest.h"
#include "support/LogWatch.h"
#include "support/RefusedWrites.h"

using namespace testing;

namespace {

/// The games' managers of scenes, time, sound and developer stores, from Gulpa's first menu on.
class ManagersTest : public AppTest {
protected:
    void StartToMenu() { Start().WaitForScene("Gulpa_TempMainMenu"); }
};

TEST_F(ManagersTest, GulpaScenesGoThroughTheLoadingSceneOfTheirArtSet) {
    StartToMenu();
    // Level 8 still uses the temporary art and level 9 the final one, which shows in the names of
    // both the loading scene and the menu.
    for (const auto& [level, prefix] : {std::pair(8, "Gulpa_Temp"), {9, "Gulpa_"}}) {
        Gulpa::GameData::GoToLevel(level);
        // Starts a slow ramp of two seconds just before the change of scene. The waits below are
        // shorter than that, so a scale of 1 in the menu comes from the change and not from the
        // ramp running out.
        Gulpa::GameManager::timeManager->ContinueTime(2);
        Gulpa::GameManager::LoadScene(Gulpa::SceneName::MainMenu);
        session().WaitForScene(prefix + std::string("LoadingScene"), 0.1F);
        session().WaitForScene(prefix + std::string("MainMenu"), 1);
        EXPECT_EQ(engine::Time::scale(), 1);
    }
    session().Back();
    EXPECT_TRUE(engine::Application::quitting());
}

TEST_F(ManagersTest, HeavyTankoScenesGoThroughTheLoadingScene) {
    StartToMenu();
    Tanko::GameManager::LoadScene(Tanko::SceneName::BonusRound);
    session().WaitForScene("Tanko_Loading", 0.1F);
    // The target is handed to the loading scene through the settings, without its "Tanko_" prefix.
    EXPECT_EQ(platform::Settings::GetString("SceneLoaded"), "BonusRound_Original");
    EXPECT_EQ(Tanko::GameData::bonusRoundReplayChance, 2);

    // Written by hand, to show that the loading scene goes by this setting alone.
    platform::Settings::SetString("SceneLoaded", "StartScene");
    session().LoadScene("Tanko_Loading");
    session().WaitForScene("Tanko_StartScene", 1);
    // The menu is light enough to load directly, so it has to be there within the short wait.
    Tanko::GameManager::LoadScene(Tanko::SceneName::MainMenu);
    session().WaitForScene("Tanko_MainMenu_Original", 0.1F);
}

TEST_F(ManagersTest, TimeRampsInRealTimeAndMusicFadesInGameTime) {
    StartToMenu();
    const auto time = Gulpa::GameManager::timeManager;
    const auto audio = Gulpa::GameManager::audioManager;
    time->ContinueTime(2);
    session().Run(1);
    // Halfway through the ramp: 0.625 is the middle between 0.25 and 1.
    EXPECT_NEAR(engine::Time::scale(), 0.625, 0.01);
    time->StopTime();
    session().Frames(1);
    // Asked for while time stands still: two seconds pass without the fade moving, so the volume
    // is still 1.
    audio->ChangedMusicVol(0, 2);
    session().Run(2);
    EXPECT_EQ(engine::Time::scale(), 0);
    EXPECT_EQ(audio->musicAudio->volume, 1);

    time->ContinueTime(0);
    session().Run(1);
    // One second of game time is half of the fade, which started only when time went on.
    EXPECT_NEAR(audio->musicAudio->volume, 0.5, 0.02);
    audio->ChangedSoundVol(0.25F);
    // The sound volume that was set outlives the restart; the faded music volume does not.
    Restart();
    EXPECT_EQ(Gulpa::GameManager::audioManager->musicAudio->volume, 1);
    EXPECT_EQ(Gulpa::GameManager::audioManager->soundAudio->volume, 0.25F);
}

TEST_F(ManagersTest, TheTestingStoresExistOnlyForDevelopersAndKeepTheirOverrides) {
    StartToMenu();
    EXPECT_FALSE(Tanko::TestingController::instance || Gulpa::TestingController::instance);
    EXPECT_FALSE(platform::Files::Exists("/DebugLog.tsn"));

    // A stored level cut off in the middle must not keep the developer's start from reaching the
    // menu.
    data.Write("tempLv.tsn", "{\"$type\": \"Gulpa.Lev");
    session().options().developer = true;
    Restart().WaitForScene("Gulpa_TempMainMenu");
    EXPECT_FALSE(Gulpa::GameManager::enableAds);
    auto* tanko = Tanko::TestingController::instance->testingData.get();
    auto* gulpa = Gulpa::TestingController::instance->testingData.get();
    tanko->SetParameter_Krovax(3, {1, Tanko::keepParameter});
    // Prices are whole numbers: 12.9 is read back as 12 after the restart.
    tanko->SetParameter_EggPrice(4, {0, 12.9F});
    tanko->SetParameter_AdsRewardMoney(4, {0, 7});
    gulpa->SetAdsBubbleParameter({5, 6});
    gulpa->SetGameplaySettingParameter({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    Restart().WaitForScene("Gulpa_MainMenu");
    // The restart makes new stores, so the pointers have to be fetched again.
    tanko = Tanko::TestingController::instance->testingData.get();
    gulpa = Gulpa::TestingController::instance->testingData.get();
    EXPECT_TRUE(Gulpa::GameManager::enableAds);
    EXPECT_THAT(tanko->GetParameter(Tanko::EnemyName::Krovax), ElementsAre(1, Tanko::keepParameter));
    // The egg price and the advertisement reward were set apart, but come back together for the
    // same place.
    EXPECT_THAT(tanko->GetParameter(4, 2), ElementsAre(12, 7));
    EXPECT_THAT(tanko->GetParameter(4, 3), IsEmpty());
    // Two values were given; the other two are filled in.
    EXPECT_THAT(gulpa->GetAdsBubbleParameter(), ElementsAre(5, 6, 0, 1));
    EXPECT_THAT(platform::Files::Read("/DebugLog.tsn"), HasSubstr("LoadMainMenu"));
    ASSERT_TRUE(platform::Files::Exists("/TankoTemp.tsn"));
    tanko->ResetParameter();
    EXPECT_FALSE(platform::Files::Exists("/TankoTemp.tsn"));
}

TEST_F(ManagersTest, ALogThatCannotBeWrittenOrIsReplayedDoesNotFeedItself) {
    options.developer = true;
    StartToMenu();
    const RefusedWrites gulpaLog(data.path(), "DebugLog.tsn");
    const RefusedWrites tankoLog(data.path(), "TankoDebugLog.tsn");
    LogWatch log;
    engine::Log::Info("Hello");
    // One complaint for each game's log. If a complaint were itself logged to the files, it would
    // fail again and the count would grow.
    EXPECT_EQ(log.Count("Cannot write"), 2);

    auto& store = *Gulpa::TestingController::instance->testingData;
    // Emptied, since the start and the greeting have already left lines.
    store.debugLog = {};
    for (int type = 0; type <= 4; ++type) store.debugLog.AddLine("Line", "", type);
    store.ShowDebugLog();  // Replays all but the assert, with an exception as an error, into the same log.
    // The first five are the lines added above, the last four their replay: 0, 2, 3, and the
    // exception, 4, as 0.
    EXPECT_THAT(store.debugLog.debugLogTypes, ElementsAre(0, 1, 2, 3, 4, 0, 2, 3, 0));
}

}  // namespace
