/*
 * Tests the platform layer on real files in a temporary folder: settings, file writes, links, the
 * clock, the embedded cloud's SQLite store and records read from damaged files. The fixture owns
 * the folder and the running platform, and a restart closes it and opens another on the same
 * folder, so that what is read afterwards comes from the disk. Later writes are done on a thread
 * of their own, and their callbacks, like the cloud's answers, wait in a queue until the main
 * thread runs it. So a test lets the writes settle first, then runs the queue, and only then looks
 * at what was heard. Damage is made by changing the folder directly, and the tests check what
 * survives, what is set aside under an "unreadable" name and what is refused.
 */
#include "platform/Platform.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/core/MainThread.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/cloud/Cloud.h"
#include "platform/files/Files.h"
#include "platform/records/RecordFile.h"
#include "playtest/TemporaryFolder.h"
#include "support/CloudRows.h"
#include "support/HeldWrite.h"
#include "support/LogWatch.h"
#include "support/ReadOnlyFolder.h"
#include "support/RefusedWrites.h"

using namespace platform;

namespace {

/// The platform alone, on a data folder of its own, and simulated unless a test restarts it otherwise.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() { Restart(); }

    // Closing the old platform waits for its writes, so the new one finds them. A test may have
    // closed it already to change the folder in between, and then the reset does nothing. The
    // argument counts for this one restart: the next without it is simulated again.
    void Restart(bool simulated = true) {
        platform.reset();
        platform.emplace(Platform::Options{data.path(), "", simulated});
    }

    // Declared before the platform and so destroyed after it: the folder is still there for the
    // writes made at the close.
    playtest::TemporaryFolder data;
    std::optional<Platform> platform;
};

TEST_F(PlatformTest, SettingsSurviveARestartAndADamagedFileIsKeptAside) {
    Settings::SetInt("count", -3);
    Settings::SetFloat("volume", 0.3F);
    Settings::SetString("gone", "soon");
    Settings::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Settings::GetInt("count"), -3);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.3F);
    // A number asked for as a text counts as absent and gives the default, not "-3".
    EXPECT_EQ(Settings::GetString("count", "other kind"), "other kind");
    EXPECT_FALSE(Settings::HasKey("gone"));

    // A text that breaks off, and one that is valid JSON but not an object. Both must leave the
    // settings empty and usable.
    for (const char* damaged : {"{\"count\": -", "[1]"}) {
        data.Write("settings.json", damaged);
        Restart();
        EXPECT_FALSE(Settings::HasKey("count"));
    }
    // Each damaged file gets a name of its own, so the second does not replace the first.
    EXPECT_EQ(Files::Read("/settings.json.unreadable"), "{\"count\": -");
    EXPECT_EQ(Files::Read("/settings.json.unreadable2"), "[1]");
}

TEST_F(PlatformTest, AHeldSettingWaitsForAFlushAWrittenChangeOrTheClose) {
    const auto onDisk = [] { return Files::Exists("/settings.json") ? Files::Read("/settings.json") : ""; };
    // A held value is seen by readers at once but causes no write by itself.
    Settings::HoldFloat("volume", 0.25F);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.25F);
    EXPECT_EQ(onDisk(), "");
    Settings::Flush();
    EXPECT_THAT(onDisk(), testing::HasSubstr("0.25"));

    Settings::HoldFloat("volume", 0.5F);
    // Any change that is written takes the held ones along, so 0.5 reaches the disk without a
    // flush.
    Settings::SetInt("count", 2);
    EXPECT_THAT(onDisk(), testing::HasSubstr("0.5"));
    Settings::HoldFloat("volume", 0.75F);
    engine::MainThread::RunPosted();  // The earlier write lands, without the held change.
    Restart();
    // The landing of the earlier write, which had 0.5, must not mark 0.75 as saved. The close
    // still has to write it.
    EXPECT_EQ(Settings::GetFloat("volume"), 0.75F);

    {
        // Writes are refused only within this block. Settle lets the write fail and RunPosted
        // passes the failure on, so the settings know of it before the flush.
        const RefusedWrites full(data.path(), "settings.json");
        Settings::SetInt("count", 3);
        Files::Settle();
        engine::MainThread::RunPosted();
    }
    Settings::Flush();
    EXPECT_THAT(onDisk(), testing::HasSubstr("\"count\": 3")) << "a failed write is made good by the next flush";
}

