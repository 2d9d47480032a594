/*
 * Draws small scenes and compares pixels, batches and page data with values worked out by hand.
 * The picture is 960 by 540 pixels: a world unit is 54 pixels, and two canvas units are one pixel.
 * Earlier tests take a picture with Capture, which needs no wait. Later ones use a Renderer window
 * that reads pages while it draws, so they draw until it no longer holds the picture of the scene
 * before. In these, a Capture comes before the Renderer is made, and frames and draws are stepped
 * by hand because their order is what is tested.
 */
#include <chrono>
#include <filesystem>
#include <glm/common.hpp>
#include <thread>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/PageFile.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "support/StudioTest.h"

namespace {

using namespace engine;

constexpr std::uint32_t black = 0, white = 0xffffff, red = 0xff0000, green = 0x00ff00, blue = 0x0000ff;
// The middle of the picture, where the world's origin and the middle of the canvas fall.
constexpr int midX = 480, midY = 270;

testing::AssertionResult Shows(const Picture& picture, int x, int y, std::uint32_t rgb) {
    const Color color = picture.At(x, y);
    // A channel may be off by 3 steps of 255, which leaves room for rounding: half of 255 may come
    // out as 127 or 128. Alpha is not compared.
    const auto near = [&](float channel, int shift) { return std::abs(channel * 255 - (rgb >> shift & 0xff)) <= 3; };
    if (near(color.r, 16) && near(color.g, 8) && near(color.b, 0)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the pixel is " << color.r << ", " << color.g << ", " << color.b;
}

/// In pixels from the top left.
Bounds InkOf(const Picture& picture, float Color::*channel = &Color::r) {
    // Starts inside out, so that the first lit pixel sets all four sides. The far sides are one
    // past the last pixel, which makes the size a count of pixels. With no ink the near sides stay
    // endless.
    Bounds ink{{endless, endless}, {0, 0}};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).*channel < 0.5F) continue;
            ink = {{std::min<float>(ink.min.x, x), std::min<float>(ink.min.y, y)},
                   {std::max<float>(ink.max.x, x + 1), std::max<float>(ink.max.y, y + 1)}};
        }
    }
    return ink;
}

/// Pictures of small scenes made of three sprites in one colour each: red, green and blue.
class Drawing : public StudioTest {
protected:
    Drawing() {
        // Sheets are files in the studio folder, so a test can still replace one before its scene
        // reads it.
        WriteSheet("Art/Red", red);
        WriteSheet("Art/Green", green);
        WriteSheet("Art/Blue", blue);
    }
};

TEST_F(Drawing, MaterialValuesChangeOnlyTheirOwnSprite) {
    // Hue counts in turns and wraps, so -1.33333 equals two thirds, which is blue. A quarter more
    // lightness takes red from 0.5 to 0.75, which is 0xff8080. In the last case 0.25 of 255 is
    // 0x40, and the alpha of 0.5 does not darken it further.
    const std::vector<std::pair<std::string, std::uint32_t>> cases{
        {"", red},
        {R"("_HSLAAdjust": [0.33333, 0, 0, 0])", green},
        {R"("_HSLAAdjust": [-1.33333, 0, 0, 0])", blue},
        {R"("_HSLAAdjust": [0, -1, 0, 0])", 0x808080},
        {R"("_HSLAAdjust": [0, 0, 0.25, 0])", 0xff8080},
        {R"("_HSLAAdjust": [0, 0, 0, -1])", black},
        {R"("_FlashAmount": 0.5, "_FlashColor": "#0000ff")", 0x800080},
        {R"("_Color": [0.25, 0.5, 0.5, 0.5])", 0x400000},
    };
    std::string objects;
    // The sprites stand side by side, one unit or 54 pixels apart, in a single picture, so a value
    // that leaked into a neighbour would show. The eighth is at x 858, still in view.
    for (size_t i = 0; i < cases.size(); ++i) {
        objects += std::string(i ? "," : "") + R"({"name": "S)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(i) + R"(, 0], "SpriteRenderer": {"sprite": "Art/Red", "material": {)" +
                   cases[i].first + "}}}";
    }
    const Picture picture = Show(objects).Capture();
    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_TRUE(Shows(picture, midX + 54 * i, midY, cases[i].second)) << cases[i].first;
}

