#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"

namespace engine {

/// One texture's worth of letters, each rendered when it is first asked for.
class GlyphAtlas {
public:
    static constexpr int side = 2048;
    /// A point that is always fully covered.
    static constexpr Vec2 solidTexel{2, 2};
    /// Sizes, outlines and shifts are rounded to this share of a pixel.
    static constexpr float grain = 0.25F;

    struct Entry {
        Bounds texels;
        Bounds area;  ///< Pixels about the pen, y up; empty for a blank, or when there was no room.
    };

    static GlyphAtlas& shared();

    Entry Find(const Font::Shape& shape);
    bool overflowed() const { return overflowed_; }
    void Clear();

    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    /// The first and the last-plus-one row that changed since the last call.
    std::pair<int, int> TakeChangedRows() { return std::exchange(changedRows_, {side, 0}); }

private:
    struct Shelf {
        int top = 0, height = 0, used = 0;
    };

    GlyphAtlas() { Clear(); }
    Entry Place(const Font::Bitmap& bitmap);
    Shelf* ShelfFor(int width, int height);

    std::vector<std::uint8_t> pixels_;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::pair<int, int> changedRows_;
    bool overflowed_ = false;
};

}  // namespace engine
