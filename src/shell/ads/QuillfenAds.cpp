/*
 * Serves rewarded ads from two networks and turns their differing callbacks into one set of static
 * events. ShowReward picks the network; the result comes back through HandleShowResult or
 * HandleVideoEvent, which raise the events and fetch the next ad. Screens hear of them through
 * Listen, a frame later. The networks exist only in the component that became the instance, and
 * the second one's first video is loaded only after the first network is initialized and the
 * configuration has arrived.
 */
#include "shell/ads/QuillfenAds.h"

#include "data/SharedState.h"
#include "data/Singleton.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/ads/BuiltInAds.h"
#include "shell/ads/AdClip.h"

using engine::Log::Info;
using platform::AdResult;
using platform::VideoAdEvent;

namespace {

constexpr const char* firstNetworkFailed = "The first ad network failed.";

Reward TheReward() { return {"Quillfen reward", 1}; }

void AdvanceRewardIndex() {
    constexpr const char* key = "RewardIndex";
    constexpr int count = 3;
    const int index = platform::Settings::HasKey(key) ? platform::Settings::GetInt(key) : engine::Random::Int(0, count);
    // The new index lies in 0 to 2 for any stored value that is not negative: 2 becomes 0, and 7
    // becomes 2.
    platform::Settings::SetInt(key, (index % count + 1) % count);
}

}  // namespace

void QuillfenAds::Describe(engine::Schema<QuillfenAds>& schema) { ENGINE_FIELDS(schema, clip); }

std::vector<engine::Subscription> QuillfenAds::Listen(engine::Component& screen, std::function<void()> watched,
                                                      std::function<void()> failed) {
    const auto post = [screen = engine::Ref<engine::Component>(screen)](const std::string& logLine, auto outcome) {
        Info(logLine);
        engine::MainThread::Post([screen, outcome] {
            // The screens' callbacks hold a bare `this`, so they may run only while the reference
            // shows that the screen still exists.
            if (screen) outcome();
        });
    };
    // Both failure events lead to `failed`, so a screen need not tell being offline from having no
    // ad. The last three are only logged. The caller must keep the subscriptions for as long as it
    // wants to hear.
    return {
        OnAdRewardRewardedAndClose.Subscribe(
            [=](const Reward&) { post("OnAdRewardRewardedAndCloseHandler", watched); }),
        OnAdRewardFailedToLoad.Subscribe(
            [=](const auto& why) { post("OnAdRewardFailedToLoadHandler " + why.Message, failed); }),
        OnAdRewardTried3TimesFailedToLoad.Subscribe(
            [=](const auto&) { post("OnAdRewardTried3TimesFailedToLoadHandler", failed); }),
        OnAdRewardStarted.Subscribe([] { Info("OnAdRewardStartedHandler"); }),
        OnAdRewardLoaded.Subscribe([] { Info("OnAdRewardLoadedHandler"); }),
        OnAdRewardClosed.Subscribe([] { Info("OnAdRewardClosedHandler"); }),
    };
}

void QuillfenAds::_MakeSingleInstance() {
    if (!BecomeInstance(Instance, *this)) return;
    const auto play = [this](std::function<void(AdResult)> done) {
        // Both networks show through this function, so `playing_` holds the latest clip, whichever
        // network asked for it.
        playing_ = engine::Instantiate(clip, object()).Get<AdClip>();
        playing_->Play(std::move(done));
    };
    firstNetwork = platform::BuiltInAds::MakePlacementNetwork(play);
    secondNetwork = platform::BuiltInAds::MakeVideoNetwork(play);
    outcomes_ = {OnAdRewardRewardedAndClose.Subscribe([this](const Reward&) { CloseClipWithOutcome(); }),
                 OnAdRewardFailedToLoad.Subscribe([this](const auto&) { CloseClipWithOutcome(); })};
}

// The screens hear of an outcome in the next frame, and the clip goes in that frame too: were it to go at once, the
// screen would show for a frame what it had put up while it waited for the ad.
void QuillfenAds::CloseClipWithOutcome() {
    // An outcome can come without a clip, as when the first network is not ready, and one that
    // comes while a clip still runs must not close it.
    if (!playing_ || !playing_->hasEnded()) return;
    // Moving the clip out of `playing_` ties the posted call to this clip, even if another has
    // started by then.
    engine::MainThread::Post([clip = std::exchange(playing_, {})] {
        if (clip) clip->Close();
    });
}

void QuillfenAds::SetUpAds() {
    // A duplicate left _MakeSingleInstance before the networks were made, so it has nothing to
    // initialize.
    if (Instance != this) return;
    firstNetwork->Initialize(platform::services().adGameId, false);
    Start(PrepareOnlineData());
}

