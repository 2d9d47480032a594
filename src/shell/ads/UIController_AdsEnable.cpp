/*
 * Takes a Gulpa screen from the request for an ad to its reward or error panel. `isShowingAds`
 * spans the whole trip: _ShowAds sets it, and WatchedAds or the closing of the error panel clears
 * it.
 */
#include "shell/ads/UIController_AdsEnable.h"

#include "data/gulpa/GameManager.h"
#include "engine/content/Schema.h"
#include "shell/ads/QuillfenAds.h"

namespace Gulpa {

void UIController_AdsEnable::Describe(engine::Schema<UIController_AdsEnable>& schema) {
    schema.Extends<UIController>();
    ENGINE_FIELDS(schema, skipFbAds, loadingAdsPanel, adsErrorPanel);
    ENGINE_OPTIONAL(schema, watchAdsSuccessfulPanel);
    ENGINE_HANDLERS(schema, _ShowAds, _RetryShowAds, _HideAdsErrorPanel);
}

void UIController_AdsEnable::SetUpQuillfenAds() {
    adEvents_ = QuillfenAds::Listen(
        *this, [this] { WatchedAds(); }, [this] { FailedLoadAds(); });
}

void UIController_AdsEnable::_ShowAds(int index) {
    // Further presses are ignored while a request is open, so one ad cannot be asked for twice.
    if (std::exchange(isShowingAds, true)) return;
    // A retry keeps the `adsIndex` of the request that failed.
    if (index != sameReward) PrepareWatchAds(index);
    ShowLoadingPanel();
    if (GameManager::enableAds) {
        QuillfenAds::Instance->ShowReward(skipFbAds);
    } else {
        // With ads turned off, the reward is given at once.
        WatchedAds();
    }
}

void UIController_AdsEnable::WatchedAds() {
    if (watchAdsSuccessfulPanel) ShowPanel(watchAdsSuccessfulPanel);
    HidePanel(loadingAdsPanel);
    HidePanel(adsErrorPanel);
    GiveAdsReward();
    isShowingAds = false;
}

void UIController_AdsEnable::FailedLoadAds() {
    HidePanel(loadingAdsPanel);
    ShowPanel(adsErrorPanel);
}

void UIController_AdsEnable::_RetryShowAds() {
    // This must come first: it clears `isShowingAds`, without which _ShowAds would return at once.
    _HideAdsErrorPanel();
    _ShowAds(sameReward);
}

void UIController_AdsEnable::_HideAdsErrorPanel() {
    isShowingAds = false;
    HidePanel(adsErrorPanel);
}

}  // namespace Gulpa
