#include <sqlite3.h>
#include <sys/stat.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "gulpa/menus/MapSceneController.h"
#include "gulpa/menus/StageButton.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/records/Document.h"
#include "shell/ShellTest.h"
#include "shell/cloud/FBDatabaseController.h"
#include "shell/screens/NotificationPanel.h"
#include "support/CloudRows.h"
#include "support/Earshot.h"
#include "support/LogWatch.h"
#include "support/ReadOnlyFolder.h"
#include "support/UnreliableCloud.h"

using platform::CloudAnswer;

namespace {

constexpr platform::Ticks tenYears = 3652 * platform::ticksPerDay;

using StartUpTest = ShellTest;

TEST_F(StartUpTest, AFirstStartReachesGulpasMenuAtOnceAndInSilence) {
    data.Write("PlayerData.gd", "legacy");
    const Earshot earshot;
    Start().WaitForScene("Gulpa_TempMainMenu", 0.5F);
    EXPECT_THAT(earshot.names, testing::ElementsAre("_Gulpa/Sound/Music/Menu"));
    EXPECT_EQ(GameMergeManager::GetGameNameValue(), GameMergeManager::secondGameLocked);
    EXPECT_FALSE(platform::Files::Exists("/PlayerData.gd"));
}

TEST_F(StartUpTest, RetryRecoversFromALostConnectionAtAnyStep) {
    StartToMenu();
    SaveBoth(7);
    DeleteLocalSaves();
    for (int frames = 0; frames < 2; ++frames) {
        Restart().Frames(frames);
        session().Script("net off\nuntil text \"No connection\" 1\npress Retry\nwait 11");
        ASSERT_FALSE(InAMenu()) << frames;
        session().Script("net on\npress Retry\nuntil scene Gulpa_TempMainMenu 1");
        EXPECT_EQ(Progress(), Both(7)) << frames;
    }
}

TEST_F(StartUpTest, ARetryWaitsForItsOwnAnswer) {
    StartToMenu();
    SaveBoth(7);
    DeleteLocalSaves();
    Restart();
    auto& cloud = UnreliableCloud::Install();
    cloud.holdsAnswers = true;
    cloud.readAnswer = CloudAnswer{.text = "{}"};
    session().Script("wait 1\nnet off\nuntil text \"No connection\" 1\nnet on");
    cloud.ReleaseAnswers();  // The first run's load completes behind the panel.
    session().Script("press Retry\nwait 1\nnet off\nuntil text \"No connection\" 1\nnet on\npress Retry\nwait 1");
    ASSERT_FALSE(InAMenu());

    cloud.readAnswer.reset();
    cloud.holdsAnswers = false;
    session().Script("net off\nuntil text \"No connection\" 1\nnet on\npress Retry");
    cloud.ReleaseAnswers();  // Those of the second and third runs.
    ASSERT_TRUE(session().RunUntil(InAMenu, 1));
    EXPECT_EQ(Progress(), Both(7));
}

TEST_F(StartUpTest, ACloudRecordThatIsUnreadableOrFarAheadGivesWayToTheSaveFiles) {
    const std::string ahead = std::to_string(platform::Clock::Now() + tenYears);
    const std::string blankAhead =
        R"({"playerData":{"lastModified":)" + ahead + R"(},"tankoData":{"lastModified":)" + ahead + "}}";
    const std::vector<std::string> unreadable{"{garbage", "[1,2]", R"({"playerData":{"foodBank":"lots"}})"};
    StartToMenu();
    const std::string record = "users/" + platform::cloud().currentUser().value().id;
    Gulpa::GameData::GoToLevel(14);
    SaveBoth(14);

    for (const std::string& damage : {unreadable[0], unreadable[1], unreadable[2], blankAhead}) {
        SCOPED_TRACE(damage);
        Kill();
        DamageCloudRow(data.path(), record, damage);
        LogWatch log;
        StartToMenu();
        EXPECT_EQ(engine::Scenes::current(), "Gulpa_MainMenu");
        EXPECT_EQ(Gulpa::GameData::playerData->newGameMode->unlockedLevel, 14);
        EXPECT_EQ(Progress(), Both(14));
        SaveBoth(14);
        DeleteLocalSaves();  // The cloud alone now holds it.
        StartToMenu();
        EXPECT_EQ(Gulpa::GameData::playerData->newGameMode->unlockedLevel, 14);
        EXPECT_EQ(Progress(), Both(14));
        SaveBoth(14);
        if (damage == blankAhead) {
            EXPECT_EQ(log.Count("more than a day ahead of this device's clock"), 2);
        }
    }
    for (std::size_t kept = 0; kept < unreadable.size(); ++kept) {
        const std::string number = kept == 0 ? "" : std::to_string(kept + 1);
        EXPECT_EQ(platform::Files::Read("/CloudRecord.json.unreadable" + number), unreadable[kept]);
    }
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(data.path() / "cloud.sqlite").permissions(), owner_read | owner_write);
}

