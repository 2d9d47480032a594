/*
 * Routes the ad service's outcomes to the screen's own two handlers.
 */
#include "shell/ads/AdsScreen.h"

#include "shell/ads/QuillfenAds.h"

void Tanko::AdsScreen::SetUpQuillfenAds() {
    adEvents_ = QuillfenAds::Listen(
        *this, [this] { WatchedAds(); }, [this] { FailedLoadAds(); });
}
