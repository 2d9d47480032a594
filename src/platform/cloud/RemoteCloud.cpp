/*
 * Keeps an anonymous user's session and reaches a hosted database over HTTP. A call becomes a job
 * on a lane's thread; the job gets an id token, renewing it if needed, sends the request and posts
 * the answer to the main thread. The session pointer, the lanes and the account file belong to the
 * main thread, so jobs pass their changes through OnMainThread, while a session's mutex guards its
 * tokens. Initialize restores a stored account, and Read and Write fail until there is a session.
 */
#include "platform/cloud/RemoteCloud.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Strings.h"
#include "platform/Device.h"
#include "platform/Worker.h"
#include "platform/records/RecordFile.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* accountFile = "/CloudAccount.json";
constexpr long badRequest = 400;
constexpr long unauthorized = 401;
constexpr long forbidden = 403;

constexpr const char* unreadableAnswer = "the server's answer could not be read";

/// What is kept of a sign-in from run to run.
struct Account {
    static constexpr std::string_view typeName = "CloudAccount";

    std::string userId;
    std::string refreshToken;

    /// The id becomes part of addresses.
    bool IsSound() const {
        // A slash in the id, as in "a/b", would make an address point at another node.
        const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
        return !userId.empty() && std::ranges::all_of(userId, isPlain) && !refreshToken.empty();
    }

    void Describe(Archive& archive) { PLATFORM_FIELDS(archive, userId, refreshToken); }
};

// With only an account filled in, the empty idToken makes the first request refresh.
struct Tokens {
    Account account;
    std::string idToken;
    SteadyClock::time_point goodUntil;
};

/// The sign-in and the refresh name the same four things differently.
struct TokenKeys {
    const char* userId;
    const char* idToken;
    const char* refreshToken;
    const char* lifetime;
};

Tokens ReadTokens(const Http::Response& response, const TokenKeys& keys) {
    // Tokens are renewed a minute early, so that one does not run out on its way: a lifetime of
    // 3600 s counts as 3540. A lifetime that cannot be parsed becomes 0, which makes the next
    // request refresh.
    constexpr std::chrono::seconds margin(60);
    if (!response.ok()) throw CloudFailure(response.error);
    Document document(response.body);
    Archive reply = document.Reader(Form::Plain);
    Tokens tokens;
    reply.Field(keys.userId, tokens.account.userId);
    reply.Field(keys.refreshToken, tokens.account.refreshToken);
    reply.Field(keys.idToken, tokens.idToken);
    if (!tokens.account.IsSound() || tokens.idToken.empty()) throw RecordError("The sign-in answer is incomplete");
    const std::chrono::seconds lifetime(engine::ParseInt(reply.Member(keys.lifetime).Text()).value_or(0));
    tokens.goodUntil = SteadyClock::now() + lifetime - margin;
    return tokens;
}

/// One user's tokens. Requests that are under way keep theirs through a sign-out.
struct Session {
    // Members are initialised in the order they are declared, so userId is copied before the
    // tokens are moved away.
    explicit Session(Tokens first) : userId(first.account.userId), tokens(std::move(first)) {}

    const std::string userId;
    std::mutex mutex;  ///< Held during a refresh, so the main thread never takes it.
    Tokens tokens;
};

class RemoteCloud final : public Cloud {
public:
    RemoteCloud(Services services, std::chrono::milliseconds timeLimit)
        : services_(std::move(services)), timeLimit_(timeLimit) {}
    // Set before the lanes are destroyed, which waits for their jobs, so that jobs failing from
    // here on answer Cancelled.
    ~RemoteCloud() override { closing_ = true; }

    void Initialize(Callback done) override {
        const auto account = LoadRecord<Account>(accountFile);
        // Only the refresh token was stored, so no request is sent here. Without a sound account
        // the answer is still Done, and currentUser() stays empty.
        if (!session_ && account && account->IsSound()) session_ = std::make_shared<Session>(Tokens{*account});
        Answer(std::move(done), {});
    }

    void SignInAnonymously(Callback done) override {
        if (session_) return Answer(std::move(done), {});
        Run("sign-in", std::move(done), [this] {
            const auto response = Send({"POST", services_.signInUrl, R"({"returnSecureToken":true})"});
            // The answer is parsed on the lane, where an exception becomes a failure. The session
            // is posted before Run posts the answer, so it is in place when the callback runs.
            OnMainThread([this, tokens = ReadTokens(response, {"localId", "idToken", "refreshToken", "expiresIn"})] {
                // Two sign-ins may be queued before either ends; the first one to land wins.
                if (session_) return;
                session_ = std::make_shared<Session>(tokens);
                SaveRecord(accountFile, tokens.account);
            });
            return "";
        });
    }

    std::optional<CloudUser> currentUser() const override {
        return session_ ? std::optional(CloudUser{session_->userId}) : std::nullopt;
    }