TEST_F(StartUpTest, AnUnreadableCloudRecordMetAtEveryStartIsKeptOnce) {
    StartToMenu();
    const std::string record = "users/" + platform::cloud().currentUser().value().id;
    SaveBoth(3);
    const std::string large = "{" + std::string(50 << 20, 'x');  // Larger than any file that the app writes.
    for (const std::string& damage :
         std::vector<std::string>{"{garbage", "{garbage", "{garbage", "[1,2]", large, large, large}) {
        Kill();
        DamageCloudRow(data.path(), record, damage);
        StartToMenu();
        EXPECT_EQ(Progress(), Both(3));
    }
    EXPECT_EQ(platform::Files::Read("/CloudRecord.json.unreadable"), "{garbage");
    EXPECT_EQ(platform::Files::Read("/CloudRecord.json.unreadable2"), "[1,2]");
    EXPECT_EQ(std::filesystem::file_size(data.path() / "CloudRecord.json.unreadable3"), large.size());
    EXPECT_FALSE(platform::Files::Exists("/CloudRecord.json.unreadable4"));
}

/// A folder that cannot be written, or a store that cannot be a file, is no reason to stop: the game goes on from what
/// the files hold, and every save that cannot be made says so.
TEST_F(StartUpTest, AReadOnlyDataFolderOrAStoreThatIsAFolderStartsWithTheProgressThatTheFilesHold) {
    StartToMenu();
    Gulpa::GameData::GoToLevel(14);
    SaveBoth(600);
    Kill();
    const auto saved = data.path() / "saved";
    std::filesystem::create_directory(saved);
    for (const char* file : {"cloud.sqlite", "TankoData.gdn", "PlayerData.gdn"}) {
        std::filesystem::copy(data.path() / file, saved / file);
    }
    const auto store = data.path() / "cloud.sqlite";
    const struct {
        const char* name;
        bool readOnly;
        std::function<void()> damage;
    } cases[] = {
        {"a read-only folder", true, [] {}},
        {"the save files alone", true, [&] { std::filesystem::remove(store); }},
        {"the store alone", true, [&] { DeleteLocalSaves(); }},
        {"a folder in the store's place, read-only", true,
         [&] { std::filesystem::remove(store), std::filesystem::create_directory(store); }},
        {"a folder in the store's place", false,
         [&] { std::filesystem::remove(store), std::filesystem::create_directory(store); }},
    };
    for (const auto& [name, readOnly, damage] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(store);
        for (const auto& entry : std::filesystem::directory_iterator(saved)) {
            std::filesystem::copy(entry, data.path() / entry.path().filename(),
                                  std::filesystem::copy_options::overwrite_existing);
        }
        damage();
        std::optional<ReadOnlyFolder> folder;
        if (readOnly && !folder.emplace(data.path()).why().empty()) GTEST_SKIP() << folder->why();

        ASSERT_TRUE(Start().RunUntil(InAMenu, 1)) << engine::Scenes::current();
        EXPECT_EQ(Progress(), Both(600));
        EXPECT_EQ(Gulpa::GameData::playerData->newGameMode->unlockedLevel, 14);
        session().Run(0.5);
        if (session().CanPress("Later")) session().Press("Later");  // Tanko is open by now.
        session().Script("press AbilitiesButton_Click\nwait 1\npress UseFoodBank\nwait 0.5");
        EXPECT_EQ(session().ShowsText("Not saved"), readOnly);
        Kill();
        EXPECT_EQ(std::filesystem::is_directory(data.path() / "cloud.sqlite.unreadable"), !readOnly);
    }
}

