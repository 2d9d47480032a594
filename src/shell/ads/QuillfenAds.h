#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "platform/ads/AdNetworks.h"

class AdClip;

/// What a watched ad earns, as the networks report it; the games give their own rewards.
struct Reward {
    std::string Type;
    int Amount = 0;
};

/// Why no ad could be shown.
struct AdFailedToLoadEventArgs {
    std::string Message;
};

/// Why an ad was not even asked for.
struct AdRewardTried3TimesFailedToLoad {
    std::string Message;
};

/// Why the second network had no ad to give.
struct AdRewardFacebookFailedWithNofill {
    std::string Message;
};

/// The rewarded-video service of both games. A request goes to the second network, or to the first when the second
/// has no video loaded.
class QuillfenAds : public engine::Component {
public:
    static inline engine::Ref<QuillfenAds> Instance;
    static inline std::string FACEBOOK_REWARD_PLACEMENT_ID;
    static inline std::string FACEBOOK_BANNER_PLACEMENT_ID;

    static inline engine::Event<> OnAdRewardLoaded;
    static inline engine::Event<> OnAdRewardStarted;
    static inline engine::Event<const Reward&> OnAdRewardRewardedAndClose;
    static inline engine::Event<const AdFailedToLoadEventArgs&> OnAdRewardFailedToLoad;
    /// A request was made while offline.
    static inline engine::Event<const AdRewardTried3TimesFailedToLoad&> OnAdRewardTried3TimesFailedToLoad;
    // Neither network has anything to report through these.
    static inline engine::Event<const AdRewardFacebookFailedWithNofill&> OnAdRewardFacebookFailedWithNofill;
    static inline engine::Event<> OnAdRewardOpening;
    static inline engine::Event<> OnAdRewardClosed;
    static inline engine::Event<const Reward&> OnAdRewardRewarded;
    static inline engine::Event<> OnAdRewardLeavingApplication;
    static inline engine::Event<> OnAdBannerLoaded;
    static inline engine::Event<const AdFailedToLoadEventArgs&> OnAdBannerFailedToLoad;

    engine::Template clip;  ///< What the built-in networks show.

    static void Describe(engine::Schema<QuillfenAds>& schema);

    /// Subscribes a screen to the outcomes. They reach it in the next frame, unless it is gone by then.
    [[nodiscard]] static std::vector<engine::Subscription> Listen(engine::Component& screen,
                                                                  std::function<void()> watched,
                                                                  std::function<void()> failed);

    /// With `skipFbAds` only the first network is asked.
    void ShowReward(bool skipFbAds);

    void Destroy() { rewardedVideoAd.reset(); }

protected:
    void OnCreate() override { _MakeSingleInstance(); }
    void OnFirstFrame() override { SetUpAds(); }

private:
    void _MakeSingleInstance();
    void CloseClipWithOutcome();
    void SetUpAds();
    engine::Routine PrepareOnlineData();

    void ShowRewardedServiceAds();
    void HandleShowResult(platform::AdResult result);
    void ReloadFirstNetwork();

    void ShowfbRewardVideo();
    void LoadfbRewardedVideo();
    void HandleVideoEvent(platform::VideoAdEvent event, const std::string& error);

    std::shared_ptr<platform::PlacementAdNetwork> firstNetwork;
    std::shared_ptr<platform::VideoAdNetwork> secondNetwork;
    std::shared_ptr<platform::VideoAd> rewardedVideoAd;
    bool fbRewardIsLoaded = false;
    bool fbRewardDidClosed = false;
    engine::Ref<AdClip> playing_;  ///< The clip that shows, or has ended and waits for its outcome to be heard.
    std::vector<engine::Subscription> outcomes_;
};
