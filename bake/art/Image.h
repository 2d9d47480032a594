#pragma once

#include <cstdint>

#include "bake/core/Files.h"

namespace bake {

/// A colour with straight alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A rectangle of whole pixels, from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels in rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// What is drawn, with one clear pixel around it where there is room; a single pixel if nothing is.
    PixelRect InkBounds() const;
    Image Cropped(const PixelRect& rect) const;

    /// Copies `image` to (x, y) and repeats its outermost pixels `rim` times around it.
    void Paste(const Image& image, int x, int y, int rim);

    void SavePng(const Path& file) const;
};

}  // namespace bake
