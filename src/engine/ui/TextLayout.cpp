/*
 * Turns tagged UTF-8 into placed letters and draws them from the glyph atlas. The constructor's
 * order matters: Read fills `letters_`, Break picks the rows and sets `extent_`, shrinking repeats
 * Break at smaller sizes, and Place sets the pens. Advances and kernings are kept as shares of the
 * size, so a smaller size needs no second reading. Place finally removes the blank letters, after
 * which the rows' indices no longer fit `letters_` and no breaking may follow.
 */
#include "engine/ui/TextLayout.h"

#include <bit>
#include <charconv>
#include <ranges>

#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {

constexpr std::string_view openTag = "<color=#", closeTag = "</color>";
constexpr float shrinkStep = 0.96F;
constexpr float smallestShare = 0.25F;  ///< Of the stated size.
constexpr float largestPixels = 256;    ///< Larger letters are enlarged from this size.
constexpr float scalingSizesPerDoubling = 3;

/// Takes a colour tag off the front of the text, if one stands there, and applies it.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    if (text.starts_with(closeTag)) {
        text.remove_prefix(closeTag.size());
        // A closing tag without an opening one is swallowed and changes nothing.
        if (!colors.empty()) colors.pop_back();
        return true;
    }
    if (!text.starts_with(openTag)) return false;
    std::uint32_t rgba = 0;
    const char* first = text.data() + openTag.size();
    // No digits gives 0 here, and a number too long for 32 bits still counts all its digits, so
    // both fail the length check below.
    const auto digits = std::from_chars(first, text.data() + text.size(), rgba, 16).ptr - first;
    const std::string_view rest = text.substr(openTag.size() + digits);
    // Refusal leaves `text` untouched, so a malformed tag shows as ordinary letters.
    if ((digits != 6 && digits != 8) || !rest.starts_with('>')) return false;
    // Six digits get an opaque alpha, ff8000 becoming ff8000ff, so the same shifts serve both
    // lengths.
    if (digits == 6) rgba = rgba << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    colors.push_back({channel(24), channel(16), channel(8), channel(0)});
    text = rest.substr(1);
    return true;
}

/// Broken UTF-8 gives question marks.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte tell the sequence's length; none means ASCII, and a
    // single one is a continuation byte out of place.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    // The bytes C3 A9 give 3 from the lead, then 3 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that broke the sequence is not taken, so it is read next as a character of its
        // own.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

/// In UTF-8.
void AppendCharacter(std::string& text, char32_t character) {
    const auto byte = [&](char32_t bits) { text += static_cast<char>(bits); };
    if (character < 0x80) return byte(character);
    if (character < 0x800) {
        // The reverse of reading: 0xE9 becomes 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
        byte(0xc0 | character >> 6);
    } else {
        if (character < 0x10000) {
            byte(0xe0 | character >> 12);
        } else {
            byte(0xf0 | character >> 18);
            byte(0x80 | (character >> 12 & 0x3f));
        }
        byte(0x80 | (character >> 6 & 0x3f));
    }
    byte(0x80 | (character & 0x3f));
}