TEST_F(Drawing, SortsByLayerThenOrderThenChildOverParent) {
    const Picture picture = Show(R"(
        {"name": "A", "SpriteRenderer": {"sprite": "Art/Green", "sortingLayer": "Items", "order": -5}},
        {"name": "B", "SpriteRenderer": {"sprite": "Art/Red", "order": 9}},
        {"name": "C", "position": [2, 0], "SpriteRenderer": {"sprite": "Art/Blue", "order": 1}},
        {"name": "D", "position": [2, 0], "SpriteRenderer": "Art/Red"},
        {"name": "E", "position": [4, 0], "SpriteRenderer": "Art/Green", "children": [{"name": "F", "SpriteRenderer": "Art/Red"}]})")
                                .Capture();
    // A wins over B by its layer, although its order is -5 against 9.
    EXPECT_TRUE(Shows(picture, midX, midY, green));
    EXPECT_TRUE(Shows(picture, midX + 108, midY, blue));
    // E and F have the same layer and order, so only being the child puts F in front.
    EXPECT_TRUE(Shows(picture, midX + 216, midY, red));

    // What taps go by agrees with the picture.
    const auto over = [](std::string_view front, std::string_view back) {
        return DrawnOver(*Scenes::Find(front), *Scenes::Find(back));
    };
    // B and D do not overlap in the picture, yet they must still have a definite order. The line
    // below asks the same pairs the other way round.
    EXPECT_TRUE(over("A", "B") && over("C", "D") && over("F", "E") && over("B", "D"));
    EXPECT_FALSE(over("B", "A") || over("D", "C") || over("E", "F") || over("D", "B"));
}

TEST_F(Drawing, ACrowdSharesBatchesAndWidgetsStillStackInOrder) {
    Show(
        R"({"repeat": 300, "name": "Fish{i}", "SpriteRenderer": "Art/Red", "children": [{"name": "Coin", "SpriteRenderer": "Art/Green"}]},
            {"name": "Far", "position": [40, 0], "SpriteRenderer": "Art/Blue"})",
        R"({"repeat": [-600, -300, 300, 600], "name": "Slot{i}", "position": ["{item}", 0], "Rect": [200, 200], "Image": "Art/Red",
             "children": [{"name": "Icon", "Rect": [120, 120], "Image": "Art/Green"}, {"name": "Dot", "Rect": [40, 40], "Image": "Art/Red"}]})");
    DrawList list;
    list.Build();
    // One batch for the fish and one for their coins, then three for the slots, whose red, green
    // and red lie on each other and cannot be merged. Far is out of view; its blue page would make
    // a sixth.
    EXPECT_EQ(list.batches().size(), 5U);
    const Picture picture = session().Capture();
    // A slot at 300 pixels has a dot reaching 10 pixels from its middle, an icon reaching 30 and a
    // frame reaching 50, so steps of 20 land on one after the other.
    EXPECT_TRUE(Shows(picture, midX + 300, midY, red));
    EXPECT_TRUE(Shows(picture, midX + 320, midY, green));
    EXPECT_TRUE(Shows(picture, midX + 340, midY, red));
}

TEST_F(Drawing, FillsCoverTheirShare) {
    // Whether the top right, bottom right, bottom left and top left quarters are lit.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("Left", "fillAmount": 0.5)", "0011"},
        {R"("Right", "fillAmount": 0.5, "flipX": true)", "1100"},
        {R"("Bottom", "fillAmount": 0.5)", "0110"},
        {R"("Top", "fillAmount": 0)", "0000"},
        {R"("Clockwise", "fillAmount": 0.25)", "1000"},
        {R"("Clockwise", "fillAmount": 0.75)", "1110"},
        {R"("CounterClockwise", "fillAmount": 0.5)", "0011"},
    };
    for (const auto& [fill, lit] : cases) {
        const Picture picture =
            Show("", R"({"name": "Bar", "Rect": [200, 200], "Image": {"sprite": "Art/Red", "fill": )" + fill + "}}")
                .Capture();
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Counts clockwise from the top right, with y running down: quarters 0 and 1 are on
            // the right, 0 and 3 at the top. The bar is 100 pixels wide, so all four points lie
            // within it.
            const int x = midX + (quarter < 2 ? 30 : -30), y = midY + (quarter % 3 == 0 ? -20 : 20);
            EXPECT_TRUE(Shows(picture, x, y, lit[quarter] == '1' ? red : black)) << fill << ", quarter " << quarter;
        }
    }
}

