#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class DrawList;
}

namespace engine::Overlay {

/// Shows a text over everything, for this frame only. Its top left corner is in interface units from the screen's.
void Label(Vec2 topLeft, std::string text, Color color = Color::White(), float size = 28);

/// The frame begins with `Clear`, and the draw list ends with `Draw`.
void Clear();
void Draw(DrawList& list);

}  // namespace engine::Overlay