TEST_F(PlatformTest, ANumberThatTheKindAskedForCannotHoldReadsAsAbsent) {
    // The first two are beyond a float. 4294967297 is 2^32 + 1 and would turn into 1 if it were
    // cut to 32 bits; -2147483649 is one below the smallest int, and 2147483647 is the largest.
    data.Write("settings.json", R"({"huge": 1e300, "tiny": -1e300, "wide": 4294967297, "low": -2147483649,
                                    "fine": 2147483647})");
    Restart();
    EXPECT_EQ(Settings::GetFloat("huge", 1), 1);
    EXPECT_EQ(Settings::GetFloat("tiny", 1), 1);
    EXPECT_EQ(Settings::GetInt("wide", 7), 7);
    EXPECT_EQ(Settings::GetInt("low", 7), 7);
    EXPECT_EQ(Settings::GetInt("fine"), 2147483647);
    // The same number that is no int is within a float's range, only rounded, as the literal here
    // is too.
    EXPECT_EQ(Settings::GetFloat("wide"), 4294967297.0F);
}

TEST_F(PlatformTest, AFailedWriteLeavesTheOldFile) {
    ASSERT_TRUE(Files::Write("/save", "old"));
    const RefusedWrites full(data.path(), "save");
    EXPECT_FALSE(Files::Write("/save", "new"));
    EXPECT_EQ(Files::Read("/save"), "old");
    // The new text is drafted in save.new, and the save is not touched until the draft is whole. A
    // write that fails takes its draft away with it.
    EXPECT_FALSE(Files::Exists("/save.new"));
}

TEST_F(PlatformTest, WhateverStandsWhereTheDraftGoesIsNeverOpenedNorFollowedAndTheSaveIsWritten) {
    const std::filesystem::path draft = data.path() / "save.new";
    // Holds the file that the links point to, apart from the data folder, so that a write through
    // a link would show there.
    const playtest::TemporaryFolder elsewhere;
    const std::filesystem::path outside = elsewhere.path() / "outside";
    // Each case puts something else where the draft goes. Opening the pipe to write would block
    // until somebody reads it, writing through a link would change the file behind it, and
    // /dev/full takes no bytes at all. Only the folder with a file in it holds something to keep;
    // the rest is simply replaced.
    const struct Case {
        const char* what;
        std::function<void()> make;
        const char* kept;  ///< Where what stood there is kept, if it is.
    } cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0); }, nullptr},
        {"a link to a file", [&] { std::filesystem::create_symlink(outside, draft); }, nullptr},
        {"a link to nothing", [&] { std::filesystem::create_symlink(elsewhere.path() / "gone", draft); }, nullptr},
        {"a link to a folder", [&] { std::filesystem::create_directory_symlink(elsewhere.path(), draft); }, nullptr},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/full", draft); }, nullptr},
        {"an empty folder", [&] { std::filesystem::create_directory(draft); }, nullptr},
        {"a folder that holds a file", [&] { data.Write("save.new/mine", "mine"); }, "save.new.unreadable"},
        {"a draft that a crash left", [&] { data.Write("save.new", "half a save"); }, nullptr},
    };
    int written = 0;
    for (const Case& place : cases) {
        SCOPED_TRACE(place.what);
        // Written afresh for each case, so that a change made through a link cannot carry over
        // from the one before.
        elsewhere.Write("outside", "outside");
        place.make();
        const std::string text = "save " + std::to_string(++written);
        bool heard = false;
        // The cases take turns between the two ways of writing: odd ones wait for the write, even
        // ones are heard through the queue. The number in the text keeps the last case's save from
        // passing for this one's.
        if (written % 2 == 0) {
            Files::WriteLater("/save", text, [&](bool ok) { heard = ok; });
            Files::Settle();
            engine::MainThread::RunPosted();
        } else {
            heard = Files::Write("/save", text);
        }
        EXPECT_TRUE(heard);
        EXPECT_EQ(Files::Read("/save"), text);
        // symlink_status does not follow links, so a save that had become a link would not count
        // as a regular file.
        EXPECT_EQ(std::filesystem::symlink_status(data.path() / "save").type(), std::filesystem::file_type::regular);
        // A plain exists would follow a link to nothing and report it as absent although the link
        // still stands there.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(draft)));
        EXPECT_EQ(Files::ReadPath(outside), "outside");
        if (place.kept) {
            EXPECT_EQ(Files::ReadPath(data.path() / place.kept / "mine"), "mine");
            std::filesystem::remove_all(data.path() / place.kept);
        }
    }
}

