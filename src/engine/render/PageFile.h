#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// The baked form of a sheet page, made so that loading it costs no more than reading and unpacking it: its
/// colours are premultiplied already, and it holds the page reduced by every factor that the game may ask for.
/// The bake writes it and the game reads it; it depends on nothing else of either.
///
/// A `.page` file is the magic "TGPG", then unsigned 32-bit numbers, low byte first: the version, the width, the
/// height, the number of levels, and each level's packed length; then the levels, each one zstd frame of red,
/// green, blue and alpha bytes in rows from the top. Level k averages squares of 2^k pixels a side.
namespace PageFile {

/// Reductions beyond this are left to the graphics driver's mipmaps.
constexpr int mostReduction = 4;

struct Level {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;  ///< Premultiplied.
};

/// Premultiplies colours with straight alpha, four bytes a pixel in rows from the top, and writes them with their
/// reductions. False when the file cannot be written.
bool Write(const std::string& file, int width, int height, std::span<const std::uint8_t> straight);

/// The size that `Read` would give, from the file's first bytes; 0 by 0 when the file is missing or broken.
Level Measure(const std::string& file, int reduction);

/// The page with each square of `reduction` pixels a side (a power of two, at most `mostReduction`) averaged into
/// one. Empty when the file is missing or broken.
Level Read(const std::string& file, int reduction);

}  // namespace PageFile
}  // namespace engine
