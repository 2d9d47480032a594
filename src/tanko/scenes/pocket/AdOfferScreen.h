#pragma once

#include "shell/ads/AdsScreen.h"
#include "tanko/Common.h"

namespace Tanko {

/// A screen outside the tank that asks for one ad at a time, behind an overlay, and offers a retry when it fails.
class AdOfferScreen : public AdsScreen {
public:
    Ref<Object> loadingAdsPanel, adsErrorPanel;
    bool isShowingAds = false;

    static void Describe(Schema<AdOfferScreen>& schema);

    void FailedLoadAds() override;
    void _RetryShowAds();
    void _HideAdsErrorPanel();

protected:
    /// Does nothing while an ad is pending.
    void RequestAd();
    /// Takes both overlays away, and allows the next request.
    void EndAd();
};

}  // namespace Tanko
