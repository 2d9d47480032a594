/*
 * Recolours a finished picture pixel by pixel and leaves alpha alone. The steps build on each
 * other in a fixed order: hue, saturation, lightness, tint. Fields missing from the JSON get
 * values that change nothing.
 */
#include "bake/art/Grade.h"

#include <array>
#include <cmath>

namespace bake {
namespace {

using Rgb = std::array<float, 3>;
constexpr float full = 255;

Pixel ParseTint(const std::string& text) {
    // With length and digits checked here, the conversion below cannot fail. In "#ff800040",
    // byte(1) reads "80" and gives 128.
    if (text.size() != 9 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        Fail("tint: expected #rrggbbaa");
    }
    const auto byte = [&](int index) {
        return static_cast<uint8_t>(std::stoi(text.substr(1 + 2 * index, 2), nullptr, 16));
    };
    return {byte(0), byte(1), byte(2), byte(3)};
}

Rgb TurnHue(const Rgb& colour, float turns) {
    const auto [low, high] = std::ranges::minmax(colour);
    const float chroma = high - low;
    // A grey has no hue, and its chroma of zero would be divided by.
    if (chroma == 0) return colour;
    const auto [r, g, b] = colour;
    const float sextant = high == r ? (g - b) / chroma : high == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    const auto channel = [&, high = high](float offset) {
        float k = offset + sextant + 6 * turns;
        // Brings k into 0 to 6, for negative turns too. Red turned by 1/3 has k = 1, 5 and 3 for
        // its channels, which gives 0, 1, 0: green.
        k -= 6 * std::floor(k / 6);
        return high - chroma * std::clamp(std::min(k, 4 - k), 0.0F, 1.0F);
    };
    return {channel(5), channel(3), channel(1)};
}

}  // namespace

Grade Grade::From(const Json& fields) {
    return {fields.value("hue", 0.0F), fields.value("saturation", 0.0F), fields.value("lightness", 0.0F),
            ParseTint(fields.value("tint", "#00000000"))};
}

void Grade::Apply(Image& image) const {
    if (hue == 0 && saturation == 0 && lightness == 0 && tint.a == 0) return;
    for (Pixel& pixel : image.pixels) {
        Rgb colour = {pixel.r / full, pixel.g / full, pixel.b / full};
        if (hue != 0) colour = TurnHue(colour, hue);
        // The weights add up to 1, so a grey pixel is its own grey and saturation leaves it as it
        // is.
        const float grey = 0.299F * colour[0] + 0.587F * colour[1] + 0.114F * colour[2];
        const auto finish = [&](float value, uint8_t tintValue) {
            value = std::clamp(value + (value - grey) * saturation, 0.0F, 1.0F);
            // Goes a share of the way to white or black: 0.4 turns 0.5 into 0.7, and -0.5 turns
            // 0.4 into 0.2.
            value += lightness * (lightness > 0 ? 1 - value : value);
            value += (tintValue / full - value) * (tint.a / full);
            return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * full));
        };
        pixel = {finish(colour[0], tint.r), finish(colour[1], tint.g), finish(colour[2], tint.b), pixel.a};
    }
}

}  // namespace bake