/// A store that is none of this app's, or a journal or a save file that is no file, is set aside: the start leads on
/// with the progress that the rest holds, and the store keeps the saves from then on.
TEST_F(StartUpTest, AStoreOrAJournalOrASaveFileThatIsNoneOfTheAppsDoesNotStopTheStart) {
    StartToMenu();
    Gulpa::GameData::GoToLevel(14);
    SaveBoth(600);
    Kill();
    const auto saved = data.path() / "saved";
    std::filesystem::create_directory(saved);
    for (const char* file : {"cloud.sqlite", "TankoData.gdn", "PlayerData.gdn"}) {
        std::filesystem::copy(data.path() / file, saved / file);
    }
    const auto store = data.path() / "cloud.sqlite";
    const auto anotherPrograms = [&] {
        std::filesystem::remove(store);
        sqlite3* opened = nullptr;
        sqlite3_open(store.c_str(), &opened);
        sqlite3_exec(opened, "CREATE TABLE nodes (path TEXT, other TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(opened);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"another program's store", anotherPrograms},
        {"a folder in the journal's place",
         [&] { std::filesystem::create_directory(data.path() / "cloud.sqlite-journal"); }},
        {"a pipe in the save file's place",
         [&] {
             std::filesystem::remove(data.path() / "PlayerData.gdn"),
                 mkfifo((data.path() / "PlayerData.gdn").c_str(), 0600);
         }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            if (entry.path() != saved) std::filesystem::remove_all(entry);
        }
        for (const auto& entry : std::filesystem::directory_iterator(saved)) {
            std::filesystem::copy(entry, data.path() / entry.path().filename());
        }
        damage();
        ASSERT_TRUE(Start().RunUntil(InAMenu, 1)) << engine::Scenes::current();
        EXPECT_EQ(Progress(), Both(600));
        EXPECT_EQ(Gulpa::GameData::playerData->newGameMode->unlockedLevel, 14);
        SaveBoth(601);
        Kill();
        DeleteLocalSaves();  // The store alone now holds it.
        StartToMenu();
        EXPECT_EQ(Progress(), Both(601));
        Kill();
    }
}

/// A player whose copies in the file and in the cloud disagree.
class SaveCopiesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartToMenu();
        record = "users/" + platform::cloud().currentUser().value().id;
    }

    /// Opens Gulpa's map from its menu, and counts the levels that it lets the player choose.
    int LevelsOpenOnTheMap() {
        using namespace Gulpa;
        if (session().CanPress("Later")) session().Press("Later");  // The offer of the second game, now open.
        session().Press("NewGameButton_Click");
        session().WaitForScene(GameData::sceneName + GameManager::VariantOf(SceneName::NewGameMap));
        session().Run(0.5F);
        int open = 0;
        for (int level = 1; level <= MapSceneController::instance->stages->childCount(); ++level) {
            open += !MapSceneController::instance->stages->Child(level - 1).Get<StageButton>()->isLocked;
        }
        return open;
    }

    /// The start that follows shows both games at that level and number, and so does the cloud's copy alone.
    void ExpectBothCopiesToHold(int level, int number) {
        StartToMenu();
        EXPECT_EQ(LevelsOpenOnTheMap(), level);
        EXPECT_EQ(Progress(), Both(number));
        SaveBoth(number);
        Kill();
        DeleteLocalSaves();
        StartToMenu();
        EXPECT_EQ(LevelsOpenOnTheMap(), level);
        EXPECT_EQ(Progress(), Both(number));
    }

    static std::string Stamp(platform::Ticks fromNow) { return std::to_string(platform::Clock::Now() + fromNow); }

    /// Puts both games' copies in the cloud, stamped `fromNow` from now: Gulpa's at `level`, played and unlocked, with
    /// `foodBank` (JSON), and Tanko's with `tankoPlayerData` (a JSON object).
    void PutCloudCopies(platform::Ticks fromNow, int level, std::string_view foodBank,
                        std::string_view tankoPlayerData) {
        const std::string stamp = Stamp(fromNow);
        DamageCloudRow(data.path(), record,
                       fmt::format(R"({{"playerData":{{"newGameMode":{{"currentLevel":{0},"unlockedLevel":{0}}},)"
                                   R"("foodBank":{1},"lastModified":{2}}},)"
                                   R"("tankoData":{{"playerData":{3},"lastModified":{2}}}}})",
                                   level, foodBank, stamp, tankoPlayerData));
    }

    /// Both games' food, Gulpa's food bank and Tanko's shells, become words in the save files.
    void GiveTheSaveFilesValuesOfTheWrongKind() {
        for (const auto& [file, path] :
             {std::pair("PlayerData.gdn", "/foodBank"), std::pair("TankoData.gdn", "/playerData/shells")}) {
            platform::Json save = platform::Json::parse(platform::Files::Read("/" + std::string(file)));
            save[platform::Json::json_pointer(path)] = "lots";
            data.Write(file, save.dump());
        }
    }

    std::string record;
};

TEST_F(SaveCopiesTest, AValueOfTheWrongKindCostsOnlyItselfAndTheOtherGameKeepsItsProgress) {
    Kill();
    DeleteLocalSaves();
    const std::string hourAgo = Stamp(-platform::ticksPerHour);
    const std::string text = R"({"nation":"NZ","playerData":{"newGameMode":{"currentLevel":20,"unlockedLevel":20},)"
                             R"("foodBank":20,"lastModified":)" +
                             hourAgo +
                             R"(},"tankoData":{"playerData":{"shells":"lots","unlockedPets":3},)"
                             R"("lastModified":)" +
                             hourAgo + "}}";
    DamageCloudRow(data.path(), record, text);
    LogWatch log;
    StartToMenu();
    EXPECT_EQ(Tanko::GameData::playerData->unlockedPets, 3);
    EXPECT_EQ(Progress(), std::pair(0, 20));
    EXPECT_EQ(log.Count("tankoData.playerData.shells: expected a number"), 1);
    EXPECT_EQ(platform::Files::Read("/CloudRecord.json.unreadable"), text);
    EXPECT_EQ(LevelsOpenOnTheMap(), 20);
    SaveBoth(20);
    Kill();
    DeleteLocalSaves();
    ExpectBothCopiesToHold(20, 20);
}

