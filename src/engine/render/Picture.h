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

    Color At(int x, int y) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;
};

}  // namespace engine