TEST_F(PlatformTest, AWriteLaterLeavesTheCallerAtOnceKeepsItsOrderAndIsHeardThroughTheQueue) {
    // The first write is held at its flush until it is released, and then fails.
    HeldWrite held(data.path(), "save");
    std::string heard;
    // Makes a callback that adds its own name if the write succeeded and a dash if it failed, so
    // the text shows both the order and the outcome. The name is copied, because the parameter is
    // gone by the time the callback runs.
    const auto hear = [&](char name) { return [&, name](bool written) { heard += written ? name : '-'; }; };
    Files::WriteLater("/save", "first", hear('1'));
    EXPECT_TRUE(Files::Write("/other", "beside")) << "waits for its own file's writes only";
    // Released without a stated ending, the held write fails, which is the dash in front of "23".
    // The later writes of the same file still follow it.
    EXPECT_EQ(held.Release(), "first");
    for (const char name : {'2', '3'}) Files::WriteLater("/save", std::string(1, name), hear(name));
    Files::Settle();
    // Settle only ends the writes. Nothing is heard until the main thread runs the queue.
    EXPECT_EQ(heard, "");
    engine::MainThread::RunPosted();
    EXPECT_EQ(heard, "-23");
    EXPECT_EQ(Files::Read("/save"), "3");
    Files::WriteLater("/gone", "soon");
    // The delete has to come after the write asked for before it. If the write landed later, the
    // file would be back.
    Files::Delete("/gone");
    EXPECT_FALSE(Files::Exists("/gone"));

    // Closing the platform waits for every write asked for, and the last of each file wins.
    for (int number = 1; number <= 50; ++number) {
        Files::WriteLater("/save", std::to_string(number));
        Files::WriteLater("/other", std::to_string(-number));
    }
    Restart();
    EXPECT_EQ(Files::Read("/save"), "50");
    EXPECT_EQ(Files::Read("/other"), "-50");
}

TEST_F(PlatformTest, ClosingWaitsABoundedTimeForAWriteThatTheDiskDoesNotFinishAndLeavesTheOldFile) {
    using namespace std::chrono_literals;
    ASSERT_TRUE(Files::Write("/save", "old"));
    HeldWrite hung(data.path(), "save");
    bool heardHung = false, heardNewer = false;
    Files::WriteLater("/save", "new", [&](bool) { heardHung = true; });
    Files::WriteLater("/other", "beside");
    const LogWatch log;
    const auto start = std::chrono::steady_clock::now();
    // The write is still held, so the wait runs out after 200 ms and the answer is false.
    EXPECT_FALSE(Files::StopWriting(200ms));
    // Far more than the 200 ms, to leave room for a slow machine, but still a bound.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // The other file waits behind it, on the same thread.
    EXPECT_EQ(log.Count("has not finished writing"), 2);
    // The space after the path keeps a longer one that starts the same, such as the draft's, from
    // being counted.
    EXPECT_EQ(log.Count("writing " + Files::Path("/save") + " "), 1);
    EXPECT_EQ(log.Count("writing " + Files::Path("/other") + " "), 1);
    EXPECT_EQ(Files::ReadPath(data.path() / "save"), "old");

    // Its thread goes on with it, and the writes asked for later follow it.
    Files::WriteLater("/save", "newer", [&](bool) { heardNewer = true; });
    hung.Release(HeldWrite::Ending::Lands);
    // Without a limit this waits until both writes are done. The released one lands first and
    // "newer" comes after it, so "newer" is what stays.
    EXPECT_TRUE(Files::StopWriting());
    EXPECT_EQ(Files::Read("/save"), "newer");
    // What the write left behind led to has nobody left to hear it: its scene, and maybe the queue, went with the
    // close.
    engine::MainThread::RunPosted();
    EXPECT_FALSE(heardHung);
    // This write was asked for after the close gave up on the first one, so its callback still
    // counts.
    EXPECT_TRUE(heardNewer);
}

