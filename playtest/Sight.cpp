/*
 * Works out from the live scene what can be read and pressed on the screen. Widgets are objects
 * with a Rect and a PointerHandler, and WidgetsNamed picks among them by label, handler or object
 * name. ObstacleTo decides whether one can be worked: it tests the widget's own state, then the
 * view, then which widget Ui::WidgetAt finds at its centre. IsInReach and PressableWidgets rest on
 * that answer, while HitSize repeats the lookup at many points to measure an area. Bounds and
 * centres are in the world, and are converted to screen points for each lookup.
 */
#include "playtest/Sight.h"

#include <functional>

#include "engine/render/Camera.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace playtest {

using namespace engine;

namespace {

// An object without a Rect gets a box of no size at its position, so that CenterOf works for it
// too.
Bounds BoundsOf(const Object& object) {
    return object.rect() ? object.rect()->worldBounds() : Bounds{object.position(), object.position()};
}

bool IsVisible(const Text& label) {
    const Object& object = label.object();
    const Bounds bounds = BoundsOf(object);
    // A determinant of zero means that the pose squashes the label flat, so nothing of it shows.
    if (!label.running() || label.text.empty() || label.color.a <= 0 || object.worldPose().determinant() == 0)
        return false;
    // The walk begins at the label's own object, so a Group or Mask there counts as well. Each
    // group's alpha is tested by itself and not multiplied with the others: a group at 0 hides the
    // label, one at 0.01 does not.
    for (Ref<Object> above = label.object(); above; above = above->parent()) {
        const auto* group = above->Lookup<Group>();
        if (group && group->running() && group->alpha <= 0) return false;
        if (above->Lookup<Mask>() && !BoundsOf(*above).Touches(bounds)) return false;
    }
    return Camera::main() && Camera::main()->view().Touches(bounds);
}

/// The labels of a widget are those under it that belong to no other widget.
bool HasLabel(const Object& object, const std::function<bool(const std::string&)>& fits) {
    const auto* label = object.Lookup<Text>();
    if (label && label->running() && fits(label->plainText())) return true;
    return std::ranges::any_of(object.childList(), [&](const auto& child) {
        return !child->template Lookup<PointerHandler>() && HasLabel(*child, fits);
    });
}

// The pointer to a member lets one test serve different components and their actions. An object
// without the component gives false.
template <class Widget>
bool Calls(const Object& object, Action Widget::*action, std::string_view handler) {
    const auto* widget = object.Lookup<Widget>();
    return widget && (widget->*action).Calls(handler);
}

bool HasHandler(const Object& object, std::string_view name) {
    return Calls(object, &Button::onClick, name) || Calls(object, &Toggle::onChanged, name) ||
           Calls(object, &Slider::onChanged, name) || Calls(object, &Dropdown::onChanged, name) ||
           Calls(object, &TextField::onChanged, name) || Calls(object, &TextField::onEndEdit, name) ||
           Calls(object, &PointerEvents::onClick, name) || Calls(object, &PointerEvents::onDown, name);
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const auto& label : Scenes::FindAll<Text>()) {
        if (IsVisible(*label)) texts.push_back(label->plainText());
    }
    return texts;
}

std::vector<Ref<Object>> Widgets() {
    std::vector<Ref<Object>> widgets;
    for (const auto& rect : Scenes::FindAll<Rect>()) {
        if (rect->object().Lookup<PointerHandler>()) widgets.emplace_back(rect->object());
    }
    return widgets;
}

// The order of the passes is a ranking, since callers prefer the earliest match: an exact label
// comes before a handler, and a handler before an object name. A widget that fits in two ways is
// listed twice.
std::vector<Ref<Object>> WidgetsNamed(std::string_view name) {
    const std::vector<Ref<Object>> widgets = Widgets();
    std::vector<Ref<Object>> named;
    const auto addWhere = [&](const auto& fits) {
        for (const auto& widget : widgets) {
            if (fits(*widget)) named.push_back(widget);
        }
    };
    addWhere([&](const Object& widget) {
        // The labels in a list belong to its rows.
        return !widget.Lookup<Scroll>() && HasLabel(widget, [&](const auto& text) { return text == name; });
    });
    addWhere([&](const Object& widget) { return HasHandler(widget, name); });
    addWhere([&](const Object& widget) { return widget.name == name; });
    // Partial labels count just when nothing matched exactly. "Play" then finds a control labelled
    // "Play again", but not while another widget is called "Play".
    if (!named.empty()) return named;
    addWhere([&](const Object& widget) {
        return widget.Lookup<Control>() &&
               HasLabel(widget, [&](const auto& text) { return text.find(name) != text.npos; });
    });
    return named;
}

