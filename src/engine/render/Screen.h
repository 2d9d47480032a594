#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

/// The picture inside the window. It takes the window's shape within 16:9 to 21:9, and is letterboxed beyond.
namespace engine::Screen {

/// The picture's size in pixels.
Vec2 size();
float aspect();

Vec2 windowSize();
/// Also reshapes the picture at once, and then raises `reshaped`.
void SetWindowSize(Vec2 pixels);
/// Raised when the picture's shape changes: what lays itself out by it does so again. The canvases have followed.
Event<>& reshaped();
/// The picture within the window, in pixels from the window's bottom left.
Bounds viewport();

/// Between window pixels (from the top left) and screen points (from the picture's bottom left).
Vec2 FromWindow(Vec2 pixel);
Vec2 ToWindow(Vec2 point);

}  // namespace engine::Screen
