/*
 * Runs the client from MakeRemoteCloud, and then the whole app, against an HTTP server on a thread
 * of the test process. The tests steer that server while it runs: they change its tree and token,
 * replace its answers for a path, or hold requests back. They share this state with the server's
 * threads, so it is reached under the server's mutex, apart from two atomic flags. Waiting means
 * pumping the main thread, or whole frames of the app, until a condition holds or 20 seconds have
 * gone by. The app's tests write services.json before Start, because that is how they point the
 * app at the server.
 */
#include "platform/cloud/RemoteCloud.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameData.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/GameplaySceneController.h"
#include "gulpa/stage/PlayableFishController.h"
#include "platform/Clock.h"
#include "platform/files/Files.h"
#include "shell/cloud/GeoCountryController.h"
#include "support/AppTest.h"
#include "support/LogWatch.h"
#include "support/RefusedWrites.h"
#include "support/SelfSignedCertificate.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/hud/InstructionsPanel.h"

using namespace platform;
using namespace std::chrono_literals;
using nlohmann::json;

namespace {

/// A hosted JSON-tree database with its sign-in service, on the loopback interface.
class Server {
public:
    // Guards the tree, the token, the lifetime, the counters and the broken answer. Guarded holds
    // it for a whole answer, and tests take it through Change or Stored. It is not recursive, so
    // neither Break nor Stored may be called inside a Change.
    std::mutex mutex;
    json tree = json::object();
    std::string goodToken = "secret-1";
    // Seconds, sent as text. With "0" a token has already run out when the client receives it.
    std::string lifetime = "3600";
    // Also numbers the accounts: the first sign-in yields u1 and the next u2, which is why the
    // tests can name a user's node in advance.
    int signIns = 0;
    int refreshes = 0;
    /// When set, it answers every request whose path starts with `brokenPath`.
    std::function<void(httplib::Response&)> broken;
    std::string brokenPath;
    /// While set, reads of the players' records wait; and writes to them.
    std::atomic<bool> holdsRecords = false;
    // Atomic because the handlers poll it without the mutex. A handler that slept with the mutex
    // held would block Stored and Change for as long as the hold lasts.
    std::atomic<bool> holdsWrites = false;

