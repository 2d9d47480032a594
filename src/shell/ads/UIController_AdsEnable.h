#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "shell/screens/UIController.h"

namespace Gulpa {

/// A screen that runs the whole round trip of a rewarded ad; a derived screen only gives the reward.
class UIController_AdsEnable : public UIController {
public:
    static constexpr int sameReward = -1;

    bool isShowingAds = false;
    bool skipFbAds = false;
    engine::Ref<engine::Object> loadingAdsPanel;
    engine::Ref<engine::Object> watchAdsSuccessfulPanel;  ///< May be unset.
    engine::Ref<engine::Object> adsErrorPanel;
    int adsIndex = 0;  ///< Which reward the ad is for, in the derived screen's own numbering.

    static void Describe(engine::Schema<UIController_AdsEnable>& schema);

    virtual void PrepareWatchAds(int index) { adsIndex = index; }
    virtual void GiveAdsReward() {}
    virtual void _ShowAds(int index);
    virtual void ShowLoadingPanel() { ShowPanel(loadingAdsPanel); }
    virtual void WatchedAds();
    virtual void FailedLoadAds();

    void _RetryShowAds();
    void _HideAdsErrorPanel();

protected:
    void OnCreate() override { SetUpQuillfenAds(); }
    void SetUpQuillfenAds();

private:
    std::vector<engine::Subscription> adEvents_;
};

}  // namespace Gulpa
