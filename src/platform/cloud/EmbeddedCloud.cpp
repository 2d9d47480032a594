/*
 * Serves the cloud's calls from a store on this device. Each call becomes a job that returns text
 * or throws; Run executes it on the worker, or on the spot if there is none, and posts the outcome
 * to the main thread. The store belongs to the jobs and the user id to the main thread, so neither
 * needs a lock. Sign-in, reads and writes go through RunOnline, which makes them fail without a
 * connection as a hosted cloud would.
 */
#include "platform/cloud/EmbeddedCloud.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "platform/Device.h"
#include "platform/Worker.h"
#include "platform/cloud/TreeStore.h"
#include "platform/files/Files.h"

namespace platform {
namespace {

constexpr std::string_view configNode = "ConfigGame";

class EmbeddedCloud final : public Cloud {
public:
    EmbeddedCloud(std::string configFile, bool threaded) : configFile_(std::move(configFile)) {
        if (threaded) worker_.emplace();
    }

    void Initialize(Callback done) override {
        // Bypasses the connection check, so the last user is known offline too.
        Run([this] { return store().SignedInUser(); }, AdoptingUser(std::move(done)));
    }

    void SignInAnonymously(Callback done) override {
        RunOnline([this] { return store().SignIn(); }, AdoptingUser(std::move(done)));
    }

    std::optional<CloudUser> currentUser() const override {
        return userId_->empty() ? std::nullopt : std::optional(CloudUser{*userId_});
    }

    void SignOut() override {
        // Cleared at once, so currentUser() is empty before the store's job has run.
        userId_->clear();
        Run(
            [this] {
                store().SignOut();
                return "";
            },
            [](const CloudAnswer&) {});
    }

    void Read(const std::string& node, Callback done) override {
        // The test is on the prefix alone: "ConfigGame" and "ConfigGame/x" both return the whole
        // configuration file.
        RunOnline(
            [this, node] { return node.starts_with(configNode) ? Files::ReadPath(configFile_) : store().Read(node); },
            std::move(done));
    }

    void Write(const std::string& node, const std::string& json, Callback done) override {
        RunOnline(
            [this, node, json] {
                store().Write(node, json);
                return "";
            },
            std::move(done));
    }

private:
    using Job = std::function<std::string()>;

    TreeStore& store() {
        // Opened inside the first job that needs it, so the work falls to the worker and an
        // exception becomes a failed answer.
        if (!store_) store_.emplace();
        return *store_;
    }

    Callback AdoptingUser(Callback done) {
        return [userId = userId_, done = std::move(done)](const CloudAnswer& answer) {
            // The id is set before the callback runs, so currentUser() is already right inside it.
            if (answer.ok()) *userId = answer.text;
            done(answer);
        };
    }

    void RunOnline(Job job, Callback done) {
        // The connection is checked when the call is made, not when its job runs. The substitute
        // job throws, so that the failure takes the usual path and keeps its place among the
        // answers.
        if (!Device::IsOnline()) job = []() -> std::string { throw CloudFailure("there is no connection"); };
        Run(std::move(job), std::move(done));
    }

    void Run(Job job, Callback done) {
        const auto work = [job = std::move(job), done = std::move(done)] {
            CloudAnswer answer;
            try {
                answer.text = job();
            } catch (const CloudFailure& failure) {
                answer = CloudAnswer::Failure(failure.what());
            } catch (const std::exception& error) {
                engine::Log::Warning(std::string("The embedded cloud failed: ") + error.what());
                answer = CloudAnswer::Failure("the saves' store on this device could not be used");
            }
            // Posted even when the job ran on the spot, so a callback never runs inside the call
            // that asked for it.
            engine::MainThread::Post([done, answer] { done(answer); });
        };
        worker_ ? worker_->Post(work) : work();
    }

    const std::string configFile_;
    const std::shared_ptr<std::string> userId_ = std::make_shared<std::string>();  ///< Answers may outlive the cloud.
    std::optional<TreeStore> store_;                                               ///< Touched only by jobs.
    std::optional<Worker> worker_;                                                 ///< Last, so that it ends first.
};

}  // namespace

std::unique_ptr<Cloud> MakeEmbeddedCloud(std::string configFile, bool threaded) {
    return std::make_unique<EmbeddedCloud>(std::move(configFile), threaded);
}

}  // namespace platform