TEST_F(SaveCopiesTest, AValueOfTheWrongKindInASaveFileCostsOnlyItselfAndTheFileIsKeptAside) {
    Gulpa::GameData::GoToLevel(20);
    Tanko::GameData::playerData->unlockedPets = 3;
    SaveBoth(20);
    session().Script("net off\nclock 1");  // The files are now an hour ahead of the cloud's copy, alike but for that.
    SaveBoth(20);
    Kill();

    // The cloud's copy is whole, and wins over the files' ones, which hold less without the values they lost.
    GiveTheSaveFilesValuesOfTheWrongKind();
    LogWatch log;
    StartToMenu();
    EXPECT_EQ(Progress(), Both(20));
    EXPECT_EQ(log.Count("lost a value as it was read"), 2);

    // With no copy in the cloud, the files' are taken less the values that were of the wrong kind.
    Kill();
    std::filesystem::remove(data.path() / "cloud.sqlite");
    GiveTheSaveFilesValuesOfTheWrongKind();
    const std::string gulpaText = platform::Files::Read("/PlayerData.gdn");
    const std::string tankoText = platform::Files::Read("/TankoData.gdn");
    StartToMenu();
    EXPECT_EQ(Progress(), Both(0));
    EXPECT_EQ(Tanko::GameData::playerData->unlockedPets, 3);
    EXPECT_EQ(log.Count("is left out: foodBank: expected a number"), 2);
    EXPECT_EQ(log.Count("is left out: playerData.shells: expected a number"), 2);
    EXPECT_EQ(platform::Files::Read("/PlayerData.gdn.unreadable"), gulpaText);
    EXPECT_EQ(platform::Files::Read("/TankoData.gdn.unreadable"), tankoText);
    EXPECT_EQ(LevelsOpenOnTheMap(), 20);
    SaveBoth(21);
    Kill();
    ExpectBothCopiesToHold(20, 21);
    EXPECT_FALSE(platform::Files::Exists("/PlayerData.gdn.unreadable2") ||
                 platform::Files::Exists("/TankoData.gdn.unreadable2"));
}

/// A value of the wrong kind costs no more than itself though the other copy is whole: the copy that lost it still wins
/// where it holds more progress.
TEST_F(SaveCopiesTest, ACopyThatLostAValueWinsOverAWholeOneWithLessProgress) {
    Gulpa::GameData::GoToLevel(14);
    SaveBoth(14);
    session().Script("net off");
    Gulpa::GameData::GoToLevel(15);
    Tanko::GameData::playerData->unlockedPets = 3;
    SaveBoth(15);
    Kill();
    GiveTheSaveFilesValuesOfTheWrongKind();
    LogWatch log;
    StartToMenu();
    EXPECT_EQ(Tanko::GameData::playerData->unlockedPets, 3);
    EXPECT_EQ(LevelsOpenOnTheMap(), 15);
    EXPECT_EQ(log.Count("lost a value as it was read; the copy in use is dated"), 2);
    SaveBoth(15);

    // The cloud's copy, an hour later, lost a value too; the files' are whole, but hold less.
    Kill();
    PutCloudCopies(platform::ticksPerHour, 20, R"("lots")", R"({"shells":"lots","unlockedPets":5})");
    StartToMenu();
    EXPECT_EQ(Tanko::GameData::playerData->unlockedPets, 5);
    EXPECT_EQ(LevelsOpenOnTheMap(), 20);
    SaveBoth(20);
    Kill();
    ExpectBothCopiesToHold(20, 20);
}

