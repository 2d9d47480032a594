#pragma once

#include "engine/core/Math.h"

/// The picture inside the window. Its shape is chosen when a scene loads, and is letterboxed until the next.
namespace engine::Screen {

/// The picture's size in pixels.
Vec2 size();
float aspect();

Vec2 windowSize();
void SetWindowSize(Vec2 pixels);
/// Takes the window's shape, within 16:9 to 21:9.
void FitToWindow();
/// The picture within the window, in pixels from the window's bottom left.
Bounds viewport();

/// Between window pixels (from the top left) and screen points (from the picture's bottom left).
Vec2 FromWindow(Vec2 pixel);
Vec2 ToWindow(Vec2 point);

}  // namespace engine::Screen