TEST_F(PlatformTest, OnlyWebLinksAreOpened) {
    // Only the links added from here on are compared, as earlier tests may have left some in the
    // list.
    const auto before = std::ssize(Device::OpenedUrls());  // The list lasts as long as the process.
    for (const char* link : {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "https://a.example/ x",
                             "https://a.example/\nx", "https://a.example/?b=$(c)", "http://a.example"}) {
        Device::OpenUrl(link);
    }
    EXPECT_THAT(std::vector(Device::OpenedUrls().begin() + before, Device::OpenedUrls().end()),
                testing::ElementsAre("https://a.example/?b=$(c)", "http://a.example"));
}

TEST_F(PlatformTest, TicksCountFromTheYearOne) {
    // The ticks from the first day of the year 1 to the first of January 2000.
    constexpr Ticks year2000 = 630'822'816'000'000'000;
    // Day 59 counted from zero: January takes 0 to 30, so 31 is the first of February and 59 the
    // 29th, which is there because 2000 is a leap year.
    const auto [year, month, day] = Clock::DateOf(year2000 + 59 * ticksPerDay);
    EXPECT_EQ(std::tie(year, month, day), std::tuple(2000, 2, 29));
    Restart(false);
    // Unix time counts from 1970, and 946,684,800 seconds of it had passed when 2000 began, so the
    // difference is the seconds since then.
    const Ticks utc = year2000 + (std::time(nullptr) - 946'684'800) * ticksPerSecond;
    // Time zones lie up to 14 hours from UTC, so 15 hours allow for a local clock and still find a
    // wrong starting year.
    EXPECT_LT(std::abs(Clock::Now() - utc), 15 * ticksPerHour);
}

TEST_F(PlatformTest, TheEmbeddedCloudFinishesItsWritesInOrderBeforeItCloses) {
    const auto ignore = [](const CloudAnswer&) {};
    Restart(false);
    cloud().Write("users/a", R"({"name":"A","n":0})", ignore);
    // Each write changes one field inside the object written before, so they must run in order:
    // only then is n 5 at the end, with the name still beside it.
    for (int n = 1; n <= 5; ++n) cloud().Write("users/a/n", std::to_string(n), ignore);
    // Closes at once, without running the queue, so the close itself has to finish all six writes.
    Restart();

    std::vector<std::string> read;
    for (const char* node : {"users/a", "users/a/name", "users/a/none", "users/b"}) {
        cloud().Read(node, [&](const CloudAnswer& answer) { read.push_back(answer.text); });
    }
    // An answer never comes inside the call, even where the store could give it at once.
    EXPECT_TRUE(read.empty());
    engine::MainThread::RunPosted();
    // A field gives its own JSON, so a text keeps its quotes. A missing field and a missing node
    // both read as null.
    EXPECT_THAT(read, testing::ElementsAre(R"({"name":"A","n":5})", "\"A\"", "null", "null"));
}

TEST_F(PlatformTest, TheEmbeddedCloudIsPrivateAndWritesOverARowThatItCannotRead) {
    const auto ignore = [](const CloudAnswer&) {};
    // Runs the queue before it returns, so that the answer has come while the text it is written
    // to still exists.
    const auto read = [](const char* node) {
        std::string text;
        cloud().Read(node, [&](const CloudAnswer& answer) { text = answer.ok() ? answer.text : "failed"; });
        engine::MainThread::RunPosted();
        return text;
    };
    const auto mode = [&] { return std::filesystem::status(data.path() / "cloud.sqlite").permissions(); };
    using enum std::filesystem::perms;
    cloud().Write("users/a", R"({"n":1})", ignore);
    EXPECT_EQ(mode(), owner_read | owner_write);

    // No JSON at all, a list and a bare text: none of them is an object that could hold a field.
    for (const char* damaged : {"{garbage", "[1,2]", "\"text\""}) {
        SCOPED_TRACE(damaged);
        platform.reset();
        DamageCloudRow(data.path(), "users/a", damaged);
        // Opens the file to others while the platform is closed. The next opening has to take that
        // away again, as the last check shows.
        std::filesystem::permissions(data.path() / "cloud.sqlite", group_read | others_read,
                                     std::filesystem::perm_options::add);
        Restart();
        // The row as a whole is given back as it stands, but a field looked up in it is null.
        EXPECT_EQ(read("users/a"), damaged);
        EXPECT_EQ(read("users/a/n"), "null");
        cloud().Write("users/a/n", "2", ignore);
        // Writing a field into a row that is no object starts a new object, which replaces the
        // damaged text.
        EXPECT_EQ(read("users/a"), R"({"n":2})");
        EXPECT_EQ(mode(), owner_read | owner_write);
    }
}

