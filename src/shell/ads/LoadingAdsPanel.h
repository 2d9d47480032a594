#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Text.h"

/// The overlay that counts down, in real time, while an ad is fetched, and reports once when none has started in time.
class AdCountdownPanel : public engine::Component {
public:
    float autoCloseDuration = 10;  ///< Seconds.
    engine::Ref<engine::Text> timeRemainText;

    static void Describe(engine::Schema<AdCountdownPanel>& schema);

    bool showCountdownTime() const { return timeRemainText->object().activeSelf(); }
    void SetShowCountdownTime(bool show) { timeRemainText->object().SetActive(show); }
    void ChangeLoadingPanelState(bool started) { isAdsStarted = started; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    /// False when the overlay has no screen to tell; it then hides itself.
    virtual bool ReportFailure() = 0;

private:
    void ShowSeconds(int seconds);

    float time = -1;
    bool isAdsStarted = false;
    engine::Subscription adStarted_;
};

namespace Tanko {

class AdsScreen;

/// The ad overlay of a Tanko screen.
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

/// The ad overlay of a Gulpa screen.
class LoadingAdsPanel : public AdCountdownPanel {
public:
    engine::Ref<UIController_AdsEnable> controller;

    static void Describe(engine::Schema<LoadingAdsPanel>& schema);

protected:
    bool ReportFailure() override;
};

}  // namespace Gulpa
