#pragma once

#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "gulpa/menus/SaveErrorPanel.h"
#include "shell/screens/UIController.h"

namespace Gulpa {

/// The map of the levels: the player picks one, and reads about it while its scene waits in the background.
class MapSceneController : public UIController {
public:
    static inline engine::Ref<MapSceneController> instance;

    engine::Sound BGMusic;
    engine::Ref<engine::Slider> loadingSlider;
    engine::Ref<engine::Text> infoText, nextStageText;
    engine::Ref<engine::Object> stages;  ///< A child a level. Its parent is the map.
    engine::Ref<engine::Object> defaultPanel, levelInfoPanel, comingSoonPanel, thankYouPanel;
    engine::Ref<engine::Object> loadingPanel;  ///< Holds `nextStageText`, and keeps fingers off the levels.
    /// On the info panel: page A leads into the level, and page B to the second part of a longer briefing.
    engine::Ref<engine::Object> pageA, pageB, levelInfo, controlTypeHint;
    /// By level, and may be short. Children 0 and 1 of each are its two parts.
    std::vector<engine::Template> levelInfoPrefabs;
    bool canLoadLevel = false;
    engine::Sprite checkSprite, uncheckSprite;
    engine::Template unlockTankoPanelPrefab;
    engine::Ref<SaveErrorPanel> savingError;  ///< Holds back the level's briefing while it is open.

    static void Describe(engine::Schema<MapSceneController>& schema);

    void SetupStages();
    void ShowStageName(int level);
    /// Goes back to the selected level's name.
    void HideStageName();
    void ShowComingSoonPanel() { ShowPanel(comingSoonPanel); }
    void ShowThankYouPanel();

    /// Starts the selected level.
    void GoToMapButton_Click();
    void BackToMenuButton_Click();
    void NextInfoButton_Click();
    void NotDisplayAgainButton_Click(engine::Ref<engine::Object> image);
    void ContinueToLevelButton_Click() { canLoadLevel = true; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void SetupMap();
    void ShowLevelInfoPanel();
    void TurnInfoPage(int part, bool isLast);
    engine::Routine LoadLevel(std::string scene);

    bool isStarting_ = false;
    engine::Subscription reshaped_, lateFailures_;
};

}  // namespace Gulpa