    Server() {
        server_.Post("/signIn", Guarded([this](const auto&) {
                         return json{{"localId", "u" + std::to_string(++signIns)},
                                     {"idToken", goodToken},
                                     {"refreshToken", "secret+r&"},
                                     {"expiresIn", lifetime}};
                     }));
        // The token contains + and & on purpose. Form decoding turns a bare + into a space and
        // ends the value at a bare &, so the expectation holds only if the client escapes both.
        server_.Post("/refresh", Guarded([this](const httplib::Request& request) {
                         EXPECT_EQ(request.get_param_value("refresh_token"), "secret+r&");
                         ++refreshes;
                         return json{{"user_id", "u1"},
                                     {"id_token", goodToken},
                                     {"refresh_token", "secret+r&"},
                                     {"expires_in", lifetime}};
                     }));
        // The capture is what lies between /db and .json, so /db/users/u1.json gives the pointer
        // /users/u1. A node that does not exist is answered with the text null and not with an
        // error.
        server_.Get(R"(/db(.*)\.json)", [this, read = Guarded([this](const auto& request) {
                                                   return tree.value(Node(request), json());
                                               })](const httplib::Request& request, httplib::Response& response) {
            while (holdsRecords && request.path.starts_with("/db/users")) std::this_thread::sleep_for(1ms);
            // Runs after the hold, so the token and any broken answer are judged as they stand at
            // the release, not as they stood when the request came in.
            read(request, response);
        });
        server_.Put(R"(/db(.*)\.json)", [this, write = Guarded([this](const auto& request) {
                                                   return Slot(tree, Node(request)) = json::parse(request.body);
                                               })](const httplib::Request& request, httplib::Response& response) {
            while (holdsWrites && request.path.starts_with("/db/users")) std::this_thread::sleep_for(1ms);
            write(request, response);
        });
        server_.Get("/country", Guarded([](const auto&) {
                        return json{{"status", "success"}, {"countryCode", "NZ"}};
                    }));
        // Binding comes before the thread starts: the system picks a free port, and the URL must
        // be known before services() is called.
        url_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Server() {
        // A test that failed while an answer was held must still end.
        holdsRecords = false;
        holdsWrites = false;
        // Makes listen_after_bind return so that the join can finish. The join is needed, since
        // destroying a std::thread that is still joinable ends the process.
        server_.stop();
        thread_.join();
    }

    Services services() const { return {url_ + "/signIn", url_ + "/refresh", url_ + "/db", url_ + "/country"}; }

    void Change(const std::function<void()>& change) {
        const std::scoped_lock lock(mutex);
        change();
    }

    // Replaces the previous broken answer, so one path at a time can be broken. Passing nullptr as
    // the answer restores normal service, because Guarded tests the function before it looks at
    // the path.
    void Break(std::string path, std::function<void(httplib::Response&)> answer) {
        Change([&] { std::tie(brokenPath, broken) = std::tie(path, answer); });
    }

private:
    static json::json_pointer Node(const httplib::Request& request) { return json::json_pointer(request.matches[1]); }

    /// As in a JSON-tree database, a write below a value that is not an object replaces that value.
    static json& Slot(json& tree, const json::json_pointer& node) {
        // The empty pointer is the root, where the recursion ends. Writing /users/u1/n into an
        // empty tree first makes users an object, then u1, and returns a new null at n for the
        // caller to assign.
        if (node.empty()) return tree;
        json& parent = Slot(tree, node.parent_pointer());
        // Indexing a number or a string by key would throw, so such a parent is emptied into an
        // object first.
        if (!parent.is_object()) parent = json::object();
        return parent[node.back()];
    }

    // Wraps an answer in the checks shared by the routes. A broken path wins over the token check,
    // so a test can serve a 403 or garbage whichever token was sent. The token is asked for below
    // /db and not for signing in, refreshing or the country.
    httplib::Server::Handler Guarded(std::function<json(const httplib::Request&)> answer) {
        return [this, answer](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex);
            if (broken && request.path.starts_with(brokenPath)) return broken(response);
            if (request.path.starts_with("/db") && request.get_param_value("auth") != goodToken) {
                response.status = 401;
            } else {
                response.set_content(answer(request).dump(), "application/json");
            }
        };
    }

    httplib::Server server_;
    std::string url_;
    std::thread thread_;
};

/// Gives the other threads real time.
bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& pump = engine::MainThread::RunPosted) {
    // Between rounds it sleeps for 3 ms of real time, as the server and the client's requests need
    // the real clock to get on.
    for (const auto end = std::chrono::steady_clock::now() + 20s; !done() && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(3ms);
        pump();
    }
    // Asks once more, so a condition met by the very last pump still counts. The condition is
    // evaluated repeatedly and should have no side effects.
    return done();
}

/// The remote cloud, talking to a stand-in server.
class RemoteCloudTest : public testing::Test {
protected:
    // Turns a call that answers through a callback into one that returns the answer, by running
    // posted work until the callback has come.
    template <class Call, class... Arguments>
    CloudAnswer Ask(Call call, Arguments... arguments) {
        // Shared, since an answer that comes after the time-out is still written somewhere.
        const auto answer = std::make_shared<std::optional<CloudAnswer>>();
        (cloud.get()->*call)(arguments..., [answer](const CloudAnswer& given) { *answer = given; });
        PumpUntil([&] { return answer->has_value(); });
        // Throws if no answer came within the 20 seconds, which fails the test instead of leaving
        // it hanging.
        return answer->value();
    }

    CloudAnswer SignIn() { return Ask(&Cloud::SignInAnonymously); }
    CloudAnswer Read() { return Ask(&Cloud::Read, "users/u1"); }

    // The order of these members matters. The platform needs the folder and the cloud needs the
    // server's URLs; in destruction the cloud goes first, while the server is still there to
    // answer it.
    playtest::TemporaryFolder data;
    Platform platform{{data.path(), "", true}};
    Server server;
    std::unique_ptr<Cloud> cloud = MakeRemoteCloud(server.services());
};

