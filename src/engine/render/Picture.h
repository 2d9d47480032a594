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

    /// Reads a baked page with its colours premultiplied, so that they can be averaged without fringes, and with each
    /// square of `reduction` pixels a side (a power of two) averaged into one. Empty when the file is missing or
    /// broken.
    static Picture LoadPage(const std::string& file, int reduction);

    Color At(int x, int y) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;
};

}  // namespace engine
