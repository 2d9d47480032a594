#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Red, green, blue and alpha bytes, in rows from the top.
struct Picture {
    static constexpr int channels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    /// Reads a baked page (see `PageFile`) with its colours premultiplied and with each square of `reduction` pixels
    /// a side averaged into one. Empty when the file is missing or broken.
    static Picture LoadPage(const std::string& file, int reduction);
    /// Writes these colours, with straight alpha, as a baked page. Throws when the file cannot be written.
    void SavePage(const std::string& file) const;

    Color At(int x, int y) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;
};

}  // namespace engine