TEST_F(Drawing, WhatASolidWidgetCoversIsLeftUndrawnAndTheLookStaysToTheLastBit) {
    WriteSheet("Art/Framed", green, 20);
    // A backdrop that shades from pixel to pixel, where a texel read a hair apart would show.
    studio.Write("Art/Shaded.sheet.json", R"({"scale": 0.08, "pages": 1, "sequences": {"": {
        "box": [-50, -50, 100, 100], "border": [0, 0, 0, 0], "seconds": 0, "loop": false,
        "frames": [{"page": 0, "rect": [0, 0, 8, 8], "area": [-50, -50, 100, 100]}]}}})");
    Picture page{8, 8};
    for (int pixel = 0; pixel < page.width * page.height; ++pixel) {
        // Red follows the column, green the row and blue both, so neighbouring texels differ. The
        // cast wraps what is too large: column 7 gives 259, stored as 3.
        for (const int channel : {pixel % 8 * 37, pixel / 8 * 29, 255 - pixel * 3, 255})
            page.bytes.push_back(static_cast<std::uint8_t>(channel));
    }
    page.SavePage(studio.path() / "Art/Shaded.0.page");

    std::vector<Picture> pictures;
    // The same scene twice, first with nothing hidden as the measure, then with the panel declared
    // solid.
    for (const bool solid : {false, true}) {
        Show("", R"({"name": "Back", "Rect": {"anchor": "fill"}, "Image": {"sprite": "Art/Shaded", "stretch": true}},
                    {"name": "Panel", "Rect": [400, 200], "Image": {"sprite": "Art/Framed", "solid": )" +
                     std::string(solid ? "true" : "false") + "}}");
        DrawList list;
        list.Build();
        list.LeaveOutHidden([](const Batch&) { return true; });
        float backArea = 0;
        for (const Batch* batch : list.batches()) {
            if (batch->texture.sheet->name != "Art/Shaded") continue;
            for (const Quad& quad : batch->quads) {
                // The box around the quad's corners, cut down below to the part the quad may show.
                // Summed over the quads, this is the area of backdrop that is really drawn.
                Bounds seen{quad.points[0], quad.points[0]};
                for (const Vec2& point : quad.points) seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
                const Vec2 size = glm::min(seen.max, quad.shown.max) - glm::max(seen.min, quad.shown.min);
                backArea += size.x * size.y;
            }
        }
        // The panel is 200 by 100 pixels, and its border 10 wide; the middle hides all but 2 pixels at its edges.
        EXPECT_NEAR(backArea, 960 * 540 - (solid ? 176 * 76 : 0), 1) << solid;
        pictures.push_back(session().Capture());
    }
    // The middle, a point within the left border, and one near the right edge of the hidden part,
    // which ends 88 pixels from the middle.
    for (const int x : {midX, midX - 95, midX + 85}) EXPECT_TRUE(Shows(pictures[1], x, midY, green)) << x;
    // Every byte must match, alpha included, so leaving out what is covered may not even change
    // the rounding of the backdrop around it.
    EXPECT_TRUE(pictures[0].bytes == pictures[1].bytes);
}

TEST_F(Drawing, MasksAndGroupsHoldInALetterbox) {
    Show("", R"({"name": "Back", "Rect": {"anchor": "fill"}, "Image": {"color": "#0000ff"}},
                {"name": "Hole", "position": [0, 200], "Rect": [200, 200], "Mask": {}, "Group": 0.5,
                 "children": [{"name": "Big", "Rect": [900, 900], "Image": {"color": "#ff0000"}}]})");
    // The window is 200 pixels taller than the picture, so black bars of 100 lie above and below,
    // and the scene fills rows 100 to 639.
    Screen::SetWindowSize({960, 740});
    const Picture picture = session().Capture();
    EXPECT_TRUE(Shows(picture, midX, 99, black));
    EXPECT_TRUE(Shows(picture, midX, 100, blue));
    EXPECT_TRUE(Shows(picture, midX, 640, black));
    // Half of the red group over the blue backdrop.
    EXPECT_TRUE(Shows(picture, midX, 270, 0x800080));
    const Bounds ink = InkOf(picture);
    // The hole is 200 canvas units or 100 pixels wide, and its middle is 100 pixels above the
    // window's, at row 270. The child of 900 units is cut to that square.
    EXPECT_EQ(ink.min, Vec2(430, 220));
    EXPECT_EQ(ink.max, Vec2(530, 320));
}

