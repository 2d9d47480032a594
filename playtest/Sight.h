#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

/// What a player could see and touch right now.
namespace playtest {

/// The labels on the screen, without colour tags.
std::vector<std::string> VisibleTexts();

/// Every active widget that takes presses.
std::vector<engine::Ref<engine::Object>> Widgets();
/// Those with that label, then with that handler, then with that name; failing all, with a label that contains it.
std::vector<engine::Ref<engine::Object>> WidgetsNamed(std::string_view name);

/// In the world.
engine::Vec2 CenterOf(const engine::Object& widget);
/// Why a tap on the widget's centre would not work it, as in "is covered by..."; empty when it would.
std::string ObstacleTo(const engine::Object& widget);
bool IsInReach(engine::Ref<engine::Object> widget);

}  // namespace playtest