/// The answer to a cloud call, once it has come.
CloudAnswer AnswerTo(const std::function<void(Cloud::Callback)>& call) {
    // Stands until an answer comes, so a call that never answers shows up as a failure with a text
    // of its own.
    CloudAnswer said{CloudAnswer::Status::Cancelled, "no answer"};
    call([&](const CloudAnswer& answer) { said = answer; });
    engine::MainThread::RunPosted();
    return said;
}

// The player whom the store has as signed in, or an empty text if there is none. If the store
// cannot be used, it is the failure's text instead.
std::string SignedInUser() {
    return AnswerTo([](auto done) { cloud().Initialize(done); }).text;
}

CloudAnswer Write(const std::string& node, const std::string& json) {
    return AnswerTo([&](auto done) { cloud().Write(node, json, done); });
}

// The prefix tells a failure apart from a stored text that happens to read the same.
std::string Read(const std::string& node) {
    const CloudAnswer answer = AnswerTo([&](auto done) { cloud().Read(node, done); });
    return answer.ok() ? answer.text : "failed: " + answer.text;
}

TEST_F(PlatformTest, TheEmbeddedCloudWordsItsFailuresForAPlayerAndOpensOnceAnotherProgramLetsItGo) {
    ASSERT_TRUE(Write("users/a", "1").ok());
    platform.reset();
    sqlite3* other = nullptr;
    sqlite3_open((data.path() / "cloud.sqlite").c_str(), &other);
    // Closes the other connection however the test ends, also when the ASSERT below leaves it
    // early.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closing(other, sqlite3_close);
    // Holds the database for this connection alone until the COMMIT, as another program might.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Restart();
    EXPECT_EQ(AnswerTo([](auto done) { cloud().Initialize(done); }).text,
              "the saves' store on this device could not be used");
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    // No restart comes in between: the failed opening is not final, and the same platform tries
    // again at the next use.
    EXPECT_EQ(Read("users/a"), "1");
}

/// A folder that the app cannot change, however it came to be so, still gives what it holds and signs in; only the
/// writes fail, and nothing in it is moved.
TEST_F(PlatformTest, TheEmbeddedCloudInAReadOnlyFolderReadsWhatItHoldsAndRefusesWrites) {
    const auto store = data.path() / "cloud.sqlite";
    // Signs in first, because the node it writes to is named after the signed-in player. It needs
    // a running platform, unlike the cases that only place something in the folder.
    const std::function<void()> sound = [&] {
        AnswerTo([](auto done) { cloud().SignInAnonymously(done); });
        Write("users/" + SignedInUser(), R"({"n":1})");
    };
    const struct {
        const char* name;
        std::function<void()> make;
        std::string signedIn, read;
    } cases[] = {
        {"a sound store", sound, "player-1", R"({"n":1})"},
        {"no store", [] {}, "", "null"},
        {"a folder in its place", [&] { std::filesystem::create_directory(store); }, "", "null"},
        {"a damaged store", [&] { data.Write("cloud.sqlite", "SQLite format 3 but not really"); }, "", "null"},
    };
    for (const auto& [name, make, signedIn, read] : cases) {
        SCOPED_TRACE(name);
        // Closed before the folder is emptied, so that no write of the last case lands in the new
        // one.
        platform.reset();
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry);
        Restart();
        make();
        platform.reset();
        // What stood there before the folder was locked. It has to be the same kind of thing
        // afterwards, neither replaced nor moved.
        const auto before = std::filesystem::exists(store) ? std::filesystem::status(store).type()
                                                           : std::filesystem::file_type::not_found;
        ReadOnlyFolder readOnly(data.path());
        if (!readOnly.why().empty()) GTEST_SKIP() << readOnly.why();
        Restart();

        EXPECT_EQ(SignedInUser(), signedIn);
        const CloudAnswer signIn = AnswerTo([](auto done) { cloud().SignInAnonymously(done); });
        EXPECT_TRUE(signIn.ok()) << signIn.text;
        // Where no store can be read, a player is still signed in under the first name, though
        // nothing of it can be written.
        EXPECT_EQ(signIn.text, "player-1");
        EXPECT_EQ(Read("users/player-1"), read);
        EXPECT_EQ(Write("users/player-1", R"({"n":2})").text, "the saves' store on this device could not be used");
        // Read once more after the refused write, which may not show as if it had been taken.
        EXPECT_EQ(Read("users/player-1"), read);
        EXPECT_EQ(std::filesystem::status(store).type(), before);
        EXPECT_FALSE(Files::Exists("/cloud.sqlite.unreadable"));

        // Once the folder can be written again, the store is what it was, or else set aside.
        platform.reset();
        readOnly.Lift();
        Restart();
        // The sign-in made while the folder was locked was not kept: where the store held no
        // player, there is none again.
        EXPECT_EQ(SignedInUser(), signedIn);
        EXPECT_TRUE(Write("users/a", "2").ok());
        EXPECT_EQ(Read("users/a"), "2");
        // Something is set aside only where a thing stood that is no usable store: the folder and
        // the damaged file. With no store there was nothing to move, and the sound one stays in
        // use.
        EXPECT_EQ(Files::Exists("/cloud.sqlite.unreadable"),
                  read == "null" && before != std::filesystem::file_type::not_found);
    }
}

