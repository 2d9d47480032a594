/*
 * Keeps just the window's size and the picture's aspect, and works out the picture's size, its
 * place and the conversions from these two at each call.
 */
#include "engine/render/Screen.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine::Screen {
namespace {

constexpr float narrowest = 16.0F / 9;
constexpr float widest = 2560.0F / 1080;  // What is sold as 21:9.

Vec2 window{1600, 720};
float pictureAspect = window.x / window.y;

}  // namespace

Vec2 size() {
    // A window of 1600 by 1200 has its aspect raised to 16:9: the width of 2133 is cut back to
    // 1600, and the height becomes 900.
    return {std::max(1.0F, std::min(window.x, std::round(window.y * pictureAspect))),
            std::max(1.0F, std::min(window.y, std::round(window.x / pictureAspect)))};
}

float aspect() { return pictureAspect; }
Vec2 windowSize() { return window; }

void SetWindowSize(Vec2 pixels) {
    window = {std::max(pixels.x, 1.0F), std::max(pixels.y, 1.0F)};
    if (std::exchange(pictureAspect, Clamp(window.x / window.y, narrowest, widest)) == pictureAspect) return;
    // A window is resized between frames, where nothing else would catch what a script's handler throws.
    try {
        reshaped()();
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what(), "Screen");
    }
}

Event<>& reshaped() {
    static Event<> event;
    return event;
}

Bounds viewport() {
    const Vec2 spare = window - size();
    // Rounded down to whole pixels, so an odd spare pixel goes to the top or right: 5 spare leave
    // 2 before and 3 after.
    const Vec2 corner{std::floor(spare.x / 2), std::floor(spare.y / 2)};
    return {corner, corner + size()};
}

Vec2 FromWindow(Vec2 pixel) { return Vec2(pixel.x, window.y - pixel.y) - viewport().min; }

Vec2 ToWindow(Vec2 point) {
    point += viewport().min;
    return {point.x, window.y - point.y};
}

}  // namespace engine::Screen
