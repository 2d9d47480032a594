#pragma once

#include "platform/ads/AdNetworks.h"

/// The ad networks that ship with the app. Both show the app's own clip.
namespace platform::BuiltInAds {

/// Shows the clip, and tells in a later frame whether it was watched to its end.
using ClipPlayer = std::function<void(std::function<void(AdResult)> done)>;

std::shared_ptr<PlacementAdNetwork> MakePlacementNetwork(ClipPlayer player);
std::shared_ptr<VideoAdNetwork> MakeVideoNetwork(ClipPlayer player);

/// For tests: with any outcome but Finished, videos end that way at once.
void SetOutcome(AdResult outcome);

}  // namespace platform::BuiltInAds