TEST_F(Drawing, APaletteSwapsInTheTwinsThatExist) {
    WriteSheet("Twin/Red", white);
    // Only Red has a twin in the folder, so Green must keep its own drawing.
    studio.Write("Palettes/Pale.json", R"({"from": "Art", "to": "Twin"})");
    const Picture picture =
        Show(
            R"({"name": "A", "SpriteRenderer": "Art/Red"}, {"name": "B", "position": [2, 0], "SpriteRenderer": "Art/Green"})",
            "", R"({"palette": "Palettes/Pale"})")
            .Capture();
    EXPECT_TRUE(Shows(picture, midX, midY, white));
    EXPECT_TRUE(Shows(picture, midX + 108, midY, green));
}

TEST_F(Drawing, FineStripesAverageOutWhenSmallAndComeBackWhenLarge) {
    Picture stripes{8, 8};
    // Columns alternate between clear black and opaque white. The row length is even, so the
    // parity of the pixel is that of its column.
    for (int pixel = 0; pixel < 64; ++pixel) stripes.bytes.insert(stripes.bytes.end(), 4, pixel % 2 * 255);
    stripes.SavePage(studio.path() / "Art/Red.0.page");
    Show(R"({"name": "Stripes", "SpriteRenderer": "Art/Red"})");
    // Small, large and small again, so that the sprite has to change to finer data and back.
    for (const float pixelsWide : {2.0F, 72.0F, 1.7F}) {
        Scenes::Find("Stripes")->SetLocalScale(pixelsWide / 54);
        const Picture picture = session().Capture();
        // At 72 pixels a column is 9 wide and the middle lies on the seam between two. Five pixels
        // to the left is inside column 3, a white one. At 2 pixels or fewer, white and clear
        // average to grey.
        EXPECT_TRUE(pixelsWide > 8 ? Shows(picture, midX - 5, midY, white) : Shows(picture, midX, midY, 0x808080))
            << pixelsWide;
    }
}

TEST_F(Drawing, TextWrapsOrShrinksToStayInItsRectangle) {
    Show(
        "",
        R"({"name": "Label", "Rect": [400, 300], "Text": {"text": "Grüße from the bottom of the deep blue sea", "size": 48}})");
    Text& label = *Scenes::FindFirst<Text>();
    // The rectangle of 400 by 300 canvas units in pixels.
    const Bounds box{{midX - 100, midY - 75}, {midX + 100, midY + 75}};
    for (const bool wrap : {false, true}) {
        label.wrap = wrap;
        const Bounds ink = InkOf(session().Capture());
        EXPECT_TRUE(box.Contains(ink.min) && box.Contains(ink.max)) << wrap;
        EXPECT_GT(ink.size().x, 150);
        EXPECT_NEAR(ink.center().x, midX, 3);
        // Without wrapping the text shrinks to a single line, which stays under 60 pixels high;
        // with it there are several lines.
        EXPECT_EQ(ink.size().y > 60, wrap);
        // The preferred width is in canvas units and goes beyond the rectangle's 400 only when the
        // text may not wrap.
        EXPECT_EQ(label.preferredSize().x > 400, !wrap);
    }
}

TEST_F(Drawing, TextHasKerningTagsAndAnOutline) {
    Show("", R"({"name": "Label", "Rect": [900, 300], "Text": {"text": "H<color=#00ff00>H</color>H", "size": 200,
                 "color": "#ff0000", "outline": 12, "outlineColor": "#0000ff"}})");
    const Picture picture = session().Capture();
    // Each channel picks out one part: red the first and last letter, green the tagged one, blue
    // the outline around them all.
    const Bounds outer = InkOf(picture, &Color::r), tagged = InkOf(picture, &Color::g), rim = InkOf(picture, &Color::b);
    EXPECT_LT(tagged.size().x, outer.size().x / 3);
    EXPECT_NEAR(tagged.center().x, midX, 2);
    EXPECT_NEAR(outer.center().y, midY, 2);
    // An outline of 12 canvas units is 6 pixels, and it adds to the height both above and below.
    EXPECT_NEAR(rim.size().y - outer.size().y, 12, 1);
    EXPECT_TRUE(session().ShowsText("HHH"));

    Text& label = *Scenes::FindFirst<Text>();
    const auto widthOf = [&](const char* text) { return label.text = text, label.preferredSize().x; };
    // Kerning pulls the pair together by more than one unit, compared with the letters measured
    // alone.
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 1);
    // A stray byte, a character cut short and a tag that never closes must still yield a width and
    // not a failure.
    EXPECT_GT(widthOf("\xff\xe2\x82<color=#12"), 0);
}

