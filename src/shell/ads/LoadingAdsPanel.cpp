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

void AdCountdownPanel::OnCreate() {
    adStarted_ = QuillfenAds::OnAdRewardStarted.Subscribe([this] { ChangeLoadingPanelState(true); });
}

void AdCountdownPanel::OnEnable() {
    isAdsStarted = false;
    time = autoCloseDuration;
    ShowSeconds(engine::ToInt(time));
}

void AdCountdownPanel::OnFrame() {
    if (time <= 0) return;
    time -= engine::Time::realDelta();
    if (time > 0) return ShowSeconds(engine::ToInt(std::ceil(time)));
    if (!isAdsStarted && !ReportFailure()) object().SetActive(false);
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

bool LoadingAdsPanel::ReportFailure() {
    if (controller) controller->FailedLoadAds();
    return static_cast<bool>(controller);
}

}  // namespace Gulpa
