#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// What the window, or a play test, tells the game. Positions are window pixels from the top left.
struct InputEvent {
    enum class Kind { Down, Move, Up, Wheel, Back, Text, Backspace, Enter, FocusLost, FocusGained };

    Kind kind;
    Vec2 position{0, 0};
    int finger = 0;
    float wheel = 0;  ///< Notches, away from the user.
    std::string text;
};

namespace Input {

/// The event is handled at the start of the next frame.
void Push(InputEvent event);

/// The primary pointer is the finger that went down last.
bool pointerWentDown();
bool pointerWentUp();
bool pointerHeld();
/// A screen point.
Vec2 pointerPosition();
Vec2 pointerWorldPosition();
int fingerCount();

/// Whether the Back key, or Escape, was pressed this frame.
bool backPressed();
/// Whether a text field wants the keyboard.
bool wantsText();

}  // namespace Input
}  // namespace engine