TEST_F(Drawing, AGrowingLabelDoesNotFloodTheAtlas) {
    Show(
        "",
        R"({"name": "Label", "Rect": [1800, 300], "Text": {"text": "Sphinx of black quartz", "size": 120, "outline": 6}})");
    DrawList list;
    int lowestRow = 0;
    GlyphAtlas::shared().Clear();
    // Drops the changes noted so far, so that the loop sees only rows touched by the growing
    // label.
    GlyphAtlas::shared().TakeChangedRows();
    for (int frame = 1; frame <= 120; ++frame) {
        Scenes::Find("Label")->SetLocalScale(static_cast<float>(frame) / 120);
        session().Frames(1);
        list.Build();
        // Keeps the furthest row changed in any frame. New glyphs for all 120 sizes would push it
        // down the atlas; the label must get by with less than a third.
        lowestRow = std::max(lowestRow, GlyphAtlas::shared().TakeChangedRows().second);
    }
    EXPECT_LT(lowestRow, GlyphAtlas::side / 3);
}

TEST_F(Drawing, ParticlesFinishAfterAStopAndLeaveTheGamesGeneratorAlone) {
    Show(R"({"name": "Bubbles", "Particles": {"sprite": "Art/Red", "rate": 30, "speed": [2, 3], "angle": [90, 90]}})");
    Random::Seed(5);
    const float expected = Random::Value();
    // Seeding again and finding the same first value after two seconds of bubbles shows that
    // particles draw no numbers from the game's generator.
    Random::Seed(5);
    session().Run(2);
    EXPECT_EQ(Random::Value(), expected);
    // Angle 90 sends them up; at 2 units a second or more they get over 100 pixels above the
    // middle.
    EXPECT_LT(InkOf(session().Capture()).min.y, midY - 100);

    Particles& bubbles = *Scenes::FindFirst<Particles>();
    bubbles.Stop();
    session().Run(0.9F);
    // Stopping ends only the supply. Bubbles already out live on, and the effect counts as playing
    // until the last is gone, here between 0.9 and 1.1 seconds later.
    EXPECT_TRUE(bubbles.isPlaying());
    session().Run(0.2F);
    EXPECT_FALSE(bubbles.isPlaying());
}

TEST_F(Drawing, ASpriteIsVisibleWhileItTouchesTheView) {
    Show(R"({"name": "Fish", "SpriteRenderer": "Art/Red"})");
    SpriteRenderer& fish = *Scenes::FindFirst<SpriteRenderer>();
    // The view reaches 5 units up and down and the sprite half a unit from its middle, so at 5.4
    // its edge is still inside and at 5.6 it is not.
    for (const auto& [y, visible] : {std::pair{5.4F, true}, {5.6F, false}, {-5.4F, true}, {endless, false}}) {
        fish.SetPosition({0, y});
        session().Frames(1);
        EXPECT_EQ(fish.isVisible(), visible) << y;
    }
}