TEST_F(RemoteCloudTest, WritesStayInOrderAndTheUserIsRememberedPrivately) {
    ASSERT_TRUE(SignIn().ok());
    EXPECT_EQ(Read().text, "null");
    // None of the twenty writes is waited for. The read that follows must still see 20, so it has
    // to queue behind them and they must arrive in the order given.
    for (int n = 1; n <= 20; ++n) cloud->Write("users/u1/n", std::to_string(n), [](const CloudAnswer&) {});
    EXPECT_EQ(Read().text, R"({"n":20})");

    // A second client on the same data folder has no memory of the first, so u1 can only come from
    // what was stored on disk.
    cloud = MakeRemoteCloud(server.services());
    Ask(&Cloud::Initialize);
    EXPECT_EQ(cloud->currentUser().value().id, "u1");
    EXPECT_TRUE(Read().ok());
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(data.path() / "CloudAccount.json").permissions(), owner_read | owner_write);

    // Signing out must also undo the stored account, or the next Initialize would bring u1 back.
    cloud->SignOut();
    Ask(&Cloud::Initialize);
    EXPECT_FALSE(cloud->currentUser());
}

TEST_F(RemoteCloudTest, ExpiredTokensAreRenewedAndARefusedAccountIsDropped) {
    SignIn();
    // The client still holds secret-1, so its next read gets a 401 and one refresh. That refresh
    // brings secret-2 with a lifetime of 0, so the second read refreshes before asking: two
    // refreshes in all.
    server.Change([&] { std::tie(server.goodToken, server.lifetime) = std::tuple("secret-2", "0"); });
    EXPECT_TRUE(Read().ok());  // Refused, and renewed.
    EXPECT_TRUE(Read().ok());  // Known to have run out.
    server.Change([&] { EXPECT_EQ(server.refreshes, 2); });

    // A 503 says nothing about the account, so the user stays signed in although the read fails.
    // The 400 below is a refusal of the refresh token itself, and the account is dropped.
    server.Break("/refresh", [](auto& response) { response.status = 503; });
    EXPECT_FALSE(Read().ok());
    EXPECT_TRUE(cloud->currentUser());
    server.Break("/refresh", [](auto& response) { response.status = 400; });
    EXPECT_FALSE(Read().ok());
    EXPECT_FALSE(cloud->currentUser());
}

TEST_F(RemoteCloudTest, RefusalsGarbageAndDelaysFailWithoutQuotingAToken) {
    const LogWatch log;
    // The last body is valid JSON with the expected fields, but its id would climb out of the
    // user's node if put into a path. The word secret is planted in the bodies to show up in any
    // message that quotes them.
    for (const char* garbage :
         {"", "<html>secret", "[]", R"({"localId":"../x","idToken":"secret","refreshToken":"secret"})"}) {
        server.Break("/signIn", [=](auto& response) { response.set_content(garbage, "text/plain"); });
        const CloudAnswer answer = SignIn();
        EXPECT_FALSE(answer.ok() || cloud->currentUser() || answer.text.find("secret") != answer.text.npos) << garbage;
    }
    EXPECT_EQ(log.Count("secret"), 0);
    server.Break("", nullptr);
    SignIn();
    server.Break("/db", [](auto& response) { response.status = 403; });
    EXPECT_EQ(Read().text, "the server refused access (HTTP 403)");
    // 5 << 20 is 5,242,880 bytes, or 5 MiB, which must be over the client's limit.
    server.Break("/db", [](auto& response) { response.set_content(std::string(5 << 20, ' '), "text/plain"); });
    EXPECT_EQ(Read().text, "the answer was too large");

    // This client waits 100 ms while the server takes 500 ms. Initialize picks up the account from
    // the sign-in above, so the read has a user and fails on time alone.
    cloud = MakeRemoteCloud(server.services(), 100ms);
    Ask(&Cloud::Initialize);
    server.Break("/", [](auto&) { std::this_thread::sleep_for(500ms); });
    EXPECT_EQ(Read().text, "no answer in time");
    // The technical wording goes to the log once, while the caller gets the plain sentence checked
    // above.
    EXPECT_EQ(log.Count("Timeout was reached"), 1);
}

TEST(HttpTest, PlainHttpIsOnlyForLoopback) {
    for (const char* url : {"http://127.0.0.1.example.com/", "http://127.0.0.1@example.com/", "file:///etc/passwd"}) {
        EXPECT_EQ(Http::Send({.url = url}, false).error, "the server's address is not allowed") << url;
    }
}

