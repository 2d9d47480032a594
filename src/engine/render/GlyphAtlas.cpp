/*
 * Packs rendered letters into one square texture, on shelves filled from left to right. Find looks
 * a shape up and on a miss renders it and has Place copy it in; once no shelf has room,
 * overflowed_ stays set until Clear empties everything, and entries handed out earlier then no
 * longer match the pixels.
 */
#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int rim = 1;  ///< Clear pixels around each letter, for filtering.
constexpr int solidSide = 4;
constexpr int shelfStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::Clear() {
    pixels_.assign(size_t{side} * side, 0);
    for (size_t row = 0; row < solidSide; ++row) std::fill_n(&pixels_[row * side], solidSide, UINT8_MAX);
    // The first shelf starts out used past the solid block, so no letter overwrites it.
    shelves_ = {{.top = 0, .height = shelfStep, .used = shelfStep}};
    entries_.clear();
    changedRows_ = {0, side};
    overflowed_ = false;
}

GlyphAtlas::Entry GlyphAtlas::Find(const Font::Shape& shape) {
    const auto grains = [](float pixels) { return static_cast<std::uint16_t>(ToInt(pixels / grain + 0.5F)); };
    const auto rounded = [&](float pixels) { return static_cast<float>(grains(pixels)) * grain; };
    std::uint64_t key = shape.glyph;
    // From the top: glyph, size, outline, shift, with 16 bits for each measure.
    for (const float measure : {shape.size, shape.outline, shape.shift}) key = key << 16 | grains(measure);

    const auto [entry, isNew] = entries_.try_emplace(key);
    if (isNew) {
        // Rendered from the rounded measures, so the entry is the same whichever nearby shape was
        // asked for first. A letter that found no room stays entered as empty.
        entry->second = Place(
            Font::shared().Render({shape.glyph, rounded(shape.size), rounded(shape.outline), rounded(shape.shift)}));
    }
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Place(const Font::Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    const int width = bitmap.width + 2 * rim, height = bitmap.height + 2 * rim;
    Shelf* shelf = ShelfFor(width, height);
    if (!shelf) {
        overflowed_ = true;
        return {};
    }
    const int left = std::exchange(shelf->used, shelf->used + width);
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(&bitmap.pixels[static_cast<size_t>(row) * bitmap.width], bitmap.width,
                    &pixels_[(shelf->top + rim + row) * side + left + rim]);
    }
    changedRows_ = {std::min(changedRows_.first, shelf->top), std::max(changedRows_.second, shelf->top + height)};

    const Vec2 size(width, height), corner(left, shelf->top);
    // Texels count down from the top but the area counts up: a bitmap with top 10 and height 12
    // has its padded bottom at -3.
    const Vec2 bottomLeft(bitmap.left - rim, bitmap.top - bitmap.height - rim);
    return {{corner, corner + size}, {bottomLeft, bottomLeft + size}};
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
    // Rounding lets letters of similar height share a shelf: 14 becomes 16.
    height = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= side) return &shelf;
    }
    const int top = shelves_.back().top + shelves_.back().height;
    if (top + height > side || width > side) return nullptr;
    shelves_.push_back({top, height});
    return &shelves_.back();
}

}  // namespace engine