/// Draws the window until it shows the scene whole, sleeping a little between frames for the readers; false if it
/// never does.
bool DrawUntilWhole(Renderer& window) {
    // Bounded, so that a page which never arrives fails the test instead of hanging it.
    for (int frame = 0; frame < 2000; ++frame) {
        window.Draw();
        if (!window.isHolding()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

/// The same red, green and blue everywhere.
bool SameColours(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height) return false;
    for (size_t byte = 0; byte < a.bytes.size(); ++byte) {
        // Every fourth byte is alpha, which does not count here.
        if (byte % Picture::channels != 3 && a.bytes[byte] != b.bytes[byte]) return false;
    }
    return true;
}

TEST_F(Drawing, TheWindowKeepsTheScenesPictureUntilTheNextCanShowWhole) {
    Show(
        R"({"name": "Fish", "SpriteRenderer": "Art/Red"}, {"name": "Above", "position": [2, 3], "SpriteRenderer": "Art/Blue"})");
    // Blue stands at another place than in the first scene, so that a leftover of the old picture
    // cannot pass for the new one.
    studio.Write("scenes/Green.json", R"({"Scene": {}, "children": [{"name": "Camera", "Camera": {}},
        {"name": "Fish", "SpriteRenderer": "Art/Green"}, {"name": "Label", "position": [2, 0], "SpriteRenderer": "Art/Blue"}]})");
    session().Capture();  // for the window that draws
    Renderer window;
    Scenes::Load("Test");
    session().Frames(10);
    ASSERT_TRUE(DrawUntilWhole(window));
    const Picture before = window.Read();
    ASSERT_TRUE(Shows(before, midX, midY, red));
    ASSERT_TRUE(Shows(before, midX + 2 * 54, midY - 3 * 54, blue));

    Scenes::Load("Green");
    session().Frames(10);
    // Two draws in a row must repeat the old picture exactly, with nothing of the new scene in it.
    for (int frame = 0; frame < 2; ++frame) {
        window.Draw();
        EXPECT_TRUE(window.isHolding()) << "the new pages are asked for in the frame after the change at the soonest";
        EXPECT_TRUE(SameColours(window.Read(), before)) << frame;
    }
    ASSERT_TRUE(DrawUntilWhole(window));
    const Picture whole = window.Read();
    EXPECT_TRUE(Shows(whole, midX, midY, green));
    EXPECT_TRUE(Shows(whole, midX + 2 * 54, midY, blue)) << "both new pages are in the first picture";
}

TEST_F(Drawing, TheWindowKeepsThePictureAsItDrawsItInTheFrameBeforeAChange) {
    Show(R"({"name": "Fish", "SpriteRenderer": "Art/Red"})");
    studio.Write("scenes/Green.json", R"({"Scene": {}, "children": [{"name": "Camera", "Camera": {}},
        {"name": "Fish", "SpriteRenderer": "Art/Green"}]})");
    session().Capture();  // for the window that draws
    Renderer window;
    Scenes::Load("Test");
    session().Frames(10);
    ASSERT_TRUE(DrawUntilWhole(window));
    const Picture before = window.Read();
    ASSERT_TRUE(Shows(before, midX, midY, red));

    // A change asked for in a frame is made at the end of the next, which the window draws and keeps as it goes.
    Scenes::Load("Green");
    // The order of frame and draw matters: the window has to draw between these two frames, since
    // that is the picture it keeps for the change.
    session().Frames(1);
    EXPECT_EQ(Scenes::current(), "Test");
    window.Draw();
    EXPECT_FALSE(window.isHolding()) << "the game goes on up to the change";
    session().Frames(1);
    EXPECT_EQ(Scenes::current(), "Green");
    window.Draw();
    EXPECT_TRUE(window.isHolding());
    EXPECT_TRUE(SameColours(window.Read(), before)) << "the picture kept shows until the new scene can";
    ASSERT_TRUE(DrawUntilWhole(window));
    EXPECT_TRUE(Shows(window.Read(), midX, midY, green));

    // A change kept for and then held back lets the picture go, and comes when it may.
    const auto load = Scenes::LoadInBackground("Test");
    // Long enough for the window to prepare for the change, but short of the change itself, as
    // Green must still be current below. The count depends on how many frames a background load
    // takes.
    for (int frame = 0; frame < 6; ++frame) {
        session().Frames(1);
        window.Draw();
    }
    load->allowActivation = false;
    session().Frames(1);
    window.Draw();
    EXPECT_FALSE(window.isHolding());
    EXPECT_EQ(Scenes::current(), "Green");
    EXPECT_TRUE(Shows(window.Read(), midX, midY, green)) << "the scene is drawn again";
    load->allowActivation = true;
    // Once allowed, the change again takes two frames with a draw between them, so the window can
    // keep a fresh picture first.
    session().Frames(1);
    window.Draw();
    session().Frames(1);
    EXPECT_EQ(Scenes::current(), "Test");
    ASSERT_TRUE(DrawUntilWhole(window));
    EXPECT_TRUE(Shows(window.Read(), midX, midY, red));
}

