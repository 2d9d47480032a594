/*
 * Tests that progress survives failing disks, clouds, clocks and processes, and that each save
 * reports what really became of it. The usual pattern is to save a number in both games with
 * SaveBoth, do some damage, start again and compare Progress with the number. SavingTest works
 * within one process and records the reported results as letters. QuitTest and KillTest fork a
 * child that saves, because a hung quit or a sudden death can only be watched from outside, and
 * then start on the data it left.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "platform/Settings.h"
#include "platform/records/Archive.h"
#include "shell/ShellTest.h"
#include "shell/cloud/FBDatabaseController.h"
#include "support/HeldWrite.h"
#include "support/LogWatch.h"
#include "support/RefusedWrites.h"
#include "support/SampleSave.h"
#include "support/UnreliableCloud.h"

using platform::Files::Exists;

namespace {

/// Saves of both games, from a menu, with the result that each save reports.
class SavingTest : public ShellTest {
protected:
    void SetUp() override { StartToMenu(); }

    /// The results since the last call, with a capital letter for a success.
    std::string TakeResults() { return std::exchange(results_, {}); }

    /// Holds both games' files on the disk while `save` asks for them, leaves the scene, and then lets both writes
    /// fail.
    void FailBothFilesOnceTheirSceneIsGone(const std::function<void()>& save) {
        // Turned off before the writes are held, as the session has to go on and change scenes
        // while they are pending.
        session().WaitForWrites(false);
        HeldWrite tanko(data.path(), "TankoData.gdn");
        HeldWrite gulpa(data.path(), "PlayerData.gdn");
        save();
        session().LoadScene(std::string(engine::Scenes::current()));
        // Released in the order of saving: files are written one at a time, so Gulpa's write
        // stands behind Tanko's.
        EXPECT_NE(tanko.Release(), "");
        EXPECT_NE(gulpa.Release(), "");
        platform::Files::Settle();
    }

private:
    // Declared before the subscriptions, so it is built before them and destroyed after them:
    // their callbacks append to it.
    std::string results_;
    // T is Tanko's progress, P its pocket fish and G Gulpa's progress. A small letter is a
    // failure, so "|TPg" would mean that only Gulpa's save failed, and later than the files.
    std::vector<engine::Subscription> subscriptions_{
        Tanko::GameManager::OnSavePlayerDataResult.Subscribe([this](bool ok) { results_ += ok ? 'T' : 't'; }),
        Tanko::GameManager::OnSavePocketFishDataResult.Subscribe([this](bool ok) { results_ += ok ? 'P' : 'p'; }),
        Gulpa::GameManager::OnSavePlayerDataResult.Subscribe([this](bool ok) { results_ += ok ? 'G' : 'g'; })};
};

TEST_F(SavingTest, EverySaveReportsItsRealOutcomeOnce) {
    // The results that come with the files, in the next frame, and those that come later.
    const auto saveAll = [&] {
        // Four saves but three letters at most: SaveClassicVerData adds none, and a second T would
        // fail the comparison.
        Tanko::GameData::SavePlayerData();
        Tanko::GameData::SavePocketFishData();
        Tanko::GameData::SaveClassicVerData();
        Gulpa::GameData::SavePlayerData();
        EXPECT_EQ(TakeResults(), "") << "nothing is known before the files are written";
        session().Frames(1);
        const std::string withTheFiles = TakeResults();
        // Long enough to outlast the time for which Tanko waits on the cloud, which the case of
        // the held answers below depends on.
        session().Run(11);
        return withTheFiles + "|" + TakeResults();
    };
    auto& cloud = UnreliableCloud::Install();
    // Signed in and online, nothing is reported along with the files: the result waits for the
    // cloud.
    EXPECT_EQ(saveAll(), "|TPG");
    cloud.refusesWrites = true;
    EXPECT_EQ(saveAll(), "|tpg");
    cloud.holdsAnswers = true;
    // Without an answer, Tanko reports success once its wait is over, while Gulpa reports nothing
    // yet.
    EXPECT_EQ(saveAll(), "|TP");
    // Silence is not yet a failure. It becomes one when the refusal arrives.
    EXPECT_FALSE(Tanko::GameManager::lateSaveFailure.isDue());
    // Until the cloud answers, the screens that went on say that it is still saving.
    const auto unanswered = [](double seconds) {
        return std::pair(Tanko::GameManager::lateSaveFailure.IsUnansweredFor(seconds),
                         Gulpa::GameManager::lateSaveFailure.IsUnansweredFor(seconds));
    };
    EXPECT_EQ(unanswered(10), std::pair(true, true));
    // The refusals come in now. Gulpa was still waiting and reports "g", but Tanko has already
    // said that it succeeded and can only raise its late failure.
    cloud.ReleaseAnswers();
    EXPECT_EQ(unanswered(0), std::pair(false, false));
    // Tanko's screens went on after the wait, so its failures are kept for the next dialog.
    EXPECT_EQ(TakeResults(), "g");
    EXPECT_TRUE(Tanko::GameManager::lateSaveFailure.isDue());
    EXPECT_FALSE(Gulpa::GameManager::lateSaveFailure.isDue());
    cloud.refusesWrites = cloud.holdsAnswers = false;
    // A save that goes through also clears the late failure still due from before.
    EXPECT_EQ(saveAll(), "|TPG");
    EXPECT_FALSE(Tanko::GameManager::lateSaveFailure.isDue());
    session().Script("net off");
    // Offline, the outcome is known as soon as the files are written, and for a player who is
    // signed in it counts as a failure.
    EXPECT_EQ(saveAll(), "tpg|");
    platform::cloud().SignOut();
    // Signed out, the local files alone decide, so the same missing network no longer matters.
    EXPECT_EQ(saveAll(), "TPG|");
    // Both refusals last until the end of the test. With no cloud in play, a refused file is
    // enough to fail its save.
    const RefusedWrites tanko(data.path(), "TankoData.gdn");
    const RefusedWrites gulpa(data.path(), "PlayerData.gdn");
    EXPECT_EQ(saveAll(), "tpg|");
}

TEST_F(SavingTest, AResultDoesNotOutliveItsScene) {
    auto& cloud = UnreliableCloud::Install();
    cloud.holdsAnswers = true;
    SaveBoth(1);
    // Loads the same scene again, which is enough to end the old one. The fixture's subscriptions
    // live on, so an empty result shows that the games themselves drop the report.
    session().LoadScene(std::string(engine::Scenes::current()));
    session().Run(11);
    cloud.ReleaseAnswers();
    EXPECT_EQ(TakeResults(), "");
}

TEST_F(SavingTest, AFileThatFailsOnceItsSceneIsGoneIsKeptForTheNextDialog) {
    // Leaves the files as the only place to save to, so that their failure is the whole outcome.
    platform::cloud().SignOut();
    FailBothFilesOnceTheirSceneIsGone([] {
        Tanko::GameData::SavePlayerData();
        Gulpa::GameData::SavePlayerData();
    });
    session().Frames(1);
    // Nobody is told directly, as the scene that asked is gone. The failure has to wait in
    // lateSaveFailure instead.
    EXPECT_EQ(TakeResults(), "");
    EXPECT_TRUE(Tanko::GameManager::lateSaveFailure.isDue());
    EXPECT_TRUE(Gulpa::GameManager::lateSaveFailure.isDue());
}

TEST_F(SavingTest, AFileThatFailsOnceItsSceneIsGoneStaysDueThoughTheCloudTakesTheProgress) {
    FailBothFilesOnceTheirSceneIsGone([] {
        shells() = foodBank() = 5;
        Tanko::GameData::SaveClassicVerData();
        Gulpa::GameData::SavePlayerData();
    });
    // Gives the cloud time to answer. Its success must not clear the failure of the files.
    session().Run(1);
    EXPECT_TRUE(Tanko::GameManager::lateSaveFailure.isDue());
    EXPECT_TRUE(Gulpa::GameManager::lateSaveFailure.isDue());
    StartToMenu();
    // The files were never written, so the 5 comes from the cloud: the failure stays due although
    // nothing is lost.
    EXPECT_EQ(Progress(), Both(5));
}

TEST_F(SavingTest, ALateFailureIsAnsweredBeforeThePanelThatAnnouncesTheOtherGame) {
    for (const bool isTanko : {false, true}) {
        SCOPED_TRACE(isTanko);
        GameMergeManager::SetGameNameValue(GameMergeManager::secondGameJustUnlocked);
        (isTanko ? Tanko::GameManager::lateSaveFailure : Gulpa::GameManager::lateSaveFailure).Raise();
        session().LoadScene(isTanko ? "Tanko_MainMenu_Original" : "Gulpa_NewGameMap");
        session().Run(1);
        ASSERT_TRUE(session().ShowsText("New game unlocked!"));
        const char* retry = isTanko ? "Try again" : "Retry";
        // Showing the dialog is not enough, as the panel could lie over it. The button must be
        // within a finger's reach.
        ASSERT_TRUE(session().CanPress(retry)) << "the panel covers the dialog";
        session().Press(retry);
        session().Run(1);
        EXPECT_FALSE(session().ShowsText("Not saved"));
        session().Press("Later");
    }
}

TEST_F(SavingTest, NothingThatStandsWhereASavesDraftGoesHoldsItUpLeadsItAwayOrRefusesIt) {
    const playtest::TemporaryFolder elsewhere;
    const auto outside = elsewhere.Write("outside", "no save");
    // Each obstacle takes a draft's name, the save's name plus ".new". Opening a pipe for writing
    // blocks while nobody reads it, a link would lead the write to a file outside, and a directory
    // cannot be opened for writing. The one at settings.json.new also has something in it, so a
    // plain removal would fail.
    ASSERT_EQ(mkfifo((data.path() / "PlayerData.gdn.new").c_str(), 0600), 0);
    std::filesystem::create_symlink(outside, data.path() / "TankoData.gdn.new");
    std::filesystem::create_directory(data.path() / "GameConfig.gdn.new");
    data.Write("settings.json.new/kept", "kept");
    const LogWatch log;
    SaveBoth(5);
    EXPECT_EQ(TakeResults(), "TG");
    // Changes a setting so that settings.json has to be written as well, past the directory in its
    // way.
    platform::Settings::SetInt("touched", 1);
    Restart();
    ASSERT_TRUE(session().RunUntil(InAMenu, 1));
    EXPECT_EQ(Progress(), Both(5));
    EXPECT_EQ(platform::Settings::GetInt("touched"), 1);
    EXPECT_EQ(platform::Files::ReadPath(outside), "no save");
    // symlink_status does not follow links, so this would notice a link moved into the save's
    // place.
    EXPECT_EQ(std::filesystem::symlink_status(data.path() / "TankoData.gdn").type(),
              std::filesystem::file_type::regular);
    // What stood in the way was moved aside with its contents, not deleted.
    EXPECT_EQ(platform::Files::Read("/settings.json.new.unreadable/kept"), "kept");
    EXPECT_EQ(log.Count("Cannot write"), 0);
}

TEST_F(SavingTest, TruncatedFilesAreKeptAsideAndRestoredFromTheCloud) {
    SaveBoth(7);
    // The first 60 bytes remain, so each file exists and can be opened but breaks off in the
    // middle.
    for (const char* file : {"TankoData.gdn", "PlayerData.gdn", "GameConfig.gdn"})
        std::filesystem::resize_file(data.path() / file, 60);
    StartToMenu();
    EXPECT_EQ(Progress(), Both(7));
    EXPECT_TRUE(Exists("/TankoData.gdn.unreadable") && Exists("/PlayerData.gdn.unreadable"));
}

TEST_F(SavingTest, ProgressSurvivesALostOrDamagedCloudAndTwoRestarts) {
    SaveBoth(7);
    for (const bool damaged : {false, true}) {
        session().Script("clock 1");
        // The game must have stopped before its database is removed or overwritten.
        Kill();
        std::filesystem::remove(data.path() / "cloud.sqlite");
        // The first pass leaves no cloud database at all, the second one that is no database but
        // 5000 letters.
        if (damaged) data.Write("cloud.sqlite", std::string(5000, 'x'));
        // The second start reads whatever the first one left, so a first start that repairs the
        // cloud with the wrong progress is noticed.
        for (int restart = 0; restart < 2; ++restart) {
            StartToMenu();
            EXPECT_EQ(Progress(), Both(7));
        }
    }
}

TEST_F(SavingTest, AnOfflineSaveWinsEvenAfterTheClockMovedBack) {
    SaveBoth(1);
    // The offline save now bears an earlier time than the one in the cloud. Choosing by time alone
    // would bring back 1.
    session().Script("clock -48\nnet off");
    SaveBoth(2);
    StartToMenu();
    EXPECT_EQ(Progress(), Both(2));
}

TEST_F(SavingTest, TankosMenuWithoutProgressStartsFromTheLocalFileAndSoKeepsItInTheNextSave) {
    SaveBoth(4321);
    GameMergeManager::FBDatabaseCtr->SignOutFirebase();
    session().LoadScene("Tanko_MainMenu_Original");
    // The menu has to show the number from the local file, as there is no account to fetch it
    // from.
    session().WaitForText("4321", 1);
    Tanko::GameData::SavePlayerData();
    StartToMenu();
    // Had the menu begun with empty progress, the save above would have written that over the
    // 4321.
    EXPECT_EQ(shells(), 4321);
}

TEST_F(SavingTest, RecordsPutIntoTheHubAreSaved) {
    Tanko::GameData::LoadPlayerData();
    EXPECT_EQ(Tanko::GameData::pocketFishData, GameMergeManager::tankoData->pocketFishData);
    session().Frames(1);
    // Swaps the whole record after loading. The save must take the one that the pointer holds now,
    // not the one it loaded.
    Tanko::GameData::playerData = std::make_shared<Tanko::PlayerData>();
    SaveBoth(3);
    StartToMenu();
    EXPECT_EQ(Progress(), Both(3));
}

/// Cuts the text, overwrites a byte, or puts a value of another kind in some value's place.
std::string Damaged(std::string text, std::mt19937& random) {
    using platform::Json;
    // Kinds 2 and 3 both change a value, so half of the calls do that. The text must not be empty,
    // as its size is a divisor, and it must be valid JSON for the change of a value.
    const auto kind = random() % 4;
    // The length is always below the full size, so at least one character goes, and sometimes all
    // of them.
    if (kind == 0) return text.substr(0, random() % text.size());
    if (kind == 1) return text.replace(random() % text.size(), 1, 1, static_cast<char>(random()));
    Json tree = Json::parse(text);
    Json* node = &tree;
    // Walks down at random and always leaves the root if it has children. Below it, each further
    // step is taken four times in five, so whole branches are replaced as well as single values.
    while (node->is_structured() && !node->empty() && (node == &tree || random() % 5 != 0)) {
        node = &*std::next(node->begin(), static_cast<long>(random() % node->size()));
    }
    // Mixes other kinds of value, empty containers and numbers at both ends of a 32-bit int, or
    // far beyond it as 1e300 is.
    const Json oddities =
        Json::parse(R"([null, true, -1, 99, 1e300, 0.5, "x", [], [null], {}, {"7": {}}, 2147483647, -2147483648])");
    *node = oddities[random() % oddities.size()];
    return tree.dump();
}

TEST_F(SavingTest, DamagedFilesAnswersAndConfigurationsNeverCostTheGoodCopy) {
    // Starts from a filled sample, so that the damage has many kinds of field to hit.
    Tanko::GameData::UseBundle(std::make_shared<TankoData>(SampleSave()));
    SaveBoth(6);
    // The texts to be damaged are from the save of 6, and the good ones from the later save of 7.
    // If a damaged text can still be read, it is out of date as well and must lose.
    const std::string oldTanko = platform::Files::Read("/TankoData.gdn");
    const std::string oldGulpa = platform::Files::Read("/PlayerData.gdn");
    const std::string oldUser =
        R"({"nation":"NZ","tankoData":)" + platform::Serialize(*GameMergeManager::tankoData, platform::Form::Plain) +
        R"(,"playerData":)" + platform::Serialize(*Gulpa::GameData::playerData, platform::Form::Plain) + "}";
    const std::string config = platform::Files::ReadPath(options.contentFolder + "/cloud/both-open.json");
    SaveBoth(7);
    const std::string goodTanko = platform::Files::Read("/TankoData.gdn");
    const std::string goodGulpa = platform::Files::Read("/PlayerData.gdn");

    // A fixed seed, so the round named in a failure gets the same damage when run again.
    std::mt19937 random(1);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        // Even rounds damage the files and odd ones the cloud's answer, so one good copy is always
        // left. Every fifth round also damages the configuration: round 5 has good files only,
        // round 10 a good cloud only.
        const bool cloudIsGood = round % 2 == 0, configIsGood = round % 5 != 0;
        Kill();
        data.Write("TankoData.gdn", cloudIsGood ? Damaged(oldTanko, random) : goodTanko);
        data.Write("PlayerData.gdn", cloudIsGood ? Damaged(oldGulpa, random) : goodGulpa);
        options.configFile = data.Write("config.json", configIsGood ? config : Damaged(config, random));
        Start();
        if (!cloudIsGood)
            UnreliableCloud::Install().readAnswer = platform::CloudAnswer{.text = Damaged(oldUser, random)};
        // A damaged configuration may bring up the update notice, and a damaged answer the offer to retry.
        ASSERT_TRUE(session().RunUntil(
            [&] { return InAMenu() || session().CanPress("Retry") || session().CanPress("Later"); }, 11));
        // Only with a good cloud and a good configuration is the menu certain. Otherwise a dialog
        // may stand in the way, and the progress is compared only if the menu was reached.
        if (cloudIsGood && configIsGood) {
            ASSERT_TRUE(InAMenu());
        }
        if (InAMenu()) {
            ASSERT_EQ(Progress(), Both(7));
        }
        if (!cloudIsGood) {
            // Compared as text: a damaged answer may not even cause the good file to be rewritten
            // differently.
            ASSERT_EQ(platform::Files::Read("/TankoData.gdn"), goodTanko);
        }
    }
}

/// Quits a child process while the disk hangs.
class QuitTest : public ShellTest {
protected:
    /// Saves 1, and then 2 on a disk that never finishes Tanko's file, and quits.
    [[noreturn]] void SaveAndQuitOnAHungDisk() {
        StartToMenu();
        SaveBoth(1);
        session().WaitForWrites(false);
        new HeldWrite(data.path(), "TankoData.gdn");  // Never released, nor freed: the disk never answers.
        SaveBoth(2);
        Kill();
        // Leaves the child at once, without returning into the test framework that it inherited
        // through the fork.
        _exit(0);
    }
};

TEST_F(QuitTest, QuittingWhileTheDiskHangsEndsAfterTheWaitAndLeavesTheOldFileWhole) {
    using namespace std::chrono_literals;
    const auto start = std::chrono::steady_clock::now();
    // The child starts the game itself after the fork, since threads started before it would not
    // exist in the child.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveAndQuitOnAHungDisk();
    // With -1, WIFEXITED is false. It turns true only when waitpid has stored the status of a
    // child that exited, so running out of time counts as not ended.
    int status = -1;
    // Polls instead of blocking, so that a quit that hangs fails the test after 30 seconds rather
    // than hanging it too.
    while (waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() - start < 30s)
        std::this_thread::sleep_for(100ms);
    const bool ended = WIFEXITED(status);
    if (!ended) kill(child, SIGKILL), waitpid(child, nullptr, 0);
    ASSERT_TRUE(ended) << "the quit waited for ever";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Ending too soon is wrong as well: the quit has to give the disk its full time before it
    // gives up.
    EXPECT_GE(std::chrono::steady_clock::now() - start, platform::Files::writeWait);

    StartToMenu();
    // Gulpa's file waited behind Tanko's, as the files are written one at a time.
    EXPECT_EQ(Progress(), Both(1));
    // The file was not put aside at the start, so the write that hung had not touched the old one.
    EXPECT_FALSE(Exists("/TankoData.gdn.unreadable"));
}

/// Kills a child process that saves, at a random moment, and starts again on its data.
class KillTest : public ShellTest {
protected:
    /// Saves ever higher numbers, and writes each to the pipe once both games have reported it saved.
    [[noreturn]] void SaveUntilKilled(int pipe) {
        StartToMenu();
        int successes = 0;
        const auto count = [&](bool isSuccess) { successes += isSuccess; };
        const auto tanko = Tanko::GameManager::OnSavePlayerDataResult.Subscribe(count);
        const auto gulpa = Gulpa::GameManager::OnSavePlayerDataResult.Subscribe(count);
        // Goes on from the progress found at the start, so the numbers keep rising from one round
        // to the next.
        for (int number = shells() + 1;; ++number) {
            SaveBoth(number);
            // Both games must have reported success before the number goes into the pipe. Any
            // other count ends the child, which the parent notices if no number was sent.
            if (std::exchange(successes, 0) != 2 || write(pipe, &number, sizeof number) < 0) _exit(1);
        }
    }

    void KillWhileSaving(int rounds) {
        std::mt19937 random(1);
        for (int round = 0; round < rounds; ++round) {
            std::array<int, 2> ends{};
            ASSERT_EQ(pipe(ends.data()), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) SaveUntilKilled(ends[1]);
            // The parent must close its copy of the writing end, or the reads after the child's
            // death would never come to the end of the pipe.
            close(ends[1]);
            int reported = 0;
            // Blocks until the first number is saved, so the random delay of up to 15 milliseconds
            // falls among the saves and not into the start.
            const bool hasSaved = read(ends[0], &reported, sizeof reported) > 0;
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 15'000));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            while (read(ends[0], &reported, sizeof reported) > 0) continue;
            // The loop above has emptied the pipe. A read at its end leaves the variable alone, so
            // it holds the last number reported.
            close(ends[0]);
            ASSERT_TRUE(hasSaved);

            // Every other time the local files must do alone.
            if (round % 2 == 0) std::filesystem::remove(data.path() / "cloud.sqlite");
            StartToMenu();
            // At least, not equal: the child may die after a save but before reporting it. With 12
            // reported, 13 on the disk is fine and 11 is a loss. The smaller of the two numbers
            // stands for both games.
            ASSERT_GE(std::min(shells(), foodBank()), reported) << round;
            // Ends this run before the next fork, so that the next child begins without a game
            // already running.
            Kill();
        }
        // No file had to be put aside in any round, so no kill left a half-written one under a
        // save's name.
        EXPECT_FALSE(Exists("/TankoData.gdn.unreadable") || Exists("/PlayerData.gdn.unreadable"));
    }
};

TEST_F(KillTest, NothingReportedSavedIsLost) { KillWhileSaving(10); }
TEST_F(KillTest, Long_NothingReportedSavedIsLost) { KillWhileSaving(200); }

}  // namespace