// A side of zero or less sets no limit, so such a box neither wraps nor shrinks the text in that
// direction.
Vec2 RoomOf(const TextStyle& style) {
    const Vec2 box = style.boxMax - style.boxMin;
    return {box.x > 0 ? box.x : endless, box.y > 0 ? box.y : endless};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : size_(style.size), outline_(style.outline) {
    Read(text);
    const Vec2 room = RoomOf(style);
    std::vector<Row> rows = Break(style);
    const auto fits = [&] {
        constexpr float slack = 0.01F;  // A box made to the text's own measure must not shrink it.
        // The extent alone is not enough: a long word broken across rows fits the width, yet
        // should make the text smaller.
        return extent_.x - slack <= room.x && extent_.y - slack <= room.y &&
               std::ranges::none_of(rows, &Row::splitsWord);
    };
    // A size of 40 goes to 38.4, then 36.9, and after at most 34 steps ends just under 10, whether
    // or not the text fits by then. A size of zero or less does not enter the loop.
    while (style.shrink && !fits() && size_ > std::abs(style.size) * smallestShare) {
        size_ *= shrinkStep;
        outline_ *= shrinkStep;
        rows = Break(style);
    }
    Place(rows, style);
}

std::string TextLayout::WithoutTags(std::string_view text) {
    std::string plain;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        // Bytes are copied as they are, so broken UTF-8 passes through unchanged.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

void TextLayout::Read(std::string_view text) {
    const Font& font = Font::shared();
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        Letter letter{TakeCharacter(text)};
        // Tabs and other control characters become spaces; only the line break survives, as a mark
        // for RowFrom.
        if (letter.character < ' ' && letter.character != '\n') letter.character = ' ';
        letter.glyph = font.GlyphOf(letter.character == '\n' ? ' ' : letter.character);
        letter.advance = font.Advance(letter.glyph);
        if (!letters_.empty()) letter.kerning = font.Kerning(letters_.back().glyph, letter.glyph);
        if (!colors.empty()) letter.color = colors.back();
        letters_.push_back(letter);
    }
}

/// The row ends before the line break or space that it is broken at.
TextLayout::Row TextLayout::RowFrom(size_t begin, float mostWidth) const {
    Row row{begin, begin};
    std::optional<Row> atSpace;
    for (; row.end < letters_.size() && letters_[row.end].character != '\n'; ++row.end) {
        const Letter& letter = letters_[row.end];
        // The copy ends before this space and has its width up to there, ready to be returned if a
        // later letter overflows.
        if (letter.character == ' ') atSpace = row;
        const float width = row.width + (letter.kerning + letter.advance) * size_;
        // The first letter is taken however wide it is; otherwise a narrow box would give empty
        // rows without end.
        if (width > mostWidth && row.end > begin) {
            // `atSpace` was copied before this flag was set, so only a row that had no space to
            // break at carries it.
            row.splitsWord = true;
            return atSpace.value_or(row);
        }
        row.width = width;
    }
    return row;
}

std::vector<TextLayout::Row> TextLayout::RowsWithin(float mostWidth) const {
    std::vector<Row> rows;
    // The space or line break that ended a row is skipped, but a split word goes on with its next
    // letter. The `<=` gives an empty text one row, and a text ending in a line break an empty
    // last row, so there is always at least one.
    for (size_t next = 0; next <= letters_.size(); next = rows.back().end + (rows.back().splitsWord ? 0 : 1)) {
        rows.push_back(RowFrom(next, mostWidth));
    }
    return rows;
}

/// Whether a paragraph that takes more than one row ends in a row of a single word.
bool TextLayout::LeavesAWordAlone(const std::vector<Row>& rows) const {
    const auto isSpace = [&](size_t i) { return letters_[i].character == ' '; };
    const auto endsParagraph = [&](const Row& row) {
        return row.end == letters_.size() || letters_[row.end].character == '\n';
    };
    const auto holdsOneWord = [&](const Row& row) {
        size_t first = row.begin, last = row.end;
        while (first < last && isSpace(first)) ++first;
        while (last > first && isSpace(last - 1)) --last;
        // A row of nothing but spaces holds no word.
        if (first == last) return false;
        for (size_t i = first; i < last; ++i) {
            if (isSpace(i)) return false;
        }
        return true;
    };
    for (size_t i = 1; i < rows.size(); ++i) {
        // The row before must not end a paragraph, or a paragraph that is just one word would
        // count too.
        if (endsParagraph(rows[i]) && !endsParagraph(rows[i - 1]) && holdsOneWord(rows[i])) return true;
    }
    return false;
}

/// The narrowest rows that are no more in number, and split no word: the words are shared out evenly among them, and a
/// paragraph's last word gets company.
std::vector<TextLayout::Row> TextLayout::Balance(std::vector<Row> rows, float mostWidth) const {
    constexpr float precision = 0.05F;  // Of the size.
    // Halves the gap between a width that fails and `mostWidth`, whose rows are always the ones
    // held in `rows`. At size 40 it stops once the gap is 2 or less: from 300 that takes 8 tries.
    // The row count is that of the whole text, so its other paragraphs are narrowed too.
    float tooNarrow = 0;
    while (mostWidth - tooNarrow > precision * size_) {
        const float width = (tooNarrow + mostWidth) / 2;
        std::vector<Row> tried = RowsWithin(width);
        if (tried.size() == rows.size() && std::ranges::none_of(tried, &Row::splitsWord)) {
            mostWidth = width;
            rows = std::move(tried);
        } else {
            tooNarrow = width;
        }
    }
    return rows;
}

std::vector<TextLayout::Row> TextLayout::Break(const TextStyle& style) {
    const float mostWidth = style.wrap ? RoomOf(style).x : endless;
    std::vector<Row> rows = RowsWithin(mostWidth);
    if (mostWidth < endless && LeavesAWordAlone(rows)) rows = Balance(std::move(rows), mostWidth);
    float width = 0;
    for (const Row& row : rows) width = std::max(width, row.width);
    // The first row counts one size and each further row one line spacing: three rows at size 40
    // and spacing 1.2 are 40 * 3.4 = 136 high.
    extent_ = {width, size_ * (1 + style.lineSpacing * static_cast<float>(rows.size() - 1))};
    return rows;
}

void TextLayout::Place(const std::vector<Row>& rows, const TextStyle& style) {
    // Depends on the order of Align, three to a row: Right is 5, which gives 1 across and 0.5
    // down.
    const Vec2 share = Vec2(Index(style.align) % 3, Index(style.align) / 3) / 2.0F;
    const Vec2 box = style.boxMax - style.boxMin;
    // Capitals stand in the middle of their line, so that a centred label looks centred.
    float baseline = style.boxMax.y - (box.y - extent_.y) * share.y - size_ * (1 + Font::shared().capitalHeight()) / 2;
    for (const Row& row : rows) {
        float x = style.boxMin.x + (box.x - row.width) * share.x;
        std::string& line = lines_.emplace_back();
        for (size_t i = row.begin; i < row.end; ++i) {
            AppendCharacter(line, letters_[i].character);
            // Kerning comes before the pen and the advance after it, the same sums as in RowFrom,
            // so the row ends at the width it was measured by.
            x += letters_[i].kerning * size_;
            letters_[i].pen = {x, baseline};
            x += letters_[i].advance * size_;
        }
        baseline -= size_ * style.lineSpacing;
    }
    // Blanks have nothing to draw. They go only now, because the rows index them and `lines_`
    // keeps the spaces.
    std::erase_if(letters_, [](const Letter& letter) { return letter.character <= ' '; });
}

void TextLayout::Draw(DrawList& list, const Pose& toScreen, const Ink& ink) const {
    const float wanted = size_ * std::max(Length(toScreen.x), Length(toScreen.y));
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(wanted >= 1 && wanted < endless)) return;
    // Rounds up to one of three sizes per doubling: 20 pixels borrow about 20.2, and 22 borrow
    // 25.4. A growing label thus reuses a few glyph sizes instead of asking for new ones at every
    // frame.
    const float borrowed = std::exp2(std::ceil(std::log2(wanted) * scalingSizesPerDoubling) / scalingSizesPerDoubling);
    const float pixels = std::min(ink.scaling ? borrowed : wanted, largestPixels);

    // An upright text at its own size is laid on the screen's pixels, which keeps it sharp.
    constexpr float tolerance = 1e-3F;
    Pose shape{toScreen.x * (size_ / pixels), toScreen.y * (size_ / pixels)};
    // Turned, mirrored, borrowed and enlarged text all fail this test and keep their exact place.
    const bool sharp = Distance(shape.x, {1, 0}) + Distance(shape.y, {0, 1}) < tolerance;
    if (sharp) shape = {};

    const auto add = [&](const Letter& letter, float outline, Color color) {
        shape.origin = toScreen.Point(letter.pen);
        float shift = 0;
        if (sharp) {
            // Sideways a letter snaps to half a pixel: 10.3 becomes 10.5, drawn at 10 with a shift
            // of 0.5 given to the atlas. The baseline snaps to whole pixels.
            const float x = std::round(shape.origin.x * 2) / 2;
            shape.origin = {std::floor(x), std::round(shape.origin.y)};
            shift = x - shape.origin.x;
        }
        const auto [texels, area] = GlyphAtlas::shared().Find({letter.glyph, pixels, outline, shift});
        Corners corners = CornersOf(area);
        for (Vec2& corner : corners) corner = shape.Point(corner);
        list.AddGlyph(texels, corners, color);
    };
    if (outline_ > 0) {
        // The outlines of all letters are drawn before any fill, so none covers its neighbour. The
        // width is turned into glyph pixels: 4 at size 40 is 2 when drawn at 20.
        for (const Letter& letter : letters_) add(letter, outline_ * pixels / size_, ink.outline);
    }
    for (const Letter& letter : letters_) add(letter, 0, letter.color.value_or(ink.fill));
}

}  // namespace engine