/// Makes a SQLite file of the data folder with these statements.
void MakeDatabase(const std::filesystem::path& path, const char* statements) {
    sqlite3* opened = nullptr;
    sqlite3_open(path.c_str(), &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closing(opened, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(opened, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(opened);
}

/// What SQLite would fail at every use, or use wrongly, is set aside, and the store works from then on: with what it
/// held where only a journal's place was taken, and empty otherwise.
TEST_F(PlatformTest, TheEmbeddedCloudSetsAsideTablesOfAnotherLayoutALinkToNothingAndAJournalThatIsNoFile) {
    const auto store = data.path() / "cloud.sqlite";
    // An empty setAside means that the store must be accepted as it is.
    const struct {
        const char* name;
        std::function<void()> damage;
        const char* setAside;
    } cases[] = {
        {"another program's tables",
         [&] {
             std::filesystem::remove(store);
             MakeDatabase(store, "CREATE TABLE users (id INTEGER); CREATE TABLE nodes (path TEXT, other TEXT)");
         },
         "cloud.sqlite.unreadable"},
        {"nodes without a key, which a write would not replace",
         [&] {
             // The columns are right and only the key is missing. A write that replaces by key
             // would then add a second row for users/a beside the old one.
             std::filesystem::remove(store);
             MakeDatabase(store,
                          "CREATE TABLE nodes (path TEXT, json TEXT NOT NULL);"
                          "INSERT INTO nodes VALUES ('users/a', '{\"n\":0}')");
         },
         "cloud.sqlite.unreadable"},
        {"a link to nothing",
         [&] {
             std::filesystem::remove(store);
             // The folder that the link leads to does not exist either, so a database could not be
             // made through it.
             std::filesystem::create_symlink(data.path() / "gone" / "cloud.sqlite", store);
         },
         "cloud.sqlite.unreadable"},
        {"a folder in the journal's place",
         [&] { std::filesystem::create_directory(data.path() / "cloud.sqlite-journal"); },
         "cloud.sqlite-journal.unreadable"},
        // Not set aside: this store's own tables, though made by a statement worded otherwise.
        {"this store's tables, worded otherwise",
         [&] {
             std::filesystem::remove(store);
             MakeDatabase(store,
                          "create table users(id integer primary key, signedIn integer not null);"
                          "create table nodes ( path text primary key , json text not null );"
                          "insert into nodes values ('users/a', '{\"n\":1}')");
         },
         nullptr},
    };
    for (const auto& [name, damage, setAside] : cases) {
        SCOPED_TRACE(name);
        platform.reset();
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry);
        Restart();
        ASSERT_TRUE(Write("users/a", R"({"n":1})").ok());
        platform.reset();
        damage();
        Restart();

        const CloudAnswer signIn = AnswerTo([](auto done) { cloud().SignInAnonymously(done); });
        EXPECT_EQ(signIn.text, "player-1");
        // Moving the journal's folder away leaves the database in place, so its row is still
        // there. In the other cases with something set aside the store starts empty, and even the
        // n of 0 in the keyless table is not taken over.
        const bool keepsWhatItHeld = !setAside || std::string_view(setAside).find("journal") != std::string_view::npos;
        EXPECT_EQ(Read("users/a"), keepsWhatItHeld ? R"({"n":1})" : "null");
        EXPECT_TRUE(Write("users/a", R"({"n":2})").ok());
        EXPECT_EQ(Read("users/a"), R"({"n":2})");
        if (setAside) {
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(data.path() / setAside)));
        }
        // Set aside once and no more: the new store must not be found wanting at a later use.
        EXPECT_FALSE(Files::Exists("/cloud.sqlite.unreadable2") ||
                     (!setAside && Files::Exists("/cloud.sqlite.unreadable")));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(store)));
    }
}

