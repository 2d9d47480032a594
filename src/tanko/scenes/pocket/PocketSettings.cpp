/*
 * Keeps the tank's options in the device's settings, and checks the stored background against the
 * areas owned in the save.
 */
#include "tanko/scenes/pocket/PocketSettings.h"

#include <algorithm>

#include "data/tanko/GameData.h"
#include "platform/Settings.h"

namespace Tanko::PocketSettings {
namespace {

constexpr const char* backgroundKey = "CurrentBackground";

}  // namespace

// Only a stored 1 is on; a missing key gives the option's first state.
bool Switch::isOn() const { return platform::Settings::GetInt(key, isOnAtFirst ? 1 : 0) == 1; }

void Switch::Set(bool on) const { platform::Settings::SetInt(key, on ? 1 : 0); }

void StoreMissingDefaults() {
    // Called for its side effect: it stores an area if the stored one cannot be used.
    CurrentBackground();
    for (const Switch& option : {showFishName, showCoinsCollected, allowDropCoin, showFishHungry}) {
        if (!platform::Settings::HasKey(option.key)) option.Set(option.isOnAtFirst);
    }
}

int CurrentBackground() {
    const auto& owned = GameData::pocketFishData->backgroundState;
    const int stored = platform::Settings::GetInt(backgroundKey, -1);
    // A missing key reads as -1 and fails here too. With areas 1 and 2 owned, a stored 0 becomes
    // 1.
    if (stored >= 0 && stored < GameData::maxArea && owned.at(stored)) return stored;
    const auto first = std::ranges::find(owned, true);
    // With no area owned, 0 is used.
    const int area = first == owned.end() ? 0 : static_cast<int>(first - owned.begin());
    SetCurrentBackground(area);
    return area;
}

void SetCurrentBackground(int area) { platform::Settings::SetInt(backgroundKey, area); }

}  // namespace Tanko::PocketSettings
