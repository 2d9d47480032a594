/*
 * Keeps labels in one shared list and lays them out as text when drawn. Drawing does not empty the
 * list, so labels pile up until `Clear`.
 */
#include "engine/render/Overlay.h"

#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"

namespace engine::Overlay {
namespace {

struct Entry {
    Vec2 topLeft;
    std::string text;
    Color color;
    float size;
};

std::vector<Entry> entries;

}  // namespace

void Label(Vec2 topLeft, std::string text, Color color, float size) {
    entries.push_back({topLeft, std::move(text), color, size});
}

void Clear() { entries.clear(); }

void Draw(DrawList& list) {
    constexpr float outline = 2;
    const float density = Screen::size().y / Canvas::height;
    for (const Entry& entry : entries) {
        const TextLayout layout(entry.text, {.size = entry.size, .align = Align::TopLeft, .outline = outline});
        // Labels count y down from the top, drawing counts it up from the bottom: at density 2, y
        // = 20 lands 40 pixels below the top.
        const Vec2 origin = Vec2(entry.topLeft.x, Canvas::height - entry.topLeft.y) * density;
        layout.Draw(list, {{density, 0}, {0, density}, origin}, {entry.color, Color::Black()});
    }
}

}  // namespace engine::Overlay