Vec2 CenterOf(const Object& widget) { return BoundsOf(widget).center(); }

// The first reason found is the one given, so a hidden widget is not also looked for on the
// screen. Another widget at the centre counts as a cover even if it is a child of this one.
std::string ObstacleTo(const Object& widget) {
    if (!widget.active()) return "is hidden";
    const auto* control = widget.Lookup<Control>();
    if (control && !(control->interactable && control->running())) return "is unusable";
    if (!Camera::main()->view().Contains(CenterOf(widget))) return "is off the screen";
    const Ref<Object> hit = Ui::WidgetAt(Camera::main()->WorldToScreen(CenterOf(widget)));
    if (hit == &widget) return {};
    return hit ? "is covered by " + hit->path() : "takes no presses";
}

bool IsInReach(Ref<Object> widget) { return ObstacleTo(*widget).empty(); }

std::vector<Ref<Object>> PressableWidgets() {
    std::vector<Ref<Object>> pressable = Widgets();
    std::erase_if(pressable, [](const Ref<Object>& widget) { return !IsInReach(widget); });
    return pressable;
}

Vec2 HitSize(const Object& widget, float enough) {
    // Presses go to the topmost widget under the finger, to a widget under a blocking image that belongs to it,
    // and nowhere outside a list's mask: so the area is found by trying points, outward from its centre.
    constexpr float step = 2, rounding = 0.5F;
    const Camera& camera = *Camera::main();
    // If the view were 10.8 high in the world and the canvas 1080, one unit would be 0.01.
    const float worldPerUnit = camera.view().size().y / Canvas::height;
    const auto reaches = [&](Vec2 point) { return Ui::WidgetAt(camera.WorldToScreen(point)) == &widget; };
    // Goes outward in steps of 2 units and stops at the first miss, so it does not jump a gap. The
    // last half unit is taken as reached, lest rounding at the very edge fail an area that is just
    // big enough. For 44 it tries 2, 4 and so on to 20, then 21.5, and returns 22; a miss at 21.5
    // returns 20.
    const auto reach = [&](Vec2 from, Vec2 direction) {
        const float far = enough / 2 - rounding;
        float units = 0;
        while (units < far) {
            const float next = std::min(units + step, far);
            if (!reaches(from + direction * next * worldPerUnit)) break;
            units = next;
        }
        return units >= far ? enough / 2 : units;
    };
    // Measures a cross through the point, not the whole area: the width along one line and the
    // height along the other. A starting point that misses counts as no area.
    const auto sizeAround = [&](Vec2 from) -> Vec2 {
        if (!reaches(from)) return {0, 0};
        return {reach(from, {-1, 0}) + reach(from, {1, 0}), reach(from, {0, -1}) + reach(from, {0, 1})};
    };
    const auto smaller = [](Vec2 size) { return std::min(size.x, size.y); };
    Vec2 best = sizeAround(CenterOf(widget));
    // A backdrop that closes its panel is mostly covered by the panel's window, but not at the sides.
    const Bounds bounds = BoundsOf(widget);
    const float spacing = enough / 2 * worldPerUnit;
    // The grid is tried while the smaller side is still short of `enough`, and ends as soon as one
    // point satisfies it. With an `enough` of 0 the spacing is 0 too, but the condition fails at
    // once and the loop is not entered.
    for (float x = bounds.min.x; x <= bounds.max.x && smaller(best) < enough; x += spacing) {
        for (float y = bounds.min.y; y <= bounds.max.y && smaller(best) < enough; y += spacing) {
            if (const Vec2 size = sizeAround({x, y}); smaller(size) > smaller(best)) best = size;
        }
    }
    return best;
}

bool IsCutOffByList(const Object& widget) {
    const Bounds bounds = BoundsOf(widget);
    // Starts at the parent, so a mask on the widget itself does not count. Two opposite corners
    // are enough to test a box, and one that lies wholly outside counts as cut off too.
    for (Ref<Object> above = widget.parent(); above; above = above->parent()) {
        if (!above->Lookup<Mask>()) continue;
        const Bounds shown = BoundsOf(*above);
        if (!shown.Contains(bounds.min) || !shown.Contains(bounds.max)) return true;
    }
    return false;
}

}  // namespace playtest