/// The app on a hosted cloud, which the loopback server stands in for.
class HostedAppTest : public AppTest {
protected:
    HostedAppTest() {
        // The app's configuration and the server's ConfigGame node have to be in place before a
        // test calls Start.
        Serve(server.services());
        server.Change([&] {
            server.tree["ConfigGame"] = json::parse(Files::ReadPath(options.contentFolder + "/cloud/ConfigGame.json"));
        });
    }

    void Serve(const Services& urls) {
        data.Write("services.json", json{{"signInUrl", urls.signInUrl},
                                         {"refreshUrl", urls.refreshUrl},
                                         {"databaseUrl", urls.databaseUrl},
                                         {"countryUrl", urls.countryUrl}}
                                        .dump());
    }

    bool RunUntil(const std::function<bool()>& done) {
        // Each round runs one frame of the app, so game time advances with the number of rounds
        // and not with the real clock.
        return PumpUntil(done, [&] { session().Frames(1); });
    }
    static bool InGulpasMenu() { return engine::Scenes::current().starts_with("Gulpa_") && InAMenu(); }
    static bool InAMenu() { return engine::Scenes::current().find("MainMenu") != std::string::npos; }
    static int unlockedLevel() { return Gulpa::GameData::playerData->newGameMode->unlockedLevel; }

    json Stored(const char* node) {
        // Copies the node under the lock. A missing node comes back as null, so comparing it with
        // a level is simply false until the write arrives.
        const std::scoped_lock lock(server.mutex);
        const json::json_pointer pointer(node);
        return server.tree.contains(pointer) ? server.tree.at(pointer) : json();
    }

    /// Starts to a menu, reaches the level and saves it in the cloud.
    void SaveLevel(int level) {
        Start();
        ASSERT_TRUE(RunUntil(InGulpasMenu));
        Gulpa::GameData::GoToLevel(level);
        Gulpa::GameData::SavePlayerData();
        // Waits for the server's copy, so a test may kill the app next without cutting the save
        // short. A failed ASSERT here returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return Stored("/users/u1/playerData/newGameMode/unlockedLevel") == level; }));
    }

    Server server;
};

TEST_F(HostedAppTest, StartsSavesAndLooksUpTheCountryOnceAsked) {
    server.Break("/signIn", [](auto& response) { response.status = 500; });
    Start();
    ASSERT_TRUE(RunUntil([&] { return session().ShowsText("Error: the server failed (HTTP 500)"); }));
    server.Break("", nullptr);
    session().Press("Retry");
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::current() == "Gulpa_TempMainMenu"; }));

    Gulpa::GameData::GoToLevel(4);
    Gulpa::GameData::SavePlayerData();
    EXPECT_TRUE(RunUntil([&] { return Stored("/users/u1/playerData/newGameMode/unlockedLevel") == 4; }));
    EXPECT_EQ(Stored("/users/u1/nation"), "");
    // The country is looked up on this call. The NZ that the server answers must then turn up in
    // the user's record.
    Gulpa::GameManager::geoCountryController->_GetCountryInfo();
    EXPECT_TRUE(RunUntil([&] { return Stored("/users/u1/nation") == "NZ"; }));
    Kill();
}

