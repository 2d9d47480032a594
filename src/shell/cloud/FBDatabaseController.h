#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/CloudSaves.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

struct User;

namespace platform {
struct CloudAnswer;
}

/// The app's one gateway to the cloud: signs in, reads the configuration, and loads and saves both games' progress.
/// Failures of the start-up steps are reported through Gulpa's load-result event.
class FBDatabaseController : public engine::Component, public CloudSaves {
public:
    bool isInitialized() const { return _isInitialized; }
    bool isSignedIn() const override;

    void StartInitializeFirebase();
    void SignInFirebase();
    void SignOutFirebase();

    /// Sets GameMergeManager::gameConfig, unless that is set by then or the node is malformed.
    void GetConfigGame();
    void CheckVersion();
    void GetUpdateUrl();
    void GetNotifications();

    void LoadFirebasePlayerData() override;
    /// For a screen that goes on without the load's answer: that is then held until a main menu opens.
    void StopWaitingForPlayerData() { isLoadAwaited_ = false; }
    /// Answers to everything asked so far, but for saves, will be ignored.
    void ForgetRequests() { ++run_; }

    void SaveFirebasePlayerData(bool isTanko) override;
    void SaveFirebasePocketFishData() override;
    void SaveFirebaseClassicVerData() override;
    void SaveFirebasePlayerNation(const std::string& nation);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    using Answer = platform::CloudAnswer;
    /// Whoever waits for a save's outcome; empty once told.
    using SaveListener = std::shared_ptr<std::function<void(bool)>>;

    std::function<void(const Answer&)> InThisRun(std::function<void(const Answer&)> handler);
    void ReceivePlayerData(const Answer& answer);
    void writeNewUser();
    void SceneLoaded(const std::string& scene);

    void SaveGulpaPlayerData();
    void SaveTankoData(std::function<void(bool)> report);
    SaveListener ListenInThisScene(std::function<void(bool)> report);
    engine::Routine GoOnWithoutAnswer(SaveListener listener);
    std::string UserNode();

    bool _isInitialized = false;
    bool hasAuth_ = false;
    bool isLoadAwaited_ = false;
    int run_ = 0;
    int sceneCount_ = 0;
    std::string userDatabaseRef;  ///< The player's node, from the first load or save until the sign-out.
    std::shared_ptr<User> lateAnswer_;
    engine::Subscription sceneLoaded_;
};
