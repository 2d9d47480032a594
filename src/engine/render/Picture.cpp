/*
 * Moves pictures to and from baked pages, writes them as PNG and reads single pixels as colours
 * from 0 to 1.
 */
#include "engine/render/Picture.h"

#include <stb_image_write.h>

#include <stdexcept>
#include <utility>

#include "engine/render/PageFile.h"

namespace engine {

Picture Picture::LoadPage(const std::string& file, int reduction) {
    PageFile::Level level = PageFile::Read(file, reduction);
    return {level.width, level.height, std::move(level.bytes)};
}

// Expects straight alpha, whereas `LoadPage` gives premultiplied colours: saving a loaded page
// again would multiply by alpha twice.
void Picture::SavePage(const std::string& file) const {
    if (!PageFile::Write(file, width, height, bytes)) throw std::runtime_error("cannot write " + file);
}

Color Picture::At(int x, int y) const {
    const auto channel = [&](int index) {
        // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
        return static_cast<float>(bytes.at((y * width + x) * channels + index)) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::SavePng(const std::string& file) const {
    constexpr int differenceFromLeft = 1;  // Trying every filter on every row takes twice as long.
    // This is a global of stb_image_write, so it stays set for later PNGs too.
    stbi_write_force_png_filter = differenceFromLeft;
    if (stbi_write_png(file.c_str(), width, height, channels, bytes.data(), width * channels) == 0)
        throw std::runtime_error("cannot write " + file);
}

}  // namespace engine