TEST_F(HostedAppTest, ARecordThatIsUnreadableOrFarAheadGivesWayToTheSaveFile) {
    constexpr int secondsToWait = 10;
    // 3652 days is about ten years, so by its date this record would beat the save file. It must
    // lose all the same.
    const auto ahead = Clock::Now() + 3652 * ticksPerDay;
    const std::vector<std::string> records{
        "{garbage", "[1,2]", R"({"playerData":{"foodBank":"lots"}})",
        json{{"playerData", {{"lastModified", ahead}}}, {"tankoData", {{"lastModified", ahead}}}}.dump()};
    SaveLevel(14);
    for (const std::string& record : records) {
        SCOPED_TRACE(record);
        Kill();
        const bool isJson = json::accept(record);
        // Text that is not JSON cannot live in the tree, so the node is set to null and the raw
        // text is served through Break instead.
        server.Change([&] { server.tree["users"]["u1"] = isJson ? json::parse(record) : json(); });
        if (!isJson)
            server.Break("/db/users/u1.json", [=](auto& response) { response.set_content(record, "text/plain"); });
        Start();
        ASSERT_TRUE(RunUntil(InGulpasMenu));
        // 10 seconds at 60 frames each is 600 frames: a bad record must not keep the menu waiting
        // longer than that.
        EXPECT_LT(session().frame(), secondsToWait * 60);
        EXPECT_EQ(unlockedLevel(), 14);
        server.Break("", nullptr);
        // Saving again must replace the bad record, so that the cloud holds level 14 once more.
        Gulpa::GameData::SavePlayerData();
        EXPECT_TRUE(RunUntil([&] { return Stored("/users/u1/playerData/newGameMode/unlockedLevel") == 14; }));
    }
    // The three records that cannot be read are kept beside the save, the later ones numbered 2
    // and 3. The fourth record is well formed and is not looked for here.
    for (const auto& [kept, record] : {std::pair("", records[0]), {"2", records[1]}, {"3", records[2]}}) {
        EXPECT_EQ(Files::Read("/CloudRecord.json.unreadable" + std::string(kept)), record);
    }
    Kill();
}

TEST_F(HostedAppTest, AnAnswerFifteenSecondsLateReachesAWaitingMenu) {
    SaveLevel(14);
    Kill();
    // Without the local file the app has nothing but the cloud to learn level 14 from, and starts
    // at level 1 while the reads are held.
    std::filesystem::remove(data.path() / "PlayerData.gdn");
    server.holdsRecords = true;
    Start();
    ASSERT_TRUE(RunUntil(InGulpasMenu));
    EXPECT_EQ(unlockedLevel(), 1);
    // Runs what is left of 15 seconds. Had the menu come after 300 frames of 1/60 s, 5 seconds
    // would be gone and 10 more would be run.
    session().Run(15 - static_cast<float>(session().frame()) * engine::Time::realDelta());
    server.holdsRecords = false;
    ASSERT_TRUE(RunUntil([&] { return unlockedLevel() == 14 && session().ShowsText("Play Tanko"); }));
    Kill();
}

TEST_F(HostedAppTest, AWinWhoseSaveFailsAfterTheWaitShowsItOnTheWinPanelOrTheMapUntilARetryReachesTheCloud) {
    using Gulpa::Stage;
    Start();
    ASSERT_TRUE(RunUntil(InGulpasMenu));
    for (const bool leaves : {true, false}) {
        SCOPED_TRACE(leaves);
        // Read afresh in each round, because the retry at the end of the first round has saved a
        // level one higher.
        const int level = unlockedLevel();
        Gulpa::GameData::GoToLevel(level);
        Gulpa::GameData::levelData = std::make_shared<Gulpa::LevelData>();
        session().LoadScene("Gulpa_" + Gulpa::GameManager::VariantOf(Gulpa::SceneName::GameplayScene));
        ASSERT_TRUE(RunUntil([] { return Gulpa::GameplayController::Instance && Stage().playableFish; }));
        session().Run(1);

        // The answer is a refusal, long after the saving panel's wait.
        server.holdsWrites = true;
        // The hold is passed before the broken answer is looked up, so this 503 goes out once
        // holdsWrites is cleared.
        server.Break("/db/users", [](auto& response) { response.status = 503; });
        Stage().Win();
        ASSERT_TRUE(RunUntil([] { return Stage().sceneUI->winButton->interactable; }));
        EXPECT_TRUE(session().ShowsText("Still saving..."));
        if (leaves) {
            session().Press("Map");
            ASSERT_TRUE(RunUntil([] { return engine::Scenes::current().ends_with("NewGameMap"); }));
            session().Run(1);
        }
        EXPECT_FALSE(session().ShowsText("Not saved"));
        server.holdsWrites = false;
        ASSERT_TRUE(RunUntil([&] { return session().ShowsText("Not saved"); }));
        EXPECT_FALSE(session().ShowsText("Still saving..."));
        // A refused write never reaches the tree, so the record still has the level from before
        // the win.
        EXPECT_EQ(Stored("/users/u1/playerData/newGameMode/unlockedLevel"), level);

        // A retry that fails again says so again; one that reaches the cloud closes the dialog.
        session().Press("Retry");
        ASSERT_TRUE(RunUntil([&] { return session().ShowsText("Not saved"); }));
        server.Break("", nullptr);
        session().Press("Retry");
        EXPECT_TRUE(RunUntil([&] { return Stored("/users/u1/playerData/newGameMode/unlockedLevel") == level + 1; }));
        EXPECT_TRUE(
            RunUntil([&] { return !session().ShowsText("Not saved") && !session().ShowsText("Still saving..."); }));
    }
    Kill();
}

