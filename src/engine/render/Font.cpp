/*
 * Loads one font file into two libraries and serves letter measures and coverage bitmaps from it.
 * Both use the font's own glyph indices, so what GlyphOf finds through FreeType also works for the
 * stb measures in Advance and Kerning.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/content/Resources.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

}  // namespace

/// FreeType draws the letters. It does not read the font's table of pairs, so the measures come from stb.
struct Font::Face {
    // Both libraries read from this buffer for as long as they are used, so it must not be resized
    // or freed before them.
    std::vector<unsigned char> file;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Stroker stroker = nullptr;
    stbtt_fontinfo measures{};
    // Turns font units into shares of the em: at 1000 units to the em, an advance of 600 becomes
    // 0.6, or 12 pixels in text of size 20.
    float unit = 0;
    float capitalHeight = 0;

    // The stroker goes before the library it was made with. Closing the library also closes the
    // face, while the file buffer still exists.
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Font::Font() : face_(std::make_unique<Face>()) {
    const std::string path = Resources::BakedPath("Font.ttf");
    std::ifstream stream(path, std::ios::binary);
    Face& face = *face_;
    face.file.assign(std::istreambuf_iterator<char>(stream), {});
    // A missing file leaves the buffer empty and ends up here too, since no face can be opened
    // from it.
    if (FT_Init_FreeType(&face.library) != 0 || FT_Stroker_New(face.library, &face.stroker) != 0 ||
        FT_New_Memory_Face(face.library, face.file.data(), std::ssize(face.file), 0, &face.outlines) != 0 ||
        stbtt_InitFont(&face.measures, face.file.data(), 0) == 0) {
        throw ContentError(path + ": cannot read the font");
    }
    face.unit = stbtt_ScaleForMappingEmToPixels(&face.measures, 1);
    int top = 0;
    stbtt_GetCodepointBox(&face.measures, 'H', nullptr, nullptr, nullptr, &top);
    face.capitalHeight = static_cast<float>(top) * face.unit;
}

// Defined here because the unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

Font& Font::shared() {
    static Font font;
    return font;
}

// Gives 0, the font's glyph for missing characters, when it has none for this one.
int Font::GlyphOf(char32_t character) const { return static_cast<int>(FT_Get_Char_Index(face_->outlines, character)); }

float Font::Advance(int glyph) const {
    int advance = 0;
    stbtt_GetGlyphHMetrics(&face_->measures, glyph, &advance, nullptr);
    return static_cast<float>(advance) * face_->unit;
}

float Font::Kerning(int leftGlyph, int rightGlyph) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&face_->measures, leftGlyph, rightGlyph)) * face_->unit;
}

float Font::capitalHeight() const { return face_->capitalHeight; }

Font::Bitmap Font::Render(const Shape& shape) {
    FT_Glyph glyph = nullptr;
    // With no resolution given, FreeType assumes 72 dots per inch, so a point is a pixel.
    if (FT_Set_Char_Size(face_->outlines, 0, Fixed(shape.size), 0, 0) != 0 ||
        FT_Load_Glyph(face_->outlines, shape.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face_->outlines->glyph, &glyph) != 0) {
        return {};
    }
    if (shape.outline > 0) {
        FT_Stroker_Set(face_->stroker, Fixed(shape.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Only the outer border is kept, so the result is a filled, swollen letter rather than a
        // hollow ring. It takes the place of the old glyph.
        FT_Glyph_StrokeBorder(&glyph, face_->stroker, /*inside=*/0, /*destroy=*/1);
    }
    Bitmap result;
    FT_Vector origin{Fixed(shape.shift), 0};
    // On success the bitmap replaces the outline in `glyph`; on failure the outline stays. Either
    // way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/1) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        result = {drawn.left, drawn.top, static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows)};
        // Rows are copied one by one because the pitch may exceed the width, while our pixels are
        // packed tightly.
        for (std::ptrdiff_t row = 0; row < result.height; ++row)
            std::copy_n(drawn.bitmap.buffer + row * drawn.bitmap.pitch, result.width,
                        std::back_inserter(result.pixels));
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace engine