TEST_F(Drawing, WhileThePictureBeforeShowsTheNewSceneTakesNoPressOrKey) {
    Show(R"({"name": "Fish", "SpriteRenderer": "Art/Red"})");
    studio.Write("scenes/Green.json", R"({"Scene": {}, "children": [{"name": "Camera", "Camera": {}},
        {"name": "Fish", "SpriteRenderer": "Art/Green"},
        {"name": "Canvas", "Canvas": {}, "children": [{"name": "Button", "Rect": {"anchor": "fill"}, "Button": {}}]}]})");
    session().Capture();  // for the window that draws
    Renderer window;
    Scenes::Load("Test");
    session().Frames(10);
    ASSERT_TRUE(DrawUntilWhole(window));
    using enum InputEvent::Kind;
    const auto push = [](InputEvent::Kind kind) { Input::Push({kind, Vec2(midX, midY)}); };
    push(Down);  // on the scene before, and lifted while the picture is held
    session().Frames(1);

    // As the window's loop does: no frame of the game while the picture before shows.
    Scenes::Load("Green");
    session().Frames(1);
    window.Draw();
    session().Frames(1);
    ASSERT_EQ(Scenes::current(), "Green");
    push(Down);  // left waiting, as what follows the return of focus is, when the window comes to hold the picture
    window.Draw();
    ASSERT_TRUE(window.isHolding());
    int clicks = 0;
    // Added only after the change, because the button belongs to the new scene.
    Scenes::Find("Button")->Get<Button>()->onClick.Add([&] { ++clicks; });
    // The second click of a double click, and a third press that is still down when the new picture comes.
    for (const auto kind : {Up, Down, Up, Down, Move}) push(kind);
    ASSERT_TRUE(DrawUntilWhole(window));
    push(Back);  // read after the swap of the first new picture, it may have come before
    session().Frames(1);
    EXPECT_FALSE(Input::backPressed());
    window.Draw();
    // Lifts the press begun while the old picture showed. It must not count as a click, although
    // the button is visible by now.
    push(Up);
    session().Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Input::fingerCount(), 0) << "the finger of the scene before is lifted";

    // A press that begins and ends after the new picture showed must work at once, as must Back.
    for (const auto kind : {Down, Up, Back}) push(kind);
    session().Frames(1);
    EXPECT_EQ(clicks, 1) << "the scene shown takes presses";
    EXPECT_TRUE(Input::backPressed());
}

TEST_F(Drawing, WhatASceneHoldsHiddenHasItsPagesWhenItFirstShows) {
    Show(R"({"name": "Fish", "SpriteRenderer": "Art/Red"})");
    studio.Write("scenes/Panels.json", R"({"Scene": {}, "children": [{"name": "Camera", "Camera": {}},
        {"name": "Fish", "SpriteRenderer": "Art/Red"},
        {"name": "Panel", "active": false, "position": [3, 0], "SpriteRenderer": "Art/Green"},
        {"name": "Faded", "position": [-3, 0], "SpriteRenderer": {"sprite": "Art/Blue", "color": "#ffffff00"}}]})");
    session().Capture();  // for the window that draws
    Renderer window;
    Scenes::Load("Panels");
    session().Frames(10);
    // The window counts as whole only once the pages of the inactive panel and the fully clear
    // sprite have been read too.
    ASSERT_TRUE(DrawUntilWhole(window));

    Scenes::Find("Faded")->Get<SpriteRenderer>()->color = Color::White();
    Object& panel = *Scenes::root().Find("Panel");
    panel.SetActive(true);
    // A single draw with no wait: had the pages not been there already, both places would still be
    // black.
    window.Draw();
    EXPECT_TRUE(Shows(window.Read(), midX + 3 * 54, midY, green));
    EXPECT_TRUE(Shows(window.Read(), midX - 3 * 54, midY, blue));
}