    void SignOut() override {
        session_.reset();
        Files::Delete(accountFile);
    }

    void Read(const std::string& node, Callback done) override { Ask("GET", node, "", std::move(done)); }

    void Write(const std::string& node, const std::string& json, Callback done) override {
        Ask("PUT", node, json, std::move(done));
    }

private:
    void Ask(const char* method, const std::string& node, const std::string& body, Callback done) {
        if (!session_) return Answer(std::move(done), CloudAnswer::Failure("not signed in"));
        // The lane is the part before the first slash, so "users/ID/playerData" runs in "users".
        // Capturing the session lets the job finish as the user who started it, even after a
        // sign-out.
        Run(node.substr(0, node.find('/')), std::move(done), [=, this, session = session_] {
            const auto send = [&](bool renew) {
                const std::string token = Http::Escape(IdToken(session, renew));
                return Send({method, services_.databaseUrl + "/" + node + ".json?auth=" + token, body});
            };
            auto response = send(false);
            // The server may reject a token that still looks good here, so the request is sent
            // once more with a renewed one.
            if (response.status == unauthorized) response = send(true);
            if (!response.ok()) throw CloudFailure(response.error);
            return response.body;
        });
    }

    std::string IdToken(const std::shared_ptr<Session>& session, bool renew) {
        // Lanes share the session. One that waits here during another's refresh then finds the new
        // token and, unless told to renew, uses it.
        const std::scoped_lock lock(session->mutex);
        Tokens& tokens = session->tokens;
        if (!renew && !tokens.idToken.empty() && SteadyClock::now() < tokens.goodUntil) return tokens.idToken;

        const std::string form = "grant_type=refresh_token&refresh_token=" + Http::Escape(tokens.account.refreshToken);
        const auto response = Send({"POST", services_.refreshUrl, form, "application/x-www-form-urlencoded"});
        if (response.status == badRequest || response.status == unauthorized || response.status == forbidden) {
            // The account is gone for good. Without it a retry signs in anew, and the local saves carry the progress.
            OnMainThread([this, session] {
                // The user may have signed out or in anew before this runs, and a newer session
                // must not be ended.
                if (session_ == session) SignOut();
            });
        }
        // A failed response throws here, before the assignment, so the old tokens stay as they
        // were.
        tokens = ReadTokens(response, {"user_id", "id_token", "refresh_token", "expires_in"});
        // The reply brings a refresh token too, so the file is updated for the next run.
        OnMainThread([this, session, account = tokens.account] {
            if (session_ == session) SaveRecord(accountFile, account);
        });
        return tokens.idToken;
    }

    Http::Response Send(Http::Request request) const {
        request.timeLimit = timeLimit_;
        return Http::Send(request, closing_);
    }

    /// Jobs of one lane stay in order, and a slow one does not hold up the other lanes.
    void Run(const std::string& lane, Callback done, std::function<std::string()> job) {
        if (!Device::IsOnline()) return Answer(std::move(done), CloudAnswer::Failure("there is no connection"));
        // The first job of a lane creates its worker in the map. Nothing locks the map, so Run
        // must be called on the main thread.
        lanes_[lane].Post([this, done = std::move(done), job = std::move(job)] {
            // Evaluated when a job fails, not when it is queued, so it sees a shutdown that began
            // in between. A job that succeeds still answers Done.
            const auto status = [this] {
                return closing_ ? CloudAnswer::Status::Cancelled : CloudAnswer::Status::Failed;
            };
            try {
                Answer(done, {.text = job()});
            } catch (const CloudFailure& failure) {
                Answer(done, {status(), failure.what()});
            } catch (const std::exception& error) {
                // Our readers never quote what they read, which may hold a token.
                engine::Log::Warning(std::string("The cloud's answer is unreadable: ") + error.what());
                Answer(done, {status(), unreadableAnswer});
            }
        });
    }

    static void Answer(Callback done, CloudAnswer answer) {
        engine::MainThread::Post([done = std::move(done), answer = std::move(answer)] { done(answer); });
    }

    void OnMainThread(std::function<void()> action) const {
        // The action may use the cloud, and the queue can outlast it, so it is dropped once alive_
        // is gone. Answer needs no such guard, as it holds only the callback and the text.
        engine::MainThread::Post([alive = std::weak_ptr(alive_), action = std::move(action)] {
            if (!alive.expired()) action();
        });
    }

    const Services services_;
    const std::chrono::milliseconds timeLimit_;
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>();
    // Atomic, because the lanes read it while the destructor sets it.
    std::atomic<bool> closing_ = false;
    std::shared_ptr<Session> session_;
    std::map<std::string, Worker> lanes_;  ///< Last, so that they end first.
};

}  // namespace

std::unique_ptr<Cloud> MakeRemoteCloud(const Services& services, std::chrono::milliseconds timeLimit) {
    return std::make_unique<RemoteCloud>(services, timeLimit);
}

}  // namespace platform
