#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// The game's one typeface. Its measures are shares of the text's size.
class Font {
public:
    /// One size and look of a letter, in pixels.
    struct Shape {
        int glyph = 0;
        float size = 0;
        float outline = 0;  ///< How far it is swollen on every side.
        float shift = 0;    ///< To the right, by less than a pixel.
    };

    /// Coverage, in rows from the top; `left` and `top` lead from the pen to its first pixel, y up.
    struct Bitmap {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> pixels;
    };

    /// Reads the baked font on first use, and throws when it is missing.
    static Font& shared();
    ~Font();

    int GlyphOf(char32_t character) const;
    float Advance(int glyph) const;
    float Kerning(int leftGlyph, int rightGlyph) const;
    float capitalHeight() const;
    Bitmap Render(const Shape& shape);

private:
    struct Face;

    Font();

    std::unique_ptr<Face> face_;
};

}  // namespace engine
