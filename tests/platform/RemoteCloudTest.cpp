#include "platform/cloud/RemoteCloud.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "engine/core/MainThread.h"
#include "platform/files/Files.h"
#include "shell/cloud/GeoCountryController.h"
#include "support/AppTest.h"

using namespace platform;
using namespace std::chrono_literals;
using nlohmann::json;

namespace {

/// A hosted JSON-tree database with its sign-in service, on the loopback interface.
class Server {
public:
    std::mutex mutex;
    json tree = json::object();
    std::string goodToken = "secret-1";
    std::string lifetime = "3600";
    int signIns = 0;
    int refreshes = 0;
    /// When set, it answers every request whose path starts with `brokenPath`.
    std::function<void(httplib::Response&)> broken;
    std::string brokenPath;

    Server() {
        server_.Post("/signIn", Guarded([this](const auto&) {
                         return json{{"localId", "u" + std::to_string(++signIns)},
                                     {"idToken", goodToken},
                                     {"refreshToken", "secret+r&"},
                                     {"expiresIn", lifetime}};
                     }));
        server_.Post("/refresh", Guarded([this](const httplib::Request& request) {
                         EXPECT_EQ(request.get_param_value("refresh_token"), "secret+r&");
                         ++refreshes;
                         return json{{"user_id", "u1"},
                                     {"id_token", goodToken},
                                     {"refresh_token", "secret+r&"},
                                     {"expires_in", lifetime}};
                     }));
        server_.Get(R"(/db(.*)\.json)",
                    Guarded([this](const auto& request) { return tree.value(Node(request), json()); }));
        server_.Put(R"(/db(.*)\.json)",
                    Guarded([this](const auto& request) { return tree[Node(request)] = json::parse(request.body); }));
        server_.Get("/country", Guarded([](const auto&) {
                        return json{{"status", "success"}, {"countryCode", "NZ"}};
                    }));
        url_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Server() {
        server_.stop();
        thread_.join();
    }

    Services services() const { return {url_ + "/signIn", url_ + "/refresh", url_ + "/db", url_ + "/country"}; }

    void Change(const std::function<void()>& change) {
        const std::scoped_lock lock(mutex);
        change();
    }

    void Break(std::string path, std::function<void(httplib::Response&)> answer) {
        Change([&] { std::tie(brokenPath, broken) = std::tie(path, answer); });
    }

private:
    static json::json_pointer Node(const httplib::Request& request) { return json::json_pointer(request.matches[1]); }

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
    for (const auto end = std::chrono::steady_clock::now() + 20s; !done() && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(3ms);
        pump();
    }
    return done();
}

/// The remote cloud, talking to a stand-in server.
class RemoteCloudTest : public testing::Test {
protected:
    template <class Call, class... Arguments>
    CloudAnswer Ask(Call call, Arguments... arguments) {
        // Shared, since an answer that comes after the time-out is still written somewhere.
        const auto answer = std::make_shared<std::optional<CloudAnswer>>();
        (cloud.get()->*call)(arguments..., [answer](const CloudAnswer& given) { *answer = given; });
        PumpUntil([&] { return answer->has_value(); });
        return answer->value();
    }

    CloudAnswer SignIn() { return Ask(&Cloud::SignInAnonymously); }
    CloudAnswer Read() { return Ask(&Cloud::Read, "users/u1"); }

    playtest::TemporaryFolder data;
    Platform platform{{data.path(), "", true}};
    Server server;
    std::unique_ptr<Cloud> cloud = MakeRemoteCloud(server.services());
};

TEST_F(RemoteCloudTest, WritesStayInOrderAndTheUserIsRememberedPrivately) {
    ASSERT_TRUE(SignIn().ok());
    EXPECT_EQ(Read().text, "null");
    for (int n = 1; n <= 20; ++n) cloud->Write("users/u1/n", std::to_string(n), [](const CloudAnswer&) {});
    EXPECT_EQ(Read().text, R"({"n":20})");

    cloud = MakeRemoteCloud(server.services());
    Ask(&Cloud::Initialize);
    EXPECT_EQ(cloud->currentUser().value().id, "u1");
    EXPECT_TRUE(Read().ok());
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(data.path() / "CloudAccount.json").permissions(), owner_read | owner_write);