/// A stamp out of the calendar says nothing of when its copy was saved: more progress decides, and the next save
/// stamps it anew.
TEST_F(SaveCopiesTest, AStampOutOfTheCalendarCostsNoProgress) {
    Gulpa::GameData::GoToLevel(14);
    SaveBoth(14);
    session().Script("net off");
    Gulpa::GameData::GoToLevel(15);
    Tanko::GameData::playerData->unlockedPets = 3;
    SaveBoth(15);
    Kill();
    const auto saved = data.path() / "saved";
    std::filesystem::create_directory(saved);
    for (const char* file : {"cloud.sqlite", "TankoData.gdn", "PlayerData.gdn"}) {
        std::filesystem::copy(data.path() / file, saved / file);
    }
    const auto stampOf = [](const char* file) {
        return platform::Json::parse(platform::Files::Read(file))["lastModified"].get<platform::Ticks>();
    };

    constexpr platform::Ticks beyond = 4'000'000'000'000'000'000;  // In the year 12676.
    for (const platform::Ticks stamp : {platform::Ticks{-5}, beyond}) {
        SCOPED_TRACE(stamp);
        for (const auto& entry : std::filesystem::directory_iterator(saved)) {
            std::filesystem::copy(entry, data.path() / entry.path().filename(),
                                  std::filesystem::copy_options::overwrite_existing);
        }
        for (const char* file : {"PlayerData.gdn", "TankoData.gdn"}) {
            platform::Json save = platform::Json::parse(platform::Files::Read("/" + std::string(file)));
            save["lastModified"] = stamp;
            data.Write(file, save.dump());
        }
        LogWatch log;
        StartToMenu();
        EXPECT_EQ(Tanko::GameData::playerData->unlockedPets, 3);
        EXPECT_EQ(LevelsOpenOnTheMap(), 15);
        EXPECT_EQ(log.Count("is left out: lastModified: expected a date within the years 1 to 9999"), 2);
        SaveBoth(15);
        Kill();
        for (const char* file : {"/PlayerData.gdn", "/TankoData.gdn"}) {
            EXPECT_LE(stampOf(file), platform::Clock::Now() + platform::ticksPerHour) << file;
        }
    }
}

TEST_F(SaveCopiesTest, ACopyWhoseProgressHadToBeRepairedDoesNotWinByItsStamp) {
    Gulpa::GameData::GoToLevel(14);
    SaveBoth(14);
    Kill();
    PutCloudCopies(12 * platform::ticksPerHour, -5, "9", R"({"shells":9,"unlockedPets":-1})");
    LogWatch log;
    ExpectBothCopiesToHold(14, 14);
    EXPECT_EQ(log.Count("had to be repaired as it was read"), 2);
}

/// A copy that had to be repaired wins by its progress alone, whichever copy it is and whichever stamp is later, and
/// its values stay as they were repaired.
TEST_F(SaveCopiesTest, ARepairedCopyWithMoreProgressWinsAndStaysRepaired) {
    Gulpa::GameData::GoToLevel(14);
    SaveBoth(14);
    Kill();
    // The cloud's copy, half a day later, holds 16 more levels and 5 pets, beside values out of their range.
    PutCloudCopies(12 * platform::ticksPerHour, 30, "-1", R"({"shells":14,"unlockedPets":5,"maxPetSlot":1})");
    LogWatch log;
    StartToMenu();
    EXPECT_EQ(foodBank(), 0);
    EXPECT_EQ(Tanko::GameData::playerData->unlockedPets, 5);
    EXPECT_EQ(Tanko::GameData::playerData->maxPetSlot, 3);
    EXPECT_EQ(log.Count("had to be repaired as it was read; so the copy in use is kept, as it holds more progress"), 2);
    EXPECT_EQ(LevelsOpenOnTheMap(), 30);
    SaveBoth(30);
    Kill();
    ExpectBothCopiesToHold(30, 30);

    // The other way round: the files, saved later, hold the progress beside values out of their range, and the
    // cloud's copy is whole.
    SaveBoth(30);
    Kill();
    PutCloudCopies(-platform::ticksPerHour, 14, "30", R"({"shells":30})");
    for (const auto& [file, path, value] :
         {std::tuple("PlayerData.gdn", "/abilityLv/0", 0), std::tuple("TankoData.gdn", "/playerData/maxPetSlot", 1)}) {
        platform::Json save = platform::Json::parse(platform::Files::Read("/" + std::string(file)));
        save[platform::Json::json_pointer(path)] = value;
        data.Write(file, save.dump());
    }
    StartToMenu();
    EXPECT_EQ(Gulpa::GameData::playerData->abilityLv[0], 1);
    EXPECT_EQ(Tanko::GameData::playerData->unlockedPets, 5);
    EXPECT_EQ(Tanko::GameData::playerData->maxPetSlot, 3);
    EXPECT_EQ(LevelsOpenOnTheMap(), 30);
    SaveBoth(30);
    Kill();
    ExpectBothCopiesToHold(30, 30);
}

TEST_F(SaveCopiesTest, ProgressMadeWhileTheClockWasFarAheadIsKept) {
    Gulpa::GameData::GoToLevel(14);
    SaveBoth(14);
    session().Script("clock 8760\nnet off");  // A year ahead, and offline.
    Gulpa::GameData::GoToLevel(15);
    SaveBoth(15);
    session().Script("clock -8759\nnet on");  // Set right, an hour after the cloud's save.
    LogWatch log;
    ExpectBothCopiesToHold(15, 15);
    EXPECT_EQ(log.Count("more than a day ahead of this device's clock"), 2);
}

