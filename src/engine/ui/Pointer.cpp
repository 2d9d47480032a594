/*
 * Turns finger and wheel input into calls on the components of widgets. Down, Move and Up bring
 * the finger's record up to date, search the scenes for the topmost widget at the point, and
 * deliver events through Send. Each finger remembers its pressed and hovered widgets between
 * calls, while the selection and the event being delivered are shared by the fingers. A record
 * begins at the first Track of its number and ends with Up or Reset.
 */
#include "engine/ui/Pointer.h"

#include <map>

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

constexpr float scrollThreshold = 0.02F;  ///< Of the screen's height.
constexpr float wheelNotch = 110;         ///< Interface units.

struct Finger {
    Pointer pointer;
    Ref<Object> pressed;
    Ref<Object> hovered;
};

struct {
    std::map<int, Finger> fingers;
    Ref<Object> selected;
    Pointer delivering;
} router;

// Only running components count, so a widget whose handlers are all stopped lets a press through
// unless a blocking image holds it.
bool Handles(const Object& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return component->running() && dynamic_cast<PointerHandler*>(component.get());
    });
}

/// Finds the topmost widget at a point, in the order in which widgets are drawn.
struct HitSearch {
    using Depth = std::pair<SortingLayer, int>;

    Vec2 point;
    Object* best = nullptr;
    Depth bestDepth{};

    // `depth` comes from the nearest canvas above, and is passed by value so that a nested canvas
    // does not affect its siblings. Without any canvas an object cannot be hit, though its
    // children are still visited.
    void Visit(Object& object, std::optional<Depth> depth) {
        if (!object.active()) return;
        if (const auto* canvas = object.Lookup<Canvas>()) {
            if (!canvas->enabled()) return;
            depth = {canvas->sortingLayer, canvas->order};
        }
        if (depth && object.rect()) {
            if (!object.rect()->Contains(point)) {
                // A mask hides what sticks out of it, so its children are skipped; without one
                // they may be hit outside their parent's rectangle.
                if (object.Lookup<Mask>()) return;
            } else if ((!best || *depth >= bestDepth) && Catches(object)) {
                // On equal depth the later visit wins, so a child beats its parent and a later
                // sibling an earlier one.
                best = &object;
                bestDepth = *depth;
            }
        }
        for (const auto& child : object.childList()) Visit(*child, depth);
    }

    static bool Catches(const Object& object) {
        const auto* image = object.Lookup<Image>();
        return (image && image->blocks && image->enabled()) || Handles(object);
    }
};

void Send(Ref<Object> widget, void (PointerHandler::*event)(const Pointer&), const Pointer& pointer) {
    router.delivering = pointer;
    // The widget and its component count are looked up again at each step, since a handler may
    // destroy the object or change its components.
    for (size_t i = 0; widget && i < widget->components().size(); ++i) {
        Component& component = *widget->components()[i];
        auto* handler = dynamic_cast<PointerHandler*>(&component);
        if (handler && component.running()) Lifecycle::Guard(*widget, [&] { (handler->*event)(pointer); });
    }
}

void Hover(Finger& finger, Ref<Object> widget) {
    if (finger.hovered == widget) return;
    // `hovered` already names the new widget while the exit is delivered. An empty widget on
    // either side simply receives nothing.
    Send(std::exchange(finger.hovered, widget), &PointerHandler::OnPointerExit, finger.pointer);
    Send(widget, &PointerHandler::OnPointerEnter, finger.pointer);
}

Finger& Track(int number, Vec2 position) {
    Finger& finger = router.fingers[number];
    finger.pointer.finger = number;
    // The delta needs the old position, so it is taken before that is overwritten.
    finger.pointer.delta = position - finger.pointer.position;
    finger.pointer.position = position;
    return finger;
}