/// A mark of being signed in that is of the wrong kind costs no more than itself: where nobody else is signed in, its
/// player still is, with what the store holds for them, and the mark is put right once.
TEST_F(PlatformTest, TheEmbeddedCloudStillFindsAPlayerWhoseMarkOfBeingSignedInIsOfTheWrongKind) {
    // SQLite keeps a value that does not fit an INTEGER column as it is, so a word, a fraction and
    // bytes can all stand in signedIn. A proper mark goes before a wrong one: with player 2 at 0
    // the wrong mark still finds player 1, with player 2 at 1 it does not.
    const struct {
        const char *name, *damage, *found;
    } cases[] = {
        {"a word", "UPDATE users SET signedIn = 'yes'", "player-1"},
        {"a fraction", "UPDATE users SET signedIn = 0.5", "player-1"},
        {"bytes", "UPDATE users SET signedIn = x'01'", "player-1"},
        {"a word beside a player signed out", "UPDATE users SET signedIn = 'yes'; INSERT INTO users VALUES (2, 0)",
         "player-1"},
        {"a word beside a player signed in", "UPDATE users SET signedIn = 'yes'; INSERT INTO users VALUES (2, 1)",
         "player-2"},
    };
    for (const auto& [name, damage, found] : cases) {
        SCOPED_TRACE(name);
        platform.reset();
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry);
        Restart();
        ASSERT_EQ(AnswerTo([](auto done) { cloud().SignInAnonymously(done); }).text, "player-1");
        ASSERT_TRUE(Write("users/player-1", R"({"n":1})").ok());
        platform.reset();
        MakeDatabase(data.path() / "cloud.sqlite", damage);
        // The wrong mark is only repaired when its player is the one found.
        const bool isPutRight = std::string_view(found) == "player-1";

        const LogWatch log;
        // Two starts but one message: the first puts the mark right and the second finds nothing
        // to mend.
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_EQ(SignedInUser(), found);
            EXPECT_EQ(AnswerTo([](auto done) { cloud().SignInAnonymously(done); }).text, found);
        }
        // The data of player 1 stays, also where player 2 is the one signed in.
        EXPECT_EQ(Read("users/player-1"), R"({"n":1})");
        EXPECT_EQ(log.Count("is signed in with a value of the wrong kind"), isPutRight ? 1 : 0);
    }
}

TEST_F(PlatformTest, ADataFolderThatCannotBeMadeHoldsNothingAndTakesNoWrites) {
    platform.reset();
    ReadOnlyFolder readOnly(data.path());
    if (!readOnly.why().empty()) GTEST_SKIP() << readOnly.why();
    // Not through Restart, which would take the folder itself. The subfolder has to be made inside
    // one that cannot be changed, and that fails.
    platform.emplace(Platform::Options{data.path() / "saves", "", true});
    EXPECT_FALSE(Files::Write("/save", "text"));
    const CloudAnswer signIn = AnswerTo([](auto done) { cloud().SignInAnonymously(done); });
    EXPECT_EQ(signIn.text, "player-1");
    EXPECT_EQ(Read("users/player-1"), "null");
    EXPECT_FALSE(Write("users/player-1", "1").ok());
}

// A record whose defaults differ from the values in the tests, so that a field left out can be
// told from one that was read.
struct Saved {
    static constexpr std::string_view typeName = "Saved";
    int level = 1;
    std::string name = "none";
    std::vector<int> scores;

    void Describe(Archive& archive) { PLATFORM_FIELDS(archive, level, name, scores); }
};

