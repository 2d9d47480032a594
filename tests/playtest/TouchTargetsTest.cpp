#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <map>

#include "playtest/Commands.h"
#include "playtest/Sight.h"
#include "support/AppTest.h"

namespace {

using engine::Vec2;
using testing::IsEmpty;

/// A fingertip needs this much room, in interface units: every widget that can be pressed takes presses over an
/// area at least this wide and high, though its drawing may be smaller.
constexpr float leastTarget = 96;

/// The developer tools lie over the game's own screens, which a player never sees them on.
bool IsDevelopersOwn(const std::string& stop, const engine::Object& widget) {
    return stop.find('[') != std::string::npos || widget.path().starts_with("DeveloperBar/");
}

/// Each widget that is too small for a finger at some stop of the tour, with the first stop where it was seen.
std::vector<std::string> SmallTargetsOnTour(const app::Options& options) {
    std::map<std::string, std::string> small;
    const auto check = [&](playtest::Session&, const std::string& stop) {
        for (const auto& widget : playtest::PressableWidgets()) {
            // A row half scrolled out of its list is whole once scrolled to.
            if (options.developer != IsDevelopersOwn(stop, *widget) || playtest::IsCutOffByList(*widget)) continue;
            const Vec2 size = playtest::HitSize(*widget, leastTarget);
            if (std::min(size.x, size.y) >= leastTarget) continue;
            const std::string scene = stop.substr(0, stop.find('.'));
            small.try_emplace(scene + ": " + widget->path(),
                              fmt::format("{:.0f}x{:.0f} units at {}", size.x, size.y, stop));
        }
    };
    EXPECT_THAT(playtest::WalkTour(options, "", check).list(), IsEmpty());
    std::vector<std::string> found;
    for (const auto& [widget, where] : small) found.push_back(widget + " is " + where);
    return found;
}

struct Screen {
    const char* name;
    Vec2 size;
    bool developer;
};

class TouchTargets : public AppTest, public testing::WithParamInterface<Screen> {};

TEST_P(TouchTargets, EveryWidgetOnTheTourIsLargeEnoughForAFinger) {
    options.windowSize = GetParam().size;
    options.developer = GetParam().developer;
    const std::vector<std::string> small = SmallTargetsOnTour(options);
    EXPECT_THAT(small, IsEmpty()) << fmt::format("{}", fmt::join(small, "\n"));
}

// The narrowest screen and the widest, where layouts shrink or spread out; and the developer tools on their own.
INSTANTIATE_TEST_SUITE_P(, TouchTargets,
                         testing::Values(Screen{"Narrowest", {1920, 1080}, false},
                                         Screen{"Widest", {2520, 1080}, false},
                                         Screen{"DeveloperTools", {1920, 1080}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