/// A start with the clock two days behind takes the files, three days old, over the cloud's copy, saved an hour ago
/// and so ahead of that clock. What is learnt then is still saved after the cloud's copy, and outlives the clock being
/// set right.
TEST_F(SaveCopiesTest, ProgressMadeWhileTheClockWasBehindIsSavedAfterEveryCopySeen) {
    Gulpa::GameData::GoToLevel(14);
    SaveBoth(1500);
    Kill();
    PutCloudCopies(-platform::ticksPerHour, 14, "1500", R"({"shells":1500})");
    for (const char* file : {"PlayerData.gdn", "TankoData.gdn"}) {
        platform::Json save = platform::Json::parse(platform::Files::Read("/" + std::string(file)));
        save["lastModified"] = platform::Clock::Now() - 3 * platform::ticksPerDay;
        data.Write(file, save.dump());
    }
    platform::Clock::Shift(-2 * platform::ticksPerDay);
    StartToMenu();
    if (session().CanPress("Later")) session().Press("Later");  // The offer of the second game, now open.
    session().Script("net off\npress AbilitiesButton_Click\nwait 1\npress UseFoodBank\nwait 0.5");
    ASSERT_EQ(Gulpa::GameData::playerData->abilityLv[0], 2);
    ++shells();
    Tanko::GameData::SavePlayerData();
    session().Script("wait 0.5\nclock 48\nnet on");

    StartToMenu();
    EXPECT_EQ(Gulpa::GameData::playerData->abilityLv[0], 2);
    EXPECT_EQ(Progress(), std::pair(1501, 1000));
}

/// On a device with no save file, the cloud's store marks its player as signed in with a word: the start still finds
/// that player, and their progress.
TEST_F(SaveCopiesTest, AMarkOfBeingSignedInOfTheWrongKindCostsThePlayerNothing) {
    Gulpa::GameData::GoToLevel(14);
    SaveBoth(7);
    Kill();
    DeleteLocalSaves();
    sqlite3* opened = nullptr;
    sqlite3_open((data.path() / "cloud.sqlite").c_str(), &opened);
    const int changed = sqlite3_exec(opened, "UPDATE users SET signedIn = 'yes'", nullptr, nullptr, nullptr);
    sqlite3_close(opened);
    ASSERT_EQ(changed, SQLITE_OK);
    LogWatch log;
    StartToMenu();
    EXPECT_EQ(platform::cloud().currentUser().value().id, record.substr(record.find('/') + 1));
    EXPECT_EQ(log.Count("is signed in with a value of the wrong kind, 'yes'"), 1);
    EXPECT_EQ(LevelsOpenOnTheMap(), 14);
    EXPECT_EQ(Progress(), Both(7));
    SaveBoth(8);
    Kill();
    ExpectBothCopiesToHold(14, 8);
}

/// A player with progress in the cloud alone, whose cloud answers only after the start-up has given up on it.
class LateAnswerTest : public ShellTest {
protected:
    UnreliableCloud& StartWithTheAnswerHeld(int progress, int level) {
        StartToMenu();
        Gulpa::GameData::GoToLevel(level);
        SaveBoth(progress);
        DeleteLocalSaves();
        Restart();
        auto& cloud = UnreliableCloud::Install();
        cloud.holdsAnswers = true;
        session().WaitForScene("Gulpa_TempMainMenu", 11);
        EXPECT_EQ(Progress(), Both(0));
        return cloud;
    }

    int loads = 0;
    engine::Subscription loadResult =
        Gulpa::GameManager::OnLoadPlayerDataResult.Subscribe([this](bool isSuccess, auto&) { loads += isSuccess; });
};

TEST_F(LateAnswerTest, AWaitingMenuShowsItAsItComes) {
    auto& cloud = StartWithTheAnswerHeld(7, 14);
    loads = 0;
    session().Run(4);
    cloud.ReleaseAnswers();  // Fifteen seconds after the start.
    session().Frames(1);
    EXPECT_EQ(Progress(), Both(7));
    EXPECT_EQ(loads, 1);
    // Level 14 opens Tanko, which the menu offers once it is built anew.
    session().WaitForText("Play Tanko", 1);
    EXPECT_EQ(Gulpa::GameManager::currentLevel, 14);
}