TEST_F(PlatformTest, AFileReadLenientlyLosesOnlyItsValuesOfTheWrongKindAndIsKeptAsideOnce) {
    const std::string damaged = R"({"$type":"Saved","level":20,"name":7,"scores":[3,"x",5]})";
    data.Write("save", damaged);
    // The second start reads the same damaged file again, and may not keep a second copy of the
    // same text.
    for (int start = 0; start < 2; ++start) {
        std::vector<std::string> leftOut;
        const auto saved = LoadRecordLeniently<Saved>("/save", leftOut);
        ASSERT_TRUE(saved);
        // The name falls back to its default. The bad score becomes 0 and keeps its place, so the
        // 5 after it does not move up.
        EXPECT_EQ(std::tuple(saved->level, saved->name, saved->scores), std::tuple(20, "none", std::vector{3, 0, 5}));
        EXPECT_THAT(leftOut, testing::ElementsAre("name: expected a text", "scores[1]: expected a number"));
        EXPECT_EQ(Files::Read("/save"), damaged);  // Until the next save, which it is the start of.
    }
    EXPECT_EQ(Files::Read("/save.unreadable"), damaged);
    EXPECT_FALSE(Files::Exists("/save.unreadable2"));

    // Only the first can be read: a missing field is no damage. The others have no type, are no
    // JSON, or name another type, and are moved away as a whole.
    for (const char* whole : {R"({"$type":"Saved","level":4})", R"({"level":4})", "{garbage", R"({"$type":"Other"})"}) {
        SCOPED_TRACE(whole);
        data.Write("save", whole);
        // Starts with an entry, to show that the call empties the list also when nothing is left
        // out or nothing can be read.
        std::vector<std::string> leftOut{"before"};
        const auto saved = LoadRecordLeniently<Saved>("/save", leftOut);
        const bool readable = std::string_view(whole).starts_with(R"({"$type":"Saved")");
        EXPECT_EQ(saved != nullptr, readable);
        EXPECT_THAT(leftOut, testing::IsEmpty());
        EXPECT_EQ(Files::Exists("/save"), readable);
    }
    EXPECT_EQ(Files::Read("/save.unreadable2"), R"({"level":4})");
    // The copy from above and the three refused files need four names at most. A fifth would mean
    // that one was kept twice.
    EXPECT_FALSE(Files::Exists("/save.unreadable5"));
}

TEST_F(PlatformTest, APipeInAFilesPlaceIsSetAsideNotWaitedFor) {
    const auto pipe = data.path() / "save";
    // Opening a pipe to read blocks until somebody writes to it, so reading this save like a file
    // would hang the start.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::vector<std::string> leftOut;
    EXPECT_FALSE(LoadRecordLeniently<Saved>("/save", leftOut));
    // Still a pipe, so it was moved and not copied.
    EXPECT_EQ(std::filesystem::status(data.path() / "save.unreadable").type(), std::filesystem::file_type::fifo);
    EXPECT_FALSE(Files::Exists("/save"));

    // Nor is a pipe among the texts kept aside a copy of one.
    Files::KeepAside("/save", "[1]", "Unreadable");
    // To find out whether the text is already kept, the earlier ones are compared with it. The
    // pipe is passed over there too, and the text takes the next name.
    EXPECT_EQ(Files::Read("/save.unreadable2"), "[1]");
}

TEST_F(PlatformTest, ATextIsKeptAsideOnceWhateverItsSizeAndOnlyTheFirstFewTexts) {
    // 50 MiB and one character, so that even a text of this size is compared to its end.
    const std::string large = "{" + std::string(50 << 20, 'x');
    for (int start = 0; start < 3; ++start) Files::KeepAside("/record", large, "Unreadable");
    EXPECT_EQ(std::filesystem::file_size(data.path() / "record.unreadable"), large.size());
    EXPECT_FALSE(Files::Exists("/record.unreadable2"));

    // Only the same text counts as kept, not one that starts so.
    for (const std::string& text : std::vector<std::string>{large.substr(1), "[1]", large + "x", "[1]", "[2]"}) {
        // The text without its first character becomes the second copy and "[1]" the third. After
        // that the places are full: the longer text and "[2]" are dropped, and the repeated "[1]"
        // is there already.
        Files::KeepAside("/record", text, "Unreadable");
    }
    EXPECT_EQ(std::filesystem::file_size(data.path() / "record.unreadable2"), large.size() - 1);
    EXPECT_EQ(Files::Read("/record.unreadable3"), "[1]");
    EXPECT_FALSE(Files::Exists("/record.unreadable4"));
}

}  // namespace
