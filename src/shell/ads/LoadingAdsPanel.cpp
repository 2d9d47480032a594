/*
 * Counts down while an ad is fetched and tells the screen when the time is up. The shared base
 * keeps the time and the text; each game's panel decides in ReportFailure whom to tell, and its
 * result decides whether the overlay hides itself.
 */
#include "shell/ads/LoadingAdsPanel.h"

#include <cmath>

#include "engine/content/Schema.h"
#include "engine/scene/Scenes.h"
#include "shell/ads/AdsScreen.h"
#include "shell/ads/QuillfenAds.h"
#include "shell/ads/UIController_AdsEnable.h"

void AdCountdownPanel::Describe(engine::Schema<AdCountdownPanel>& schema) {
    ENGINE_FIELDS(schema, autoCloseDuration, timeRemainText);
}

void AdCountdownPanel::OnEnable() {
    time = autoCloseDuration;
    ShowSeconds(engine::ToInt(time));
}

void AdCountdownPanel::OnFrame() {
    // Once the time has run out it stays at or below 0, so the failure is reported once per
    // enabling.
    if (time <= 0) return;
    time -= engine::Time::realDelta();
    // Rounded up, so 9.2 seconds left shows 10 and 0.3 shows 1; a 0 is not shown while time
    // remains.
    if (time > 0) return ShowSeconds(engine::ToInt(std::ceil(time)));
    if (!ReportFailure()) object().SetActive(false);
}

void AdCountdownPanel::ShowSeconds(int seconds) {
    timeRemainText->text = showCountdownTime() ? std::to_string(seconds) : "";
}

namespace Tanko {

void LoadingAdsPanel::Describe(engine::Schema<LoadingAdsPanel>& schema) {
    schema.Extends<AdCountdownPanel>();
    ENGINE_OPTIONAL(schema, controller);
}

bool LoadingAdsPanel::ReportFailure() {
    const auto screen = controller ? controller : engine::Scenes::FindFirst<AdsScreen>();
    if (screen) screen->FailedLoadAds();
    return static_cast<bool>(screen);
}

}  // namespace Tanko

namespace Gulpa {

void LoadingAdsPanel::Describe(engine::Schema<LoadingAdsPanel>& schema) {
    schema.Extends<AdCountdownPanel>();
    ENGINE_OPTIONAL(schema, controller);
}

void LoadingAdsPanel::OnCreate() {
    adStarted_ = QuillfenAds::OnAdRewardStarted.Subscribe([this] { ChangeLoadingPanelState(true); });
}

void LoadingAdsPanel::OnEnable() {
    isAdsStarted = false;
    AdCountdownPanel::OnEnable();
}

bool LoadingAdsPanel::ReportFailure() {
    // True without telling the screen: the overlay then stays up, and the video's own outcome
    // takes it down.
    if (isAdsStarted) return true;
    if (controller) controller->FailedLoadAds();
    return static_cast<bool>(controller);
}

}  // namespace Gulpa