// Until both waits are over, requests can still be served: ShowfbRewardVideo finds no loaded video
// and turns to the first network. If that is not initialized yet, ReloadFirstNetwork asks for it
// again, which can let the first wait end.
engine::Routine QuillfenAds::PrepareOnlineData() {
    while (!firstNetwork->isInitialized()) co_await engine::NextFrame();
    firstNetwork->Load(platform::services().adPlacementId);
    while (!SharedState::gameConfig) co_await engine::NextFrame();
    const std::string& placement = SharedState::gameConfig->FACEBOOK_REWARD_PLACEMENT_ID;
    if (!placement.empty() && placement != "0") FACEBOOK_REWARD_PLACEMENT_ID = placement;
    LoadfbRewardedVideo();
}

void QuillfenAds::ShowReward(bool skipFbAds) {
    if (!platform::Device::IsOnline()) {
        // No network is asked, and nothing is reloaded.
        OnAdRewardTried3TimesFailedToLoad({"On AdReward Tried 3 Times Failed To Load"});
    } else if (skipFbAds) {
        ShowRewardedServiceAds();
    } else {
        AdvanceRewardIndex();
        ShowfbRewardVideo();
    }
}

void QuillfenAds::ShowRewardedServiceAds() {
    const std::string& placement = platform::services().adPlacementId;
    if (!firstNetwork->IsReady(placement)) {
        Info("The rewarded ad is not ready.");
        // Asked for before the failure is reported, so that a retry may find an ad ready.
        ReloadFirstNetwork();
        return OnAdRewardFailedToLoad({firstNetworkFailed});
    }
    Info("The rewarded ad is ready.");
    // Raised before the ad is shown, so that Gulpa's overlay knows of the start before the outcome
    // can come.
    OnAdRewardStarted();
    firstNetwork->Show(placement, [self = engine::Ref<QuillfenAds>(this)](AdResult result) {
        if (self) self->HandleShowResult(result);
    });
}

void QuillfenAds::HandleShowResult(AdResult result) {
    ReloadFirstNetwork();
    switch (result) {
        case AdResult::Finished: Info("The ad was watched to the end."); return OnAdRewardRewardedAndClose(TheReward());
        case AdResult::Skipped:
            Info("The ad was skipped before reaching the end.");
            // A skipped ad counts as a failure: the screens give no reward.
            return OnAdRewardFailedToLoad({"The video was skipped."});
        case AdResult::Failed:
            engine::Log::Error("The ad failed to be shown.");
            return OnAdRewardFailedToLoad({firstNetworkFailed});
    }
}

void QuillfenAds::ReloadFirstNetwork() {
    if (firstNetwork->isInitialized()) {
        firstNetwork->Load(platform::services().adPlacementId);
    } else {
        firstNetwork->Initialize(platform::services().adGameId, false);
    }
}

void QuillfenAds::ShowfbRewardVideo() {
    if (!fbRewardIsLoaded || !rewardedVideoAd) {
        Info("Fb ad not loaded. Reload ad.");
        // The first network serves this request, while the second loads a video for a later one.
        ShowRewardedServiceAds();
        return LoadfbRewardedVideo();
    }
    Info("Fb ad is showing...");
    // A video serves one showing. Until Loaded sets the flag again, requests go to the first
    // network.
    fbRewardIsLoaded = false;
    // A video that is destroyed before its impression would otherwise pass for the last one, which was closed.
    fbRewardDidClosed = false;
    OnAdRewardStarted();
    rewardedVideoAd->Show();
}

void QuillfenAds::LoadfbRewardedVideo() {
    Info("Reward LoadfbRewardVideo.");
    fbRewardIsLoaded = false;
    // This gives up the previous video, even when called from that video's own event, so
    // HandleVideoEvent does it as its last step.
    rewardedVideoAd =
        secondNetwork->Create(FACEBOOK_REWARD_PLACEMENT_ID, std::bind_front(&QuillfenAds::HandleVideoEvent, this));
    rewardedVideoAd->Load();
}

void QuillfenAds::HandleVideoEvent(VideoAdEvent event, const std::string& error) {
    constexpr const char* destroyedUnclosed = "Rewarded video activity destroyed without being closed first.";
    switch (event) {
        case VideoAdEvent::Loaded:
            Info("Reward ad loaded.");
            fbRewardIsLoaded = true;
            return OnAdRewardLoaded();
        // No event is raised, as no screen need be waiting. The flag stays false, so the next
        // request falls back to the first network and loads again.
        case VideoAdEvent::FailedToLoad: return Info("Reward ad failed to load with error: " + error);
        case VideoAdEvent::Impression: return Info("Reward ad logged impression.");
        case VideoAdEvent::Clicked: return Info("Reward ad clicked.");
        case VideoAdEvent::Closed:
            Info("Reward video ad did close.");
            // Set before the events go out, so that a ScreenDestroyed following this is not
            // reported as a failure on top of the reward.
            fbRewardDidClosed = true;
            OnAdRewardRewardedAndClose(TheReward());
            return LoadfbRewardedVideo();
        case VideoAdEvent::ScreenDestroyed:
            if (fbRewardDidClosed) return;
            Info(destroyedUnclosed);
            OnAdRewardFailedToLoad({destroyedUnclosed});
            return LoadfbRewardedVideo();
    }
}
