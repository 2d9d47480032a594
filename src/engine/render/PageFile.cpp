/*
 * Packs a page at several reductions into one file and unpacks a single one of them on request.
 * Writing averages every level from the full-size pixels and compresses them all before the file
 * is opened, because the header in front holds their packed lengths. Measuring and reading share
 * the same header checks and size rounding, so they agree on a level's size. Failure shows as
 * false or an empty level, not as an exception of this code's own.
 */
#include "engine/render/PageFile.h"

#include <zstd.h>

#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>

namespace engine::PageFile {
namespace {

constexpr std::array<char, 4> magic{'T', 'G', 'P', 'G'};
constexpr std::uint32_t version = 1;
constexpr int channels = 4;
// One level for each power of two up to the most: 4 has two trailing zero bits, so there are three
// levels, for 1, 2 and 4.
constexpr int levelCount = std::countr_zero(static_cast<unsigned>(mostReduction)) + 1;
/// Packing fast matters more than packing small: the pages come out smaller than as PNG all the same.
constexpr int packingLevel = 1;

// Goes to and from the file as raw bytes, so the order and width of the fields are the file
// format. With three levels it takes 32 bytes.
struct Header {
    std::array<char, 4> magic;
    std::uint32_t version, width, height, levels;
    std::array<std::uint32_t, levelCount> packedSizes;
};
static_assert(std::endian::native == std::endian::little, "the page's numbers are stored low byte first");

/// Averages the premultiplied colours of each square of `reduction` pixels a side; where the square runs past the
/// page, the missing pixels count as clear.
Level ReduceBy(int width, int height, std::span<const std::uint8_t> straight, int reduction) {
    const int shift = std::countr_zero(static_cast<unsigned>(reduction));
    // Rounds up so that a partial square still gets a pixel: 5 pixels reduced by 4 give (5 + 3) >>
    // 2 = 2.
    Level level{(width + reduction - 1) >> shift, (height + reduction - 1) >> shift};
    level.bytes.resize(static_cast<size_t>(level.width) * level.height * channels);
    // One row of squares at a time. A sum stays within 16 * 255 * 255 = 1040400 at a reduction of
    // 4, far below overflow.
    std::vector<unsigned> sums(static_cast<size_t>(level.width) * channels);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &straight[static_cast<size_t>(y) * width * channels];
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = &row[static_cast<size_t>(x) * channels];
            const unsigned alpha = pixel[3];
            if (alpha == 0) continue;
            unsigned* sum = &sums[static_cast<size_t>(x >> shift) * channels];
            for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] * alpha;
            // Alpha is scaled by 255 to match the colours, which are scaled by alpha, so one
            // division below serves all four channels.
            sum[3] += UINT8_MAX * alpha;
        }
        // A row of squares is complete at its last pixel row, or at the page's last row when the
        // square runs past it.
        if ((y + 1) % reduction != 0 && y + 1 < height) continue;
        std::uint8_t* out = &level.bytes[static_cast<size_t>(y >> shift) * sums.size()];
        // Divides by the pixels in a full square, then by 255 with rounding, and zeroes the sum
        // for the next row. One opaque red pixel among four clear ones' places gives 65025 >> 2 =
        // 16256, and (16256 + 127) / 255 = 64 for both red and alpha.
        for (unsigned& sum : sums) *out++ = ((std::exchange(sum, 0) >> 2 * shift) + UINT8_MAX / 2) / UINT8_MAX;
    }
    return level;
}

bool IsSound(const Header& header) {
    return header.magic == magic && header.version == version && header.levels == levelCount && header.width > 0 &&
           header.height > 0;
}

/// The header, when the file has one that this game can read and the reduction is one that it holds.
std::optional<Header> ReadHeader(std::ifstream& stream, int reduction) {
    Header header{};
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) || !IsSound(header)) return {};
    const int index = std::countr_zero(static_cast<unsigned>(reduction));
    // The range is checked before the shift: a reduction of 0 gives index 32, too far to shift an
    // int. A reduction of 3 gives index 0 and fails because 1 << 0 is not 3.
    if (index >= levelCount || reduction != 1 << index) return {};
    return header;
}

// Must round as `ReduceBy` does, since `Read` compares the unpacked length with this size.
Level SizeOf(const Header& header, int reduction) {
    const int index = std::countr_zero(static_cast<unsigned>(reduction));
    return {static_cast<int>((header.width + reduction - 1) >> index),
            static_cast<int>((header.height + reduction - 1) >> index)};
}

}  // namespace

bool Write(const std::string& file, int width, int height, std::span<const std::uint8_t> straight) {
    if (width <= 0 || height <= 0 || straight.size() != static_cast<size_t>(width) * height * channels) return false;
    Header header{magic,      version, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                  levelCount, {}};
    std::vector<std::vector<char>> packed;
    for (int index = 0; index < levelCount; ++index) {
        const Level level = ReduceBy(width, height, straight, 1 << index);
        std::vector<char>& out = packed.emplace_back(ZSTD_compressBound(level.bytes.size()));
        const size_t size = ZSTD_compress(out.data(), out.size(), level.bytes.data(), level.bytes.size(), packingLevel);
        if (ZSTD_isError(size)) return false;
        // The buffer was sized for the worst case; its length from here on is what gets written.
        out.resize(size);
        header.packedSizes.at(index) = static_cast<std::uint32_t>(size);
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (const std::vector<char>& level : packed)
        stream.write(level.data(), static_cast<std::streamsize>(level.size()));
    // Flushing first brings out errors still waiting in the buffer. A file that did not open ends
    // here as well.
    return static_cast<bool>(stream.flush());
}

Level Measure(const std::string& file, int reduction) {
    std::ifstream stream(file, std::ios::binary);
    const std::optional<Header> header = ReadHeader(stream, reduction);
    return header ? SizeOf(*header, reduction) : Level{};
}

Level Read(const std::string& file, int reduction) {
    std::ifstream stream(file, std::ios::binary);
    const std::optional<Header> found = ReadHeader(stream, reduction);
    if (!found) return {};
    const Header& header = *found;
    const int index = std::countr_zero(static_cast<unsigned>(reduction));

    // Levels lie back to back after the header: with packed sizes 100, 40 and 15, the third starts
    // at 32 + 100 + 40 = 172.
    size_t offset = sizeof header;
    for (int before = 0; before < index; ++before) offset += header.packedSizes.at(before);
    std::vector<char> packed(header.packedSizes.at(index));
    if (!stream.seekg(static_cast<std::streamoff>(offset)) ||
        !stream.read(packed.data(), static_cast<std::streamsize>(packed.size())))
        return {};

    Level level = SizeOf(header, reduction);
    level.bytes.resize(static_cast<size_t>(level.width) * level.height * channels);
    const size_t size = ZSTD_decompress(level.bytes.data(), level.bytes.size(), packed.data(), packed.size());
    // A frame that unpacks to fewer bytes than the size calls for is no error to zstd, so the
    // length is compared too.
    if (ZSTD_isError(size) || size != level.bytes.size()) return {};
    return level;
}

}  // namespace engine::PageFile
