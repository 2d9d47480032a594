// Steps and faults for the network, the ads and the clock.
#include <cmath>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/ads/BuiltInAds.h"
#include "playtest/Hooks.h"

namespace playtest {

// Each step or fault changes global platform state, so its effect lasts until another one replaces
// it.
void AddServiceHooks(Hooks& hooks) {
    using namespace platform;

    hooks.steps["net"] = [](Session&, Words& words) { Device::SetNetworkEnabled(words.OnOrOff()); };
    hooks.steps["ads"] = [](Session&, Words& words) {
        BuiltInAds::SetOutcome(static_cast<AdResult>(words.OneOf({"finished", "skipped", "failed"})));
    };
    hooks.steps["clock"] = [](Session&, Words& words) {
        constexpr double secondsPerHour = 3600;
        // The hours are rounded to whole seconds before they become ticks: 0.5 gives 1800 s.
        Clock::Shift(std::llround(words.Number() * secondsPerHour) * ticksPerSecond);
    };

    // The remainder is 0 for one value in four, so about a quarter of these faults turn the
    // network off.
    hooks.faults.emplace_back([](std::mt19937& random) { Device::SetNetworkEnabled(random() % 4 != 0); });
    hooks.faults.emplace_back(
        [](std::mt19937& random) { BuiltInAds::SetOutcome(static_cast<AdResult>(random() % 3)); });
    // The cast comes before the subtraction, as an unsigned remainder would wrap round below zero;
    // shifts run from -3 to 12 hours.
    hooks.faults.emplace_back(
        [](std::mt19937& random) { Clock::Shift((static_cast<int>(random() % 16) - 3) * ticksPerHour); });
}

}  // namespace playtest