/// A drag that began on a button in a list moves the list instead.
void YieldToScroll(Finger& finger) {
    const Pointer& pointer = finger.pointer;
    // On a screen 1000 high, the finger must get 20 away from where it was pressed.
    if (Distance(pointer.position, pointer.pressPosition) < scrollThreshold * Screen::size().y) return;
    const auto scroll = finger.pressed->GetInParents<Scroll>();
    const auto slider = finger.pressed->Get<Slider>();
    // The press stays where it is without a list above, when the list already has it, or when a
    // usable slider needs the drag for itself.
    if (!scroll || finger.pressed == &scroll->object() || (slider && slider->interactable)) return;
    // The button hears its up here but gets no click later, because Up looks only at `pressed`,
    // which is now the list.
    Send(std::exchange(finger.pressed, scroll->object()), &PointerHandler::OnPointerUp, pointer);
    Send(finger.pressed, &PointerHandler::OnPointerDown, pointer);
    router.selected = finger.pressed;
}

}  // namespace

Vec2 Pointer::worldPosition() const { return Camera::main()->ScreenToWorld(position); }

void PointerEvents::Describe(Schema<PointerEvents>& schema) {
    ENGINE_FIELDS(schema, onClick, onEnter, onExit, onDown, onDrag, onUp);
}

Ref<Object> Ui::selected() { return router.selected; }
void Ui::ClearSelection() { router.selected = {}; }
const Pointer& Ui::pointer() { return router.delivering; }

Ref<Object> Ui::WidgetAt(Vec2 screenPoint) {
    if (!Camera::main()) return {};
    HitSearch search{Camera::main()->ScreenToWorld(screenPoint)};
    // Both searches share one best result, so the kept objects, visited second, win when depths
    // are equal.
    search.Visit(Scenes::root(), std::nullopt);
    search.Visit(Scenes::keptRoot(), std::nullopt);
    // A blocking image without a handler passes the press to its nearest ancestor that has one.
    // Failing that, the image itself is returned and still keeps the press from what lies beneath.
    for (Ref<Object> above = search.best; above; above = above->parent()) {
        if (Handles(*above)) return above;
    }
    return search.best;
}

void PointerRouter::Down(int number, Vec2 position) {
    Finger& finger = Track(number, position);
    finger.pointer.pressPosition = position;
    // Track measured from the finger's last position, or from {0, 0} for a new finger; a press is
    // no movement.
    finger.pointer.delta = {0, 0};
    router.selected = finger.pressed = Ui::WidgetAt(position);
    Hover(finger, finger.pressed);
    Send(finger.pressed, &PointerHandler::OnPointerDown, finger.pointer);
}

void PointerRouter::Move(int number, Vec2 position) {
    Finger& finger = Track(number, position);
    Hover(finger, Ui::WidgetAt(position));
    if (!finger.pressed) return;
    YieldToScroll(finger);
    Send(finger.pressed, &PointerHandler::OnPointerDrag, finger.pointer);
}

void PointerRouter::Up(int number, Vec2 position, bool mayClick) {
    Finger& finger = Track(number, position);
    const auto pressed = std::exchange(finger.pressed, {});
    // This is settled before the up is sent, as its handler may move or remove what is under the
    // finger.
    const bool clicked = mayClick && pressed && pressed == Ui::WidgetAt(position);
    Send(pressed, &PointerHandler::OnPointerUp, finger.pointer);
    if (clicked) Send(pressed, &PointerHandler::OnPointerClick, finger.pointer);
    Hover(finger, {});
    // `finger` refers into the map, so its record goes last.
    router.fingers.erase(number);
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    const auto widget = Ui::WidgetAt(position);
    // One positive notch moves the list 110 units toward its start.
    if (const auto scroll = widget ? widget->GetInParents<Scroll>() : nullptr) scroll->ScrollBy(-notches * wheelNotch);
}

// Forgets fingers and selection without sending any up or exit.
void PointerRouter::Reset() { router = {}; }

}  // namespace engine