TEST_F(HostedAppTest, ProgressThatTheFullDiskRefusesIsKeptInTheCloudAndStillShownAsNotSaved) {
    Start();
    ASSERT_TRUE(RunUntil(InGulpasMenu));
    std::string results;
    // Notes each result as a letter, G for success and g for failure, so that the number and order
    // of results can be checked together.
    const auto gulpa =
        Gulpa::GameManager::OnSavePlayerDataResult.Subscribe([&](bool ok) { results += ok ? 'G' : 'g'; });
    Tanko::GameData::playerData->unlockedTank = 3;
    session().LoadScene("Tanko_MainMenu_Original");
    session().Run(1);
    {
        // The refusals last until the end of this block, so the restart below runs with a folder
        // that can be written again.
        const RefusedWrites gulpaFull(data.path(), "PlayerData.gdn");
        const RefusedWrites tankoFull(data.path(), "TankoData.gdn");
        Gulpa::GameData::GoToLevel(6);
        Gulpa::GameData::SavePlayerData();
        session().Script("press AdventureButton\npress Tank2\npress Start");
        ASSERT_TRUE(RunUntil([&] { return session().ShowsText("Not saved"); }));
        EXPECT_TRUE(RunUntil([&] {
            return Stored("/users/u1/playerData/newGameMode/unlockedLevel") == 6 &&
                   Stored("/users/u1/tankoData/playerData/currentTank") == 2;
        }));
        // One more frame, so that a late success report or a dialog closed by the cloud's answer
        // would show in the checks below.
        session().Run(1);
        EXPECT_EQ(results, "g") << "a copy in the cloud does not make the file written";
        EXPECT_TRUE(session().ShowsText("Not saved"));
    }
    Kill();
    Start();
    ASSERT_TRUE(RunUntil(InGulpasMenu));
    // Both values were refused by the disk, and the cloud's record held them. They must be back
    // after the restart.
    EXPECT_EQ(unlockedLevel(), 6);
    EXPECT_EQ(Tanko::GameData::playerData->currentTank, 2);
    Kill();
}

