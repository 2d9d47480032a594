/*
 * Declares the main menu's component, whose widgets are bound by the scene through Describe and
 * whose underscored methods are mostly the handlers that the scene's buttons, sliders and drags
 * call. The protected methods follow the component's life, and the private ones are the steps they
 * share. Event subscriptions last from OnEnable to OnDisable.
 */
#pragma once

#include "data/GameConfig.h"
#include "engine/core/Event.h"
#include "tanko/Common.h"

namespace engine {
class Toggle;
}

namespace Tanko {

// Declared only, since this header holds nothing but a Ref to it; the source file includes the
// full type.
class ButtonSelectTank;
class SaveErrorPanel;

/// The main menu: each mode's progress and tanks, the options, and the notices.
class MainMenuController : public Component {
public:
    // The parent of optionPanel also takes the panels and notices that are created at run time.
    Ref<Object> optionPanel, updateGamePanel, speechBubble, loadingPanel;
    Ref<Object> selectAdventureTankPanel, selectRandomTankPanel, selectCollectModeTankPanel;
    Ref<Object> unlockModeConditionPanel, confirmSelectTankPanel;
    // The button that carries out a confirmed choice; _ShowConfirmSelectTankPanel gives it its
    // tank and mode each time.
    Ref<ButtonSelectTank> confirmTankButton;
    Template unlockClassicAssetPanel;
    Ref<Object> audioOption, assetOption;  ///< The two pages of the options.
    // May be null, unlike the other widgets: Describe marks it optional, and its users test it
    // first.
    Ref<Object> rewardAssetPanel;
    Template unlockGulpaPanelPrefab;
    std::vector<Template> notificationPrefabs;  ///< By the notice's type.
    Ref<engine::Slider> musicSlider, soundSlider;
    Ref<engine::Toggle> newAssetToggle, classicAssetToggle;
    Sound BGMusic, clickClip;
    /// Child 0 of each is its title, and child 1 its progress.
    Ref<Object> adventureModeButton, randomModeButton, collectModeButton;
    Ref<engine::Text> currentShell;
    // Tank buttons also save through this dialog before they start a level.
    Ref<SaveErrorPanel> internetErrorPanel;

    static void Describe(Schema<MainMenuController>& schema);

    void _PlayButton();
    void _VirtualModeButton();
    void _HallOfFameButton();
    void _QuitButton();
    void _SignOutButton();
    // Reads the shells from the player data, so it has to be called again after they change.
    void _UpdateShellsValue();

    void _ShowHideSelectAdventureTankPanel(bool show);
    void _ShowHideSelectRandomTankPanel(bool show);
    void _ShowHideSelectCollectModeTankPanel(bool show);
    void _ShowConfirmSelectTankPanel(int tank);
    void _HideConfirmSelectTankPanel() { confirmSelectTankPanel->SetActive(false); }
    void _HideUnlockModeConditionPanel() { unlockModeConditionPanel->SetActive(false); }
    void _HideRewardAssetPanel();

    void _OptionButton();
    void _SetAssetToggle(bool showClassic);
    void _OnBeginDrag_ChangeAssetSetting();
    void _OnDrag_ChangeAssetSetting();
    void _ChangedMusicVol();
    void _ChangedSoundVol();

    void ShowHideUpdateGamePanel(bool show) { updateGamePanel->SetActive(show); }
    void _CloseUpdateGamePanel();

protected:
    void OnCreate() override;
    void OnEnable() override;
    // Dropping the subscriptions ends them, so no event reaches a menu that is switched off.
    void OnDisable() override { subscriptions_.clear(); }
    void OnFirstFrame() override;

private:
    // Also makes the mode current and may reset it, so it is more than a change of text.
    void SetupModeProgressText(GamePlayMode mode);
    void SetupSpeechBubble();
    void SetupArtSetChoice();
    void SetupUpdateGamePanel(bool showPanel);
    void LoadNotifications(const std::vector<Notification>& notices);
    Routine PrepareOnlineData();
    // Shows the unlock condition instead if the mode has no unlocked tank.
    void ShowHideModePanel(GamePlayMode mode, Object& panel, bool show);
    void ShowOptionPage(bool audio);

    // Where the pointer was when the drag began, in the same units as the screen's size.
    Vec2 changeAssetOriginalPos{0, 0};
    bool changeAssetOriginalOptionPanel = false;  ///< The swipe began on the audio page.
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Tanko
