#pragma once

#include "bake/art/Image.h"
#include "bake/core/Json.h"

namespace bake {

/// A change of colour over a whole picture, as variants and palettes ask for.
struct Grade {
    float hue = 0;         ///< Turns.
    float saturation = 0;  ///< -1 is grey.
    float lightness = 0;   ///< -1 is black and 1 white.
    Pixel tint;            ///< Mixed in by its alpha.

    static Grade From(const Json& fields);
    void Apply(Image& image) const;
};

}  // namespace bake