TEST_F(Drawing, PlayGoesOnWhileANewPageIsRead) {
    // Not in the scene, whose hidden parts are read with it.
    studio.Write("Newcomer.json", R"({"name": "Newcomer", "SpriteRenderer": "Art/Green"})");
    Show(R"({"name": "Fish", "SpriteRenderer": "Art/Red"})");
    session().Capture();  // for the window that both draw in
    Renderer window;
    Scenes::Load("Test");
    session().Frames(10);
    ASSERT_TRUE(DrawUntilWhole(window));
    EXPECT_TRUE(Shows(window.Read(), midX, midY, red));

    constexpr int newcomerX = midX + 3 * 54;
    Instantiate(*Template::Load("Newcomer"), Vec2(3, 0));
    window.Draw();
    // Unlike a change of scene, a newcomer during play does not hold the picture. Its place stays
    // empty while the fish goes on being drawn.
    EXPECT_FALSE(window.isHolding());
    EXPECT_TRUE(Shows(window.Read(), newcomerX, midY, black));
    EXPECT_TRUE(Shows(window.Read(), midX, midY, red));
    bool arrived = false;
    // Gives the reader up to 2000 draws, and stops as soon as the newcomer shows.
    for (int frame = 0; frame < 2000 && !arrived; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        window.Draw();
        arrived = Shows(window.Read(), newcomerX, midY, green);
    }
    EXPECT_TRUE(arrived);
}

TEST_F(Drawing, PagesOfTheSceneBeforeStayForTheNextToUseAgain) {
    Show(R"({"name": "Fish", "SpriteRenderer": "Art/Red"})");
    studio.Write("scenes/Empty.json", R"({"Scene": {}, "children": [{"name": "Camera", "Camera": {}}]})");
    session().Capture();  // for the window that draws
    Renderer window;
    Scenes::Load("Test");
    session().Frames(10);
    ASSERT_TRUE(DrawUntilWhole(window));
    ASSERT_TRUE(Shows(window.Read(), midX, midY, red));

    std::filesystem::remove(studio.path() / "Art/Red.0.page");  // Reading it again would fail.
    // Empty uses no page at all, so the red one must outlast a whole scene without use before Test
    // needs it again.
    for (const char* scene : {"Empty", "Test"}) {
        Scenes::Load(scene);
        session().Frames(10);
        window.Draw();  // The frame of the change keeps the picture before.
        window.Draw();
        EXPECT_FALSE(window.isHolding()) << scene << " has all it needs at once";
    }
    EXPECT_TRUE(Shows(window.Read(), midX, midY, red));
}

TEST(PageFile, HoldsPremultipliedColoursAveragedOverSquaresThatMayRunPastTheEdge) {
    const playtest::TemporaryFolder folder;
    const std::string file = (folder.path() / "A.0.page").string();
    // Opaque red, half-clear blue, opaque green; below them, clear.
    const std::vector<std::uint8_t> straight{255, 0, 0, 255, 0, 0, 255, 128, 0, 255, 0, 255,
                                             0,   0, 0, 0,   0, 0, 0,   0,   0, 0,   0, 0};
    ASSERT_TRUE(PageFile::Write(file, 3, 2, straight));
    const std::pair<int, std::vector<std::uint8_t>> cases[] = {
        {1, {255, 0, 0, 255, 0, 0, 128, 128, 0, 255, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, {64, 0, 32, 96, 0, 64, 0, 64}},
        {4, {16, 16, 8, 40}},
    };
    for (const auto& [reduction, bytes] : cases) {
        const PageFile::Level level = PageFile::Read(file, reduction);
        // Rounds up, so that a square hanging over the edge still gets its pixel: 3 columns halved
        // make 2.
        EXPECT_EQ(level.width, (3 + reduction - 1) / reduction) << reduction;
        EXPECT_EQ(level.height, (2 + reduction - 1) / reduction) << reduction;
        EXPECT_EQ(level.bytes, bytes) << reduction;
    }

    EXPECT_FALSE(PageFile::Write(file + "x", 3, 1, straight)) << "the size does not fit the bytes";
    // Reductions of 3 and 8 are refused. Like a missing or shortened file, they yield a level
    // without bytes and not an exception, so callers have to look for that.
    EXPECT_TRUE(PageFile::Read(file, 3).bytes.empty());
    EXPECT_TRUE(PageFile::Read(file, 8).bytes.empty());
    EXPECT_TRUE(PageFile::Read((folder.path() / "B.0.page").string(), 1).bytes.empty());
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    EXPECT_TRUE(PageFile::Read(file, 4).bytes.empty()) << "cut short";
}

}  // namespace