TEST_F(HostedAppTest, ATankoWinOrPurchaseWhoseSaveOutlivesTheWaitIsStillSavingUntilItFailsAndARetryReachesTheCloud) {
    Start();
    ASSERT_TRUE(RunUntil(InGulpasMenu));
    for (const bool isWin : {true, false}) {
        SCOPED_TRACE(isWin ? "win" : "purchase");
        if (isWin) {
            Tanko::GameData::ChangeGameplayMode(Tanko::GamePlayMode::Adventure);
            Tanko::GameData::ChangeCurrentTankLevel(1, 1);
            session().LoadScene("Tanko_GamePlay_Original");
            engine::Scenes::FindFirst<Tanko::InstructionsPanel>()->_Close();
        } else {
            Tanko::GameData::ChangeGameplayMode(Tanko::GamePlayMode::Virtual);
            // Gives the player enough shells to buy the fish below.
            Tanko::GameData::playerData->shells = 9000;
            session().LoadScene("Tanko_PocketFish_FishStore_Original");
        }
        // The saving panel blocks presses before it shows its words.
        ASSERT_TRUE(RunUntil([] { return !engine::Scenes::Find("SavingDataPanel"); }));
        session().Run(1);

        // The answer is a refusal, long after the saving panel's wait.
        server.holdsWrites = true;
        server.Break("/db/users", [](auto& response) { response.status = 503; });
        if (isWin) {
            Tanko::GamePlayController::Instance->Win();
        } else {
            // The store's own save on opening may still be on its way to the cloud, under its blocking panel.
            ASSERT_TRUE(RunUntil([&] { return session().CanPress("Coloured2"); }));
            session().Script("press Coloured2\npress NameField\ntype Pip\npress Buy");
        }
        ASSERT_TRUE(RunUntil([&] { return session().ShowsText("Saving..."); }));
        // The panel goes away although the write is still held: its wait has an end of its own,
        // and the notice that saving goes on takes over.
        ASSERT_TRUE(RunUntil([&] { return !session().ShowsText("Saving..."); }));
        if (isWin) {
            ASSERT_TRUE(RunUntil([] { return engine::Scenes::current() == "Tanko_PetSelect_Original"; }));
        }
        session().Run(1);
        EXPECT_TRUE(session().ShowsText("Still saving..."));
        EXPECT_FALSE(session().ShowsText("Not saved"));
        server.holdsWrites = false;
        ASSERT_TRUE(RunUntil([&] { return session().ShowsText("Not saved"); }));
        EXPECT_FALSE(session().ShowsText("Still saving..."));

        server.Break("", nullptr);
        session().Press("Try again");
        // The win was on level 1, so the record moves to 2. For the purchase, a list that is not
        // there yet is null, whose size is 0, so polling it early does no harm.
        EXPECT_TRUE(RunUntil([&] {
            return isWin ? Stored("/users/u1/tankoData/playerData/currentLevel") == 2
                         : Stored("/users/u1/tankoData/pocketFishData/fishPurchased").size() == 1;
        }));
        EXPECT_TRUE(
            RunUntil([&] { return !session().ShowsText("Not saved") && !session().ShowsText("Still saving..."); }));
    }
    Kill();
}

TEST_F(HostedAppTest, AnAccountThatCanNoLongerBeRenewedIsReplacedWhenAFailedSaveIsTriedAgain) {
    Start();
    ASSERT_TRUE(RunUntil(InGulpasMenu));
    Tanko::GameData::ChangeGameplayMode(Tanko::GamePlayMode::Adventure);
    Tanko::GameData::ChangeCurrentTankLevel(1, 1);
    session().LoadScene("Tanko_GamePlay_Original");
    engine::Scenes::FindFirst<Tanko::InstructionsPanel>()->_Close();
    session().Run(1);

    // The save after the win meets a 401 with the old token, and the refresh is then refused with
    // a 400, so the client drops u1.
    server.Change([&] { server.goodToken = "secret-2"; });
    server.Break("/refresh", [](auto& response) { response.status = 400; });
    Tanko::GamePlayController::Instance->Win();
    ASSERT_TRUE(RunUntil([&] { return session().ShowsText("Not saved"); }));
    EXPECT_FALSE(platform::cloud().currentUser());
    // Signing in still works, so the retry gets a new account. The server numbers it u2, and the
    // win has to be stored under that user.
    session().Press("Try again");
    EXPECT_TRUE(RunUntil([&] { return Stored("/users/u2/tankoData/playerData/currentLevel") == 2; }));
    EXPECT_TRUE(RunUntil([&] { return !session().ShowsText("Not saved"); }));
    EXPECT_EQ(platform::cloud().currentUser().value().id, "u2");
    Kill();
}

TEST_F(HostedAppTest, ACertificateThatCannotBeCheckedIsToldInPlainWords) {
    playtest::TemporaryFolder keys;
    httplib::SSLServer secure(keys.Write("certificate.pem", selfSignedCertificate).c_str(),
                              keys.Write("key.pem", selfSignedKey).c_str());
    const std::string url = "https://127.0.0.1:" + std::to_string(secure.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { secure.listen_after_bind(); });
    // Overwrites the services.json written by the constructor, so it must come before Start.
    Serve({url + "/signIn", url + "/refresh", url + "/db"});
    LogWatch log;
    Start();
    // EXPECT and not ASSERT: an early return would skip the stop and the join below and destroy a
    // running thread.
    EXPECT_TRUE(RunUntil([&] { return session().ShowsText("Error: the server's certificate could not be checked"); }));
    EXPECT_GE(log.Count("SSL peer certificate"), 1);
    Kill();
    secure.stop();
    serving.join();
}

}  // namespace
