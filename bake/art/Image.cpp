/*
 * Finds the drawn part of a picture, cuts pieces out, pastes them with a repeated rim, and writes
 * PNG files.
 */
#include "bake/art/Image.h"

#include <png.h>

#include <algorithm>

#include "bake/core/Error.h"

namespace bake {

PixelRect Image::InkBounds() const {
    // The bounds start inside out, so `right` stays at -1 if no pixel has any alpha.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {width / 2, height / 2, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // One of the two added pixels turns the last column into a width and the other is the clear
    // border. Ink in columns 5 to 9 gives x = 4 and width 7.
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

Image Image::Cropped(const PixelRect& rect) const {
    Image part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) std::copy_n(&At(rect.x, rect.y + y), rect.width, &part.At(0, y));
    return part;
}

void Image::Paste(const Image& image, int x, int y, int rim) {
    for (int row = -rim; row < image.height + rim; ++row) {
        for (int column = -rim; column < image.width + rim; ++column) {
            // Clamping picks the nearest edge pixel for the rim. At() checks no range, so there
            // must be `rim` pixels of room on each side.
            At(x + column, y + row) =
                image.At(std::clamp(column, 0, image.width - 1), std::clamp(row, 0, image.height - 1));
        }
    }
}

void Image::SavePng(const Path& file) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // A row stride of 0 means rows without padding, which is how `pixels` holds them.
    if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        Fail("cannot write {}: {}", file.string(), png.message);
    }
}

}  // namespace bake