    cloud->SignOut();
    Ask(&Cloud::Initialize);
    EXPECT_FALSE(cloud->currentUser());
}

TEST_F(RemoteCloudTest, ExpiredTokensAreRenewedAndARefusedAccountIsDropped) {
    SignIn();
    server.Change([&] { std::tie(server.goodToken, server.lifetime) = std::tuple("secret-2", "0"); });
    EXPECT_TRUE(Read().ok());  // Refused, and renewed.
    EXPECT_TRUE(Read().ok());  // Known to have run out.
    server.Change([&] { EXPECT_EQ(server.refreshes, 2); });

    server.Break("/refresh", [](auto& response) { response.status = 503; });
    EXPECT_FALSE(Read().ok());
    EXPECT_TRUE(cloud->currentUser());
    server.Break("/refresh", [](auto& response) { response.status = 400; });
    EXPECT_FALSE(Read().ok());
    EXPECT_FALSE(cloud->currentUser());
}

TEST_F(RemoteCloudTest, RefusalsGarbageAndDelaysFailWithoutQuotingAToken) {
    for (const char* garbage :
         {"", "<html>secret", "[]", R"({"localId":"../x","idToken":"secret","refreshToken":"secret"})"}) {
        server.Break("/signIn", [=](auto& response) { response.set_content(garbage, "text/plain"); });
        const CloudAnswer answer = SignIn();
        EXPECT_FALSE(answer.ok() || cloud->currentUser() || answer.text.find("secret") != answer.text.npos) << garbage;
    }
    server.Break("", nullptr);
    SignIn();
    server.Break("/db", [](auto& response) { response.status = 403; });
    EXPECT_EQ(Read().text, "HTTP 403");
    server.Break("/db", [](auto& response) { response.set_content(std::string(5 << 20, ' '), "text/plain"); });
    EXPECT_FALSE(Read().ok());

    cloud = MakeRemoteCloud(server.services(), 100ms);
    Ask(&Cloud::Initialize);
    server.Break("/", [](auto&) { std::this_thread::sleep_for(500ms); });
    EXPECT_EQ(Read().text, "Timeout was reached");
}

TEST(HttpTest, PlainHttpIsOnlyForLoopback) {
    for (const char* url : {"http://127.0.0.1.example.com/", "http://127.0.0.1@example.com/", "file:///etc/passwd"}) {
        EXPECT_EQ(Http::Send({.url = url}, false).error, "Unsupported protocol") << url;
    }
}

using HostedAppTest = AppTest;

TEST_F(HostedAppTest, StartsSavesAndLooksUpTheCountryOnceAsked) {
    Server server;
    const Services urls = server.services();
    data.Write("services.json", json{{"signInUrl", urls.signInUrl},
                                     {"refreshUrl", urls.refreshUrl},
                                     {"databaseUrl", urls.databaseUrl},
                                     {"countryUrl", urls.countryUrl}}
                                    .dump());
    server.Change([&] {
        server.tree["ConfigGame"] = json::parse(Files::ReadPath(options.contentFolder + "/cloud/ConfigGame.json"));
    });
    const auto frame = [&] { session().Frames(1); };
    const auto stored = [&](const char* node) {
        const std::scoped_lock lock(server.mutex);
        return server.tree.value(json::json_pointer(node), json());
    };
    server.Break("/signIn", [](auto& response) { response.status = 500; });
    Start();
    ASSERT_TRUE(PumpUntil([&] { return session().ShowsText("Error: HTTP 500"); }, frame));
    server.Break("", nullptr);
    session().Press("Retry");
    ASSERT_TRUE(PumpUntil([] { return engine::Scenes::current() == "Gulpa_TempMainMenu"; }, frame));

    Gulpa::GameData::GoToLevel(4);
    Gulpa::GameData::SavePlayerData();
    EXPECT_TRUE(PumpUntil([&] { return stored("/users/u1/playerData/newGameMode/unlockedLevel") == 4; }, frame));
    EXPECT_EQ(stored("/users/u1/nation"), "");
    Gulpa::GameManager::geoCountryController->_GetCountryInfo();
    EXPECT_TRUE(PumpUntil([&] { return stored("/users/u1/nation") == "NZ"; }, frame));
    Kill();
}

}  // namespace