TEST_F(LateAnswerTest, EveryScreenBetweenLevelsTakesItAtOnce) {
    // Not the fish store, which saves as it opens: that copy is the newer one.
    for (const char* screen :
         {"Gulpa_TempNewGameMap", "Gulpa_TempAbilityScene", "Tanko_MainMenu_Original", "Tanko_PetSelect_Original",
          "Tanko_PocketFish_FishCollection_Original", "Tanko_PocketFish_AreaSetup_Original"}) {
        SCOPED_TRACE(screen);
        auto& cloud = StartWithTheAnswerHeld(7, 3);
        session().LoadScene(screen);
        cloud.ReleaseAnswers();
        session().Frames(1);
        EXPECT_EQ(Progress(), Both(7));
        session().Run(1);
        EXPECT_EQ(engine::Scenes::current(), screen);
    }
}

TEST_F(LateAnswerTest, ALevelKeepsItsDataUntilItIsLeftAndANewerSaveWins) {
    for (const bool savedMeanwhile : {false, true}) {
        auto& cloud = StartWithTheAnswerHeld(7, 5);
        Gulpa::GameData::LoadLevelData();
        session().LoadScene("Gulpa_TempGameplayScene");
        cloud.ReleaseAnswers();
        session().Run(1);
        EXPECT_EQ(Progress(), Both(0));
        if (savedMeanwhile) SaveBoth(1);

        session().LoadScene("Gulpa_TempNewGameMap");
        EXPECT_EQ(Progress(), Both(savedMeanwhile ? 1 : 7));
        EXPECT_EQ(Gulpa::GameManager::currentLevel, savedMeanwhile ? 1 : 5);
        EXPECT_EQ(Gulpa::GameData::currentModeProgress, Gulpa::GameData::playerData->newGameMode);
    }
}

TEST_F(StartUpTest, TankosScreensShowALateAnswerAndPlayGoesOnFromIt) {
    StartToMenu();
    Tanko::GameData::ChangeGameplayMode(Tanko::GamePlayMode::Adventure);
    Tanko::GameData::ChangeCurrentTankLevel(1, 3);
    SaveBoth(4321);
    DeleteLocalSaves();
    Restart();
    auto& cloud = UnreliableCloud::Install();
    cloud.holdsAnswers = true;
    ASSERT_TRUE(session().RunUntil(InAMenu, 11));
    session().LoadScene("Tanko_HallOfFame");
    cloud.holdsAnswers = false;
    cloud.ReleaseAnswers();
    session().Frames(1);
    EXPECT_EQ(Progress(), Both(4321));

    session().Script("press _MainMenu\nuntil text 4321 1\nuntil text \"Stage 1-3\" 0");
    session().Script("press AdventureButton\npress \"Continue 1-3\"\nuntil scene Tanko_GamePlay_Original 10");
    Tanko::GameData::GoToNextLevel();
    SaveBoth(5);
    StartToMenu();
    EXPECT_EQ(Tanko::GameData::playerData->currentLevel, 4);
}

TEST_F(StartUpTest, AMalformedConfigurationGivesWayToTheLocalCopy) {
    Configure("\"GameOrder\": 0", "\"GameOrder\": 1");
    StartToMenu();
    Kill();
    Configure("\"GameOrder\": 1", "\"GameOrder\": ");
    Start().Run(9.5F);
    EXPECT_FALSE(InAMenu());
    session().WaitForScene("Tanko_MainMenu_Original", 1);
}

