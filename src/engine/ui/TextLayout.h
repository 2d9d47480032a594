#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace engine {

/// All that decides where a text's letters stand.
struct TextStyle {
    float size = 40;
    Align align = Align::Center;
    bool wrap = false;
    bool shrink = false;
    float lineSpacing = 1.2F;
    float outline = 0;
    /// Along an axis where the box has no size, the text has all the room it wants.
    Vec2 boxMin{0, 0};
    Vec2 boxMax{0, 0};

    bool operator==(const TextStyle&) const = default;
};

/// The letters of a text, broken into lines and placed in their box.
class TextLayout {
public:
    struct Ink {
        Color fill;
        Color outline;
        /// While a text grows or shrinks it borrows from a few sizes, instead of rendering each that it passes.
        bool scaling = false;
    };

    TextLayout(std::string_view text, const TextStyle& style);
    static std::string WithoutTags(std::string_view text);

    /// The room that it takes, after any shrinking.
    Vec2 extent() const { return extent_; }
    /// Its lines as they are broken, without their tags.
    const std::vector<std::string>& lines() const { return lines_; }
    void Draw(DrawList& list, const Pose& toScreen, const Ink& ink) const;

private:
    struct Letter {
        char32_t character = 0;
        int glyph = 0;
        std::optional<Color> color;
        float kerning = 0;  ///< Toward the letter before; this and the advance are shares of the size.
        float advance = 0;
        Vec2 pen{0, 0};
    };
    struct Row {
        size_t begin = 0, end = 0;
        float width = 0;
        bool splitsWord = false;
    };

    void Read(std::string_view text);
    Row RowFrom(size_t begin, float mostWidth) const;
    std::vector<Row> RowsWithin(float mostWidth) const;
    bool LeavesAWordAlone(const std::vector<Row>& rows) const;
    std::vector<Row> Balance(std::vector<Row> rows, float mostWidth) const;
    std::vector<Row> Break(const TextStyle& style);
    void Place(const std::vector<Row>& rows, const TextStyle& style);

    std::vector<Letter> letters_;
    std::vector<std::string> lines_;
    float size_;
    float outline_;
    Vec2 extent_{0, 0};
};

}  // namespace engine
