#pragma once

#include "engine/core/Math.h"

namespace engine {

class Value;

/// The shader values of one renderer. In content: a table of them, or the name of a file that holds one.
struct Material {
    /// "_HSLAAdjust": offsets of hue (in turns), saturation (-1 is grey), lightness and alpha (-1 is invisible).
    Vec4 hslaAdjust{0, 0, 0, 0};
    /// "_FlashAmount": how far the colour is drawn toward "_FlashColor".
    float flashAmount = 0;
    Color flashColor = Color::White();
    /// "_Color": red, green and blue multiply twice over, so that half grey changes nothing; alpha multiplies once.
    Color color = Color::Grey();

    static Material Read(const Value& value);
    bool operator==(const Material&) const = default;
};

}  // namespace engine
