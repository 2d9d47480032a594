#pragma once

#include "bake/art/Drawing.h"

namespace bake {

/// One rendered picture of a sprite.
struct Frame {
    Image image;
    Box area;  ///< What the image covers.
};

/// The frames of one still or clip.
struct Sequence {
    std::string name;
    Sprite sprite;
    float seconds = 0;
    bool loop = false;
    std::vector<Frame> frames;
};

/// Renders an SVG document to fill an image of the given size.
Image Rasterise(const std::string& svg, int width, int height);

/// The drawing's stills and then, if asked for, its clips.
std::vector<Sequence> Render(const Drawing& drawing, const Variant& variant, bool withClips = true);

}  // namespace bake
