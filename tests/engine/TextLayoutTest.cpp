/*
 * Text is laid out in the real font, and the tests compare where its lines break. Widths are first
 * measured on one unwrapped line, and the wrapping room is derived from them, so no pixel widths
 * are fixed here.
 */
#include "engine/ui/TextLayout.h"

#include <gmock/gmock.h>

#include <ranges>

#include "support/StudioTest.h"

namespace engine {
namespace {

constexpr std::string_view hops = "Hops along the floor and bounces low fish back up to where the food";

TextStyle OneLine(float size) {
    TextStyle style;
    style.size = size;
    return style;
}

// The box is 2000 high, so the width alone decides the breaks.
TextStyle Wrapped(float width, float size) {
    TextStyle style = OneLine(size);
    style.wrap = true;
    style.boxMin = {-width / 2, -1000};
    style.boxMax = {width / 2, 1000};
    return style;
}

float WidthOf(std::string_view text, float size) { return TextLayout(text, OneLine(size)).extent().x; }

// Empty pieces, as left by double or trailing spaces, are not counted as words.
long WordsIn(std::string_view line) {
    return std::ranges::distance(line | std::views::split(' ') |
                                 std::views::filter([](auto word) { return !std::ranges::empty(word); }));
}

/// Lines broken in the real font.
class TextLayoutTest : public StudioTest {
protected:
    void SetUp() override { Show(""); }
};

TEST_F(TextLayoutTest, AParagraphThatWouldEndInOneWordSharesItsWordsOutAmongItsLines) {
    // In this room plain filling would leave "is." alone on the last line. The layout has to move
    // words down until the last two lines differ by less than the width of "bounces ". A title
    // before a line break keeps its own line and takes no part in the sharing.
    for (const float size : {24.0F, 38.0F, 60.0F}) {
        // The room holds all but the last word.
        const float room = WidthOf(hops, size) + size / 8;
        for (const std::string& text : {std::string(hops) + " is.", "Pertwick\n" + std::string(hops) + " is."}) {
            const TextLayout layout(text, Wrapped(room, size));
            const auto& lines = layout.lines();
            const bool titled = text.starts_with("Pertwick");
            ASSERT_EQ(lines.size(), titled ? 3 : 2) << size << " " << text;
            if (titled) {
                EXPECT_EQ(lines.front(), "Pertwick");
            }
            EXPECT_GT(WordsIn(lines.back()), 1) << size << " " << lines.back();
            EXPECT_LT(std::abs(WidthOf(lines.back(), size) - WidthOf(lines[lines.size() - 2], size)),
                      WidthOf("bounces ", size));
        }
    }
}

TEST_F(TextLayoutTest, LinesThatEndInMoreThanOneWordOrCannotAreBrokenWhereTheyAreFull) {
    const float size = 38;
    // Two words are left over here, so the first line stays full.
    const std::string twoLast = std::string(hops) + " is now.";
    EXPECT_THAT(TextLayout(twoLast, Wrapped(WidthOf(hops, size) + 1, size)).lines(),
                testing::ElementsAre(std::string(hops), "is now."));
    // With two words in all there is none to move down, so the single last word stays.
    EXPECT_THAT(TextLayout("Two words", Wrapped(WidthOf("words", size) + 1, size)).lines(),
                testing::ElementsAre("Two", "words"));
    // The umlauts and the ß take two bytes each in UTF-8, and must neither be split nor upset the
    // fit.
    EXPECT_THAT(TextLayout("Grüße aus", Wrapped(WidthOf("Grüße", size) + 1, size)).lines(),
                testing::ElementsAre("Grüße", "aus"));
}

}  // namespace
}  // namespace engine
