/*
 * Shows and hides the panels over the tank, stops time while they are up, and runs the request for
 * an ad. Nearly every panel goes through _ShowHidePanel, which returns to currentTimeScale once no
 * tagged panel is found. An ad starts in _ShowAds and ends in WatchedAds or FailedLoadAds, which
 * look up the button that asked for it to decide what follows. isShowingAds blocks further
 * requests until _HideAdsErrorPanel clears it.
 */
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "shell/ads/LoadingAdsPanel.h"
#include "shell/ads/QuillfenAds.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/GamePlayHelper.h"
#include "tanko/level/Volumes.h"
#include "tanko/level/shop/ShopItemManager.h"

namespace Tanko {
namespace {

constexpr const char* panelTag = "Panel";

}  // namespace

// A remembered scale is the one that closing the panels restores: with 2 remembered, a panel stops
// time at 0 and its closing brings back 2. A scale that is not remembered lasts only until then.
void GamePlayController::ChangeTimeScale(float timeScale, bool rememberTimeScale) {
    Time::SetScale(timeScale);
    if (rememberTimeScale) currentTimeScale = timeScale;
}

void GamePlayController::_ShowHidePanel(Ref<Object> panel, bool showPanel) {
    // Switched before the search below, so that a panel being closed does not count as one that
    // still holds time.
    panel->SetActive(showPanel);
    if (showPanel) {
        Time::SetScale(0);
    } else if (!engine::Scenes::FindWithTag(panelTag)) {
        Time::SetScale(currentTimeScale);
    }
}

void GamePlayController::ShowLevelInstructionsPanel(const std::string& panelName) {
    Time::SetScale(0);
    GamePlayHelper::PlaySound(popupClip);
    Object& panel = Instantiate(GamePlayHelper::LoadTemplate("InstructionsPanels/" + panelName), object().parent());
    // The last panel, which asks whether to quit, stays on top.
    panel.SetSiblingIndex(panel.siblingIndex() - 1);
}

void GamePlayController::_CloseIntructionsPanelButton(Ref<Object> intructionsPanel) {
    // Hidden first, since hiding is what lets time run again.
    _ShowHidePanel(intructionsPanel, false);
    intructionsPanel->Destroy();
}

void GamePlayController::_ShowHideKavimPanel(bool showPanel) {
    const bool pauses = GameData::playerData->upgradePet.at(engine::Index(PetName::Kavim));
    // The tag decides whether this panel holds time for the others too, so it is set only when the
    // panel pauses. Without the pause, asking to show a panel that is already open closes it.
    kavimPanel->tag = pauses ? panelTag : "";
    if (pauses) {
        _ShowHidePanel(kavimPanel, showPanel);
    } else {
        kavimPanel->SetActive(showPanel && !kavimPanel->activeSelf());
    }
}

void GamePlayController::_ChangedMusicVol() { Volumes::StoreMusic(*musicSlider); }

void GamePlayController::_ChangedSoundVol() { Volumes::StoreSound(*soundSlider, clickClip); }

void GamePlayController::_QuitButton() { engine::Application::Quit(); }

void GamePlayController::_ShowAds(int buttonIndex) {
    if (std::exchange(isShowingAds, true)) return;
    // A retry skips this, so the shop keeps the button of the first request, which the ad's
    // outcome is judged by.
    if (buttonIndex != repeatedAd) {
        shopItemManager->ShowAds(buttonIndex);
        loadingAdsPanel->Get<LoadingAdsPanel>()->SetShowCountdownTime(buttonIndex != endOfLevelAd);
    }
    _ShowLoadingAdsPanel();
    QuillfenAds::Instance->ShowReward(false);
}

void GamePlayController::WatchedAds() {
    if (shopItemManager->_requestAdsButtonIndex() == endOfLevelAd) return GoToNextScene();
    _ShowHideWatchAdsSuccessfulPanel(true);
    _HideLoadingAdsPanel();
    // Called even when no error was shown, because it also clears isShowingAds for the next
    // request.
    _HideAdsErrorPanel();
    shopItemManager->DelayAfterWatchedAds();
}

void GamePlayController::FailedLoadAds() {
    // A failed ad at the end of a level does not hold the player up; any other failure offers a
    // retry.
    if (shopItemManager->_requestAdsButtonIndex() == endOfLevelAd) return GoToNextScene();
    _HideLoadingAdsPanel();
    ShowAdsErrorPanel();
}

void GamePlayController::_RetryShowAds() {
    // Must come first: until it clears isShowingAds, _ShowAds returns at once.
    _HideAdsErrorPanel();
    _ShowAds(repeatedAd);
}

void GamePlayController::_HideAdsErrorPanel() {
    _ShowHidePanel(adsErrorPanel, false);
    isShowingAds = false;
}

void GamePlayController::_ShowHideWatchAdsSuccessfulPanel(bool showPanel) {
    if (watchAdsSuccessfulPanel) _ShowHidePanel(watchAdsSuccessfulPanel, showPanel);
}

}  // namespace Tanko
