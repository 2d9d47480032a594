#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Text.h"

/// The overlay that counts down, in real time, while an ad is fetched, and reports once when the time has run out.
class AdCountdownPanel : public engine::Component {
public:
    float autoCloseDuration = 10;  ///< Seconds.
    engine::Ref<engine::Text> timeRemainText;

    static void Describe(engine::Schema<AdCountdownPanel>& schema);

    bool showCountdownTime() const { return timeRemainText->object().activeSelf(); }
    void SetShowCountdownTime(bool show) { timeRemainText->object().SetActive(show); }

protected:
    void OnEnable() override;
    void OnFrame() override;

    /// Tells the screen that the time has run out. False when there is none to tell; the overlay then hides itself.
    virtual bool ReportFailure() = 0;

private:
    void ShowSeconds(int seconds);

    float time = -1;
};

namespace Tanko {

class AdsScreen;

/// The ad overlay of a Tanko screen. Its time runs out whether or not a video has started meanwhile; the screen then
/// shows its error panel until the video's own outcome arrives.
class LoadingAdsPanel : public AdCountdownPanel {
public:
    engine::Ref<AdsScreen> controller;  ///< When unset, the scene's first such screen.

    static void Describe(engine::Schema<LoadingAdsPanel>& schema);

protected:
    bool ReportFailure() override;
};

}  // namespace Tanko

namespace Gulpa {

class UIController_AdsEnable;

/// The ad overlay of a Gulpa screen. Once a video has started, it is left to end in its own outcome.
class LoadingAdsPanel : public AdCountdownPanel {
public:
    engine::Ref<UIController_AdsEnable> controller;

    static void Describe(engine::Schema<LoadingAdsPanel>& schema);

    void ChangeLoadingPanelState(bool started) { isAdsStarted = started; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    bool ReportFailure() override;

private:
    bool isAdsStarted = false;
    engine::Subscription adStarted_;
};

}  // namespace Gulpa
