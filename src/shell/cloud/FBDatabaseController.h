#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CloudSaves.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class LateSaveFailure;
struct User;

namespace platform {
struct CloudAnswer;
}

/// The app's one gateway to the cloud: signs in, reads the configuration, and loads and saves both games' progress.
/// Failures of the start-up steps are reported through Gulpa's load-result event.
class FBDatabaseController : public engine::Component, public CloudSaves {
public:
    bool isInitialized() const { return _isInitialized; }
    /// Also while the cloud has dropped the account of this sign-in: the next call then signs in anew, as the start-up
    /// would, and goes on under the new account.
    bool isSignedIn() const override;

    void StartInitializeFirebase();
    void SignInFirebase();
    void SignOutFirebase();

    /// Sets GameMergeManager::gameConfig, unless that is set by then or the node is malformed. A failed read is
    /// reported in either case.
    void GetConfigGame();
    void CheckVersion();
    void GetUpdateUrl();
    void GetNotifications();

    void LoadFirebasePlayerData() override;
    /// For a screen that goes on without the load's answer. That is applied when it comes, and raises the load-result
    /// event; while a level is played, only once its scene is left.
    void StopWaitingForPlayerData() { isLoadAwaited_ = false; }
    /// Answers to everything asked so far, but for saves, will be ignored.
    void ForgetRequests() { ++run_; }

    void SaveFirebasePlayerData(bool isTanko, int scene) override;
    void SaveFirebasePocketFishData(int scene) override;
    void SaveFirebaseClassicVerData(int scene) override;
    void SaveFirebaseInsteadOfFile(bool isTanko) override;
    void SaveFirebasePlayerNation(const std::string& nation);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    using Answer = platform::CloudAnswer;
    struct SaveWait;
    /// Whoever waits for a save's outcome in the scene that made it.
    using SaveListener = std::shared_ptr<SaveWait>;

    std::function<void(const Answer&)> InThisRun(std::function<void(const Answer&)> handler);
    void ReceivePlayerData(const Answer& answer);
    void NoteFailure(const Answer& answer);
    /// Applies a late answer at once, unless a level is played or the scene is changing: then the next scene that is
    /// no level takes it as it loads.
    engine::Routine ShowLateAnswer();
    /// Says whether either game took progress from it.
    bool ApplyLateAnswer();
    void writeNewUser();
    void SceneLoaded(const std::string& scene);

    void SaveGulpaPlayerData(int scene);
    void SaveTankoData(std::function<void(bool)> report, int scene);
    SaveListener ListenInScene(int scene, std::function<void(bool)> report, LateSaveFailure& late);
    /// Tells the screen that waits, once; a failure that no screen waits for any more is kept due for the next dialog.
    void Tell(SaveWait& listener, bool isSuccess) const;
    engine::Routine GoOnWithoutAnswer(SaveListener listener);
    /// Writes a part of the player's record, such as "/playerData".
    void Write(const std::string& part, std::string json, std::function<void(bool)> done);
    std::string UserNode();
    /// Calls `call` once the cloud has a user, with the answer of a sign-in that was needed for it, if one was.
    void WithUser(std::function<void(const Answer&)> call);

    bool _isInitialized = false;
    bool hasAuth_ = false;
    bool isLoadAwaited_ = false;
    bool accountDropped_ = false;  ///< By the cloud, not by the player.
    int run_ = 0;
    std::string userDatabaseRef;        ///< The player's node, from the first load or save until the sign-out.
    std::shared_ptr<User> lateAnswer_;  ///< An empty record where the player had none.
    std::vector<std::function<void(const Answer&)>> waitingForUser_;
    engine::Subscription sceneLoaded_;
};
