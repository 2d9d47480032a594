#include "engine/input/Input.h"

#include <deque>
#include <map>

#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

struct {
    std::deque<InputEvent> waiting;
    std::map<int, Vec2> held;
    int primary = 0;
    Vec2 position{0, 0};
    bool wentDown = false;
    bool wentUp = false;
    bool back = false;
    bool focused = true;
    bool pictureHeld = false;
} input;

/// What the player aims at the picture on the screen, unlike a lift, which only ends a press, or a change of focus.
bool IsAimed(InputEvent::Kind kind) {
    using enum InputEvent::Kind;
    return kind != Up && kind != FocusLost && kind != FocusGained;
}

Ref<TextField> EditedField() {
    const auto selected = Ui::selected();
    const auto field = selected ? selected->Get<TextField>() : nullptr;
    return field && field->running() && field->interactable ? field : nullptr;
}

void Lift(int finger, Vec2 position, bool mayClick) {
    if (input.held.erase(finger) == 0) return;
    if (finger == input.primary) input.wentUp = true;
    PointerRouter::Up(finger, position, mayClick);
}

void Press(int finger, Vec2 position) {
    Lift(finger, position, false);
    if (!Bounds{{0, 0}, Screen::size()}.Contains(position)) return;
    input.held[finger] = input.position = position;
    input.primary = finger;
    input.wentDown = true;
    PointerRouter::Down(finger, position);
}

void Move(int finger, Vec2 position) {
    // In the frame of a press, scripts want to know where the press was.
    if ((finger == input.primary || input.held.empty()) && !input.wentDown) input.position = position;
    // A finger that went down beside the picture touches nothing until it is lifted: nothing would hear it leave.
    if (!input.held.contains(finger)) return;
    input.held[finger] = position;
    PointerRouter::Move(finger, position);
}

void HandleKey(const InputEvent& event) {
    using enum InputEvent::Kind;
    const auto field = EditedField();
    if (!field) {
        input.back |= event.kind == Back;
    } else if (event.kind == Text || event.kind == Backspace) {
        Lifecycle::Guard(field->object(), [&] { event.kind == Text ? field->Type(event.text) : field->Erase(); });
    } else {
        Ui::ClearSelection();
    }
}

void Handle(const InputEvent& event) {
    using enum InputEvent::Kind;
    if (event.kind == FocusLost || event.kind == FocusGained) return InputQueue::SetFocus(event.kind == FocusGained);
    if (!input.focused) return;
    const Vec2 position = Screen::FromWindow(event.position);
    switch (event.kind) {
        case Down: return Press(event.finger, position);
        case Move: return engine::Move(event.finger, position);
        case Up: return Lift(event.finger, position, true);
        case Wheel: return PointerRouter::Wheel(position, event.wheel);
        default: return HandleKey(event);
    }
}

}  // namespace

void Input::Push(InputEvent event) {
    if (input.pictureHeld && IsAimed(event.kind)) return;
    input.waiting.push_back(std::move(event));
}

bool Input::pointerWentDown() { return input.wentDown; }
bool Input::pointerWentUp() { return input.wentUp; }
bool Input::pointerHeld() { return input.held.contains(input.primary); }
Vec2 Input::pointerPosition() { return input.position; }
Vec2 Input::pointerWorldPosition() { return Camera::main()->ScreenToWorld(input.position); }
int Input::fingerCount() { return static_cast<int>(input.held.size()); }
bool Input::backPressed() { return input.back; }
bool Input::wantsText() { return static_cast<bool>(EditedField()); }

void InputQueue::Run() {
    input.wentDown = input.wentUp = input.back = false;
    if (Input::pointerHeld()) input.position = input.held[input.primary];
    // What follows the return of focus waits for the next frame, in which the scripts run again.
    const bool wasFocused = input.focused;
    while (!input.waiting.empty() && (wasFocused || !input.focused)) {
        const InputEvent event = std::move(input.waiting.front());
        input.waiting.pop_front();
        Handle(event);
    }
}

void InputQueue::SetFocus(bool focused) {
    if (std::exchange(input.focused, focused) == focused) return;
    for (const auto& [finger, position] : std::map(input.held)) Lift(finger, position, false);
    Lifecycle::TellFocus(focused);
}

bool InputQueue::hasFocus() { return input.focused; }

void InputQueue::SetPictureHeld(bool held) {
    // What still waits, as what follows the return of focus does, was aimed at the scene before as well.
    if (held && !input.pictureHeld)
        std::erase_if(input.waiting, [](const InputEvent& event) { return IsAimed(event.kind); });
    input.pictureHeld = held;
}

void InputQueue::Reset() {
    input = {};
    PointerRouter::Reset();
}

}  // namespace engine
