#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Tanko {

/// The base of the Tanko screens that offer rewarded ads.
class AdsScreen : public engine::Component {
public:
    virtual void WatchedAds() = 0;
    virtual void FailedLoadAds() = 0;

protected:
    /// From now on the ad service's outcomes arrive in the two functions above, a frame after they happen.
    void SetUpQuillfenAds();
    /// Stops that again, for a screen that listens only while it is shown.
    void RemoveQuillfenAds() { adEvents_.clear(); }

private:
    std::vector<engine::Subscription> adEvents_;
};

}  // namespace Tanko
