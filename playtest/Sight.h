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

/// The widgets that a finger could work right now: usable, on the screen and not covered where they are aimed at.
std::vector<engine::Ref<engine::Object>> PressableWidgets();
/// The width and height of the area whose presses reach the widget, through its centre, in interface units (of
/// which the screen is 1080 high); tried as far as `enough` across, and no further.
engine::Vec2 HitSize(const engine::Object& widget, float enough);
/// Whether it lies partly outside a list that it scrolls in.
bool IsCutOffByList(const engine::Object& widget);

}  // namespace playtest