TEST_F(StartUpTest, TheUpdateNoticeHoldsTheStartUntilEitherButton) {
    Configure(R"("isCheck": false, "Version": "1.0", "url": "")",
              R"("isCheck": true, "Version": "99", "url": "https://a.example")");
    for (const char* button : {"_NoButton_Click", "_YesButton_Click"}) {
        Kill();
        Start().Run(15);
        ASSERT_TRUE(session().ShowsText("New update available."));
        session().Press(button);
        session().WaitForScene("Gulpa_TempMainMenu", 1);
    }
    EXPECT_THAT(platform::Device::OpenedUrls(), testing::Contains("https://a.example"));
}

TEST_F(StartUpTest, TheSecondGameOpensByProgressAndStaysOpenOnceChosen) {
    Configure("\"GameOrder\": 0", "\"GameOrder\": 1");
    StartToMenu();
    // Level 2-3 is the ninth, although only seven pets have been won on the way.
    Tanko::GameData::ChangeGameplayMode(Tanko::GamePlayMode::Adventure);
    Tanko::GameData::ChangeCurrentTankLevel(2, 3);
    Tanko::GameData::playerData->unlockedPets = 7;
    Tanko::GameData::SavePlayerData();
    StartToMenu();
    ASSERT_EQ(GameMergeManager::GetGameNameValue(), GameMergeManager::secondGameJustUnlocked);

    const auto canvas = engine::Scenes::FindFirst<engine::Canvas>();
    GameMergeManager::ShowUnlockPanel(engine::Template::Load("Shell/UnlockGulpaPanel"), canvas->object());
    session().Script("wait 1\npress \"Play Gulpa\"\nuntil scene Gulpa_TempMainMenu 1");
    Configure("\"UnlockGameLv\": 9", "\"UnlockGameLv\": 30");
    StartToMenu();
    EXPECT_EQ(engine::Scenes::current(), "Gulpa_TempMainMenu");
}

// Once the player has reached the new threshold, the last start's is kept, and it is the one that chooses the art set.
TEST_F(StartUpTest, TankosArtSetFollowsTheThresholdThatTheStartKeeps) {
    Tanko::GameManager::isClassicVer = false;
    Configure("\"GameOrder\": 0", "\"GameOrder\": 1");
    Configure("\"ChangeAssetLv_Tanko\": 1", "\"ChangeAssetLv_Tanko\": 10");
    StartToMenu();
    Tanko::GameData::playerData->unlockedPets = 1;
    Tanko::GameData::SavePlayerData();
    Configure("\"ChangeAssetLv_Tanko\": 10", "\"ChangeAssetLv_Tanko\": 2");
    StartToMenu();
    EXPECT_EQ(engine::Scenes::current(), "Tanko_MainMenu");
    EXPECT_FALSE(Tanko::GameData::IsClassicAsset());
}

TEST_F(StartUpTest, TheBothOpenConfigurationOpensTankoToAPlayerWhoHasWonNothing) {
    StartToMenu();
    options.configFile = options.contentFolder + "/cloud/both-open.json";
    StartToMenu();
    session().Script("press \"Play Tanko\"\nuntil scene Tanko_MainMenu_Original 1");
    StartToMenu();
    EXPECT_EQ(engine::Scenes::current(), "Tanko_MainMenu_Original");
    session().Script("press \"Play Gulpa\"\nuntil scene Gulpa_TempMainMenu 1");
}

TEST_F(StartUpTest, NoticesShowOnceUnlessRepeatedAndThoseWithoutAPanelAreSkipped) {
    StartToMenu();
    const std::vector<Notification> notices{{"once", 0, false, "Only once"},
                                            {"odd", 3, false, "No panel"},
                                            {"below", -1, false},
                                            {"always", 2, true, "Every time"}};
    std::vector<engine::Template> panels;
    for (const char* type : {"0", "1", "2"})
        panels.push_back(engine::Template::Load(std::string("Shell/Tanko/Notice") + type));
    const auto show = [&] {
        NoticePanel::ShowAll(notices, panels, engine::Scenes::FindFirst<engine::Canvas>()->object());
        session().Run(1);
        return engine::Scenes::FindAll<NoticePanel>().size();
    };
    EXPECT_EQ(show(), 2U);
    session().Script("press OK\npress _YesButton_Click\nuntil text \"Every time\" 0\npress _NoButton_Click");
    EXPECT_EQ(show(), 1U);
    EXPECT_FALSE(platform::Settings::HasKey("notification_odd"));
}

/// A player who has signed out, on Tanko's start scene, with progress of 7 in both games.
class SignInTest : public ShellTest {
protected:
    void SetUp() override {
        StartToMenu();
        SaveBoth(7);
        GameMergeManager::FBDatabaseCtr->SignOutFirebase();
        Tanko::GameManager::LoadScene(Tanko::SceneName::StartScene);
        session().WaitForText("Sign in", 1);
    }

    void ExpectToPlayOn() {
        session().WaitForScene("Tanko_MainMenu_Original", 1);
        EXPECT_EQ(Progress(), Both(7));
        SaveBoth(8);
        for (int i = 0; i < 2; ++i) StartToMenu();
        EXPECT_EQ(Progress(), Both(8));
    }
};

TEST_F(SignInTest, SigningInShowsFailuresAndThenLoadsBothGames) {
    auto& cloud = UnreliableCloud::Install();
    cloud.readAnswer = CloudAnswer::Failure("Down");
    session().Script("press \"Sign in\"\nuntil text \"Failed to load data.\" 1\npress Close");
    cloud.readAnswer.reset();
    session().Press("Sign in");
    ExpectToPlayOn();
}

TEST_F(SignInTest, AFailedReadOfTheConfigurationIsShownThoughTheStartHadOne) {
    auto& cloud = UnreliableCloud::Install();
    cloud.configAnswer = CloudAnswer::Failure("Down");
    session().Script("press \"Sign in\"\nuntil text \"Failed to load data.\" 1");
    EXPECT_FALSE(InAMenu());
    cloud.configAnswer.reset();
    session().Press("Retry");
    ExpectToPlayOn();
}

TEST_F(SignInTest, PlayingOfflineUsesTheLocalFiles) {
    session().Script("net off\npress \"Sign in\"\nuntil text \"No connection\" 1\npress Close\npress \"Play offline\"");
    ExpectToPlayOn();
}

}  // namespace
