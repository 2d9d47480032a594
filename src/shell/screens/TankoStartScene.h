/*
 * Keeps the state shared by the button handlers, the load events and one long start-up routine.
 * Handlers and events set the two flags, which the routine polls once a frame, or stop and restart
 * the routine through its handle.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

namespace Tanko {

/// The screen after signing out: signs in again, or goes on offline, and returns to Tanko's main menu.
class StartScene : public engine::Component {
public:
    engine::Sound BGMusic;
    engine::Ref<engine::Object> internetErrorPanel;
    engine::Ref<engine::Object> firebaseErrorPanel;
    engine::Ref<engine::Object> loadingPanel;
    engine::Ref<engine::Object> signInAnonymousButton;
    engine::Ref<engine::Object> signInGooglePlayButton;
    engine::Ref<engine::Object> playOfflineButton;
    engine::Ref<engine::Text> signInErrorMessage;

    static void Describe(engine::Schema<StartScene>& schema);

    void _SignIn();
    void _Retry();
    void _PlayOffline();
    void _ShowHideFirebaseErrorPanel(bool showPanel) { firebaseErrorPanel->SetActive(showPanel); }
    void _ShowHideInternetErrorPanel(bool showPanel) { internetErrorPanel->SetActive(showPanel); }

protected:
    void OnEnable() override;
    void OnDisable() override { loadResults_.clear(); }
    void OnFirstFrame() override;

private:
    void _Start();
    void Restart();
    engine::Routine PrepareOnlineData();
    void LoadPlayerDataResult(bool isSuccess, const std::string& errorMessage);
    void OpenMainMenu();

    bool signIn = false;  ///< The player has asked to sign in.
    // Set by a load result, and reset by the routine before it requests the data again.
    bool isLoaded_ = false;
    // The current attempt; _SignIn also asks it whether a stopped one has to be started afresh.
    engine::RoutineHandle preparing_;
    // Filled in OnEnable and emptied in OnDisable, so a disabled screen gets no results.
    std::vector<engine::Subscription> loadResults_;
};

}  // namespace Tanko
