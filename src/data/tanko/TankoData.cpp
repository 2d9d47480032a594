#include "data/tanko/TankoData.h"

#include <algorithm>

#include "platform/records/Archive.h"

void Tanko::ClassicVerData::Repair() {
    for (platform::Ticks& moment : freeShellsDailyWatchAdTime) moment = platform::Clock::Clamp(moment);
    if (std::ranges::count(isWatchedAd, true) == 0) isWatchedAd.back() = true;
}

void Tanko::ClassicVerData::Describe(platform::Archive& archive) {
    PLATFORM_FIELDS(archive, freeShellsDailyWatchAdTime, highestAdIndex, isWatchedAd);
}

void TankoData::Describe(platform::Archive& archive) {
    PLATFORM_FIELDS(archive, playerData, pocketFishData, classicVerData, lastModified);
    // Otherwise an impossible time would stay ahead of every later save.
    lastModified = platform::Clock::Clamp(lastModified);
}
