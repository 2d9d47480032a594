#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "shell/screens/NotificationPanel.h"
#include "shell/screens/UIController.h"

/// The app's first screen: brings up the cloud, loads the configuration and both games' progress, and opens the current
/// game's main menu.
class StartSceneController : public Gulpa::UIController {
public:
    engine::Ref<engine::Object> internetErrorPanel;
    engine::Ref<engine::Object> firebaseErrorPanel;
    engine::Ref<NoticePanel> newUpdatePanel;
    engine::Ref<engine::Text> firebaseErrorText;
    engine::Ref<engine::Image> loadingProgressImg;

    static void Describe(engine::Schema<StartSceneController>& schema);

    void _Retry();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine PrepareOnlineData();
    engine::Routine Connect();
    engine::Routine FetchConfig();
    engine::Routine FetchPlayerData();
    engine::Routine OpenMainMenu();
    void ShowUpdateNotice();

    /// Without a connection the start-up fails, and ends at its next wait.
    void CheckConnection();
    void LoadPlayerDataResult(bool isSuccess, const std::string& errorMessage);
    void LoadingProgressTransition(float newValue);

    float loadingProgress = 0;
    float addAmount = 0.1F;  ///< The bar's step in a frame.
    bool isCompletedLoadData = false;
    engine::Subscription loadResult_;
};
