/*
 * Keeps a single ad request pending, with a loading overlay in front and an error overlay on
 * failure. RequestAd sets isShowingAds, and _HideAdsErrorPanel clears it for both success and
 * retry.
 */
#include "tanko/scenes/pocket/AdOfferScreen.h"

#include "engine/content/Schema.h"
#include "shell/ads/QuillfenAds.h"

namespace Tanko {

void AdOfferScreen::Describe(Schema<AdOfferScreen>& schema) {
    ENGINE_FIELDS(schema, loadingAdsPanel, adsErrorPanel);
    ENGINE_HANDLERS(schema, _RetryShowAds, _HideAdsErrorPanel);
}

void AdOfferScreen::RequestAd() {
    if (std::exchange(isShowingAds, true)) return;
    loadingAdsPanel->SetActive(true);
    QuillfenAds::Instance->ShowReward(false);
}

void AdOfferScreen::EndAd() {
    loadingAdsPanel->SetActive(false);
    _HideAdsErrorPanel();
}

// The flag stays set, so requests are ignored until the error panel is hidden.
void AdOfferScreen::FailedLoadAds() {
    loadingAdsPanel->SetActive(false);
    adsErrorPanel->SetActive(true);
}

void AdOfferScreen::_RetryShowAds() {
    // Has to come first: RequestAd returns at once while the flag is set.
    _HideAdsErrorPanel();
    RequestAd();
}

void AdOfferScreen::_HideAdsErrorPanel() {
    adsErrorPanel->SetActive(false);
    isShowingAds = false;
}

}  // namespace Tanko
