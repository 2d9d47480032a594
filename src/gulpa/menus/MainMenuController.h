#pragma once

#include <vector>

#include "data/GameConfig.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "shell/screens/UIController.h"

namespace Gulpa {

class FishUIGroupsManager;

/// Gulpa's main menu: the ways to the map and the abilities, the notices, and the fish behind it all.
class MainMenuController : public UIController {
public:
    engine::Sound BGMusic;
    engine::Ref<engine::Text> versionText;
    std::vector<engine::Template> fishUIPrefabs;  ///< The player's fish, then its prey.
    engine::Template unlockTankoPanelPrefab;
    engine::Ref<FishUIGroupsManager> fishManager;

    static void Describe(engine::Schema<MainMenuController>& schema);

    void ShowMainMenuButtonText(engine::Ref<engine::Object> animator);
    void HideMainMenuButtonText(engine::Ref<engine::Object> animator);
    void NewGameButton_Click();
    void AbilitiesButton_Click();
    void ExitButton_Click();
    void LoadNotification(const Notification& notification);

protected:
    void OnFirstFrame() override;

private:
    void LoadAllNotifications();
    void AddUIFishes();
};

}  // namespace Gulpa
