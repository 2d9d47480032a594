/*
 * Checks how quads covered by opaque ones drawn later are dropped or cut down. The tests fill the
 * two batches of a `Drawn`, call `Hide()` and look at what is left in the back one. Quads are
 * measured by their bounding boxes, so a turned one counts as the upright box around it. Hidden
 * areas are worked out from the hider's box, drawn in by the pixels at its edges.
 */
#include "engine/render/Hiding.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <numeric>

namespace {

using namespace engine;

/// Whose texels are its screen points, so that a piece's texels show whether they were carried over.
Quad Rectangle(const Bounds& bounds, bool hides = false, float alpha = 1) {
    return {CornersOf(bounds), CornersOf(bounds), {Color{1, 1, 1, alpha}}, hides};
}

Quad Turned(Vec2 center, float half) {
    const Quad upright = Rectangle({center - half, center + half});
    Quad turned = upright;
    for (size_t corner = 0; corner < 4; ++corner) {
        const Vec2 d = upright.points[corner] - center;
        // Turns the corner by 45 degrees, 0.7071 being both the sine and the cosine. With `half`
        // 50, the corner (-50, -50) from the center goes to (0, -70.71), so the box around the
        // result reaches 70.71 each way.
        turned.points[corner] = center + Vec2(d.x - d.y, d.x + d.y) * 0.7071F;
    }
    return turned;
}

Bounds BoundsOf(const Quad& quad) {
    Bounds bounds{quad.points[0], quad.points[0]};
    for (const Vec2& point : quad.points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Bounds Overlap(const Bounds& a, const Bounds& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

float Area(const Bounds& bounds) {
    // Boxes that do not meet overlap in negative sizes. Unclamped, -10 by -5 would count as an
    // area of 50.
    const Vec2 size = glm::max(bounds.size(), Vec2(0, 0));
    return size.x * size.y;
}

/// What of the quad is painted.
Bounds SeenOf(const Quad& quad) { return Overlap(BoundsOf(quad), quad.shown); }

float AreaOf(const Batch& batch) {
    // Pieces that overlap are counted twice, and the batch's own clip is not applied.
    return std::accumulate(batch.quads.begin(), batch.quads.end(), 0.0F,
                           [](float sum, const Quad& quad) { return sum + Area(SeenOf(quad)); });
}

const Bounds screen{{0, 0}, {1000, 600}};
const Bounds middle{{300, 200}, {700, 400}};  // 400 by 200

/// What `middle` hides when opaque: all but the pixels at its edges, which filtering may blend with what is around.
const Bounds hiddenByMiddle{{302, 202}, {698, 398}};

struct Drawn {
    Batch back{{}, screen, {}}, front{{}, screen, {}};
    bool frontIsDrawn = true;

    void Hide() {
        // Back stands before front, as in drawing order. Pointers let the quads be changed in
        // place.
        const std::array<Batch*, 2> batches{&back, &front};
        LeaveOutHidden(batches, [&](const Batch& batch) { return &batch != &front || frontIsDrawn; });
    }
};

TEST(Hiding, AnOpaqueRectangleLeavesOutWhatItCoversWhole) {
    Drawn drawn;
    drawn.back.quads = {Rectangle({{350, 250}, {450, 350}}), Rectangle({{10, 10}, {110, 110}})};
    drawn.front.quads = {Rectangle(middle, true)};
    drawn.Hide();
    ASSERT_EQ(drawn.back.quads.size(), 1U);
    EXPECT_EQ(drawn.back.quads[0].points[0], Vec2(10, 10));
    EXPECT_EQ(drawn.front.quads.size(), 1U);
}

TEST(Hiding, WhatIsPartlyHiddenIsShownInWholePixelsAroundItAndPaintedAsBefore) {
    for (const Quad& back : {Rectangle(screen), Turned({320, 300}, 50)}) {
        Drawn drawn;
        drawn.back.quads = {back};
        drawn.front.quads = {Rectangle(middle, true)};
        drawn.Hide();
        ASSERT_FALSE(drawn.back.quads.empty());
        // For the screen this is 600000 - 396 * 196 = 522384.
        EXPECT_NEAR(AreaOf(drawn.back), Area(BoundsOf(back)) - Area(Overlap(BoundsOf(back), hiddenByMiddle)), 0.5);
        for (const Quad& piece : drawn.back.quads) {
            EXPECT_EQ(piece.points, back.points);
            EXPECT_EQ(piece.texels, back.texels);
            EXPECT_FALSE(SeenOf(piece).Touches({hiddenByMiddle.min + 1.0F, hiddenByMiddle.max - 1.0F}));
            // A side that was not cut stays infinite; a cut one must fall on a whole pixel.
            for (const float side : {piece.shown.min.x, piece.shown.min.y, piece.shown.max.x, piece.shown.max.y})
                EXPECT_TRUE(std::isinf(side) || side == std::round(side)) << side;
        }
    }
}

TEST(Hiding, WhatCannotHideOrBeCutStaysWhole) {
    const std::vector<std::pair<const char*, std::function<void(Drawn&)>>> cases{
        {"see-through", [](Drawn& d) { d.front.quads = {Rectangle(middle, true, 0.99F)}; }},
        {"not said to be opaque", [](Drawn& d) { d.front.quads = {Rectangle(middle)}; }},
        {"turned",
         [](Drawn& d) {
             d.front.quads = {Turned({500, 300}, 150)};
             d.front.quads[0].hides = true;
         }},
        {"drawn after", [](Drawn& d) { d.back.quads.insert(d.back.quads.begin(), Rectangle(middle, true)); }},
        {"its page not in yet",
         [](Drawn& d) {
             d.front.quads = {Rectangle(middle, true)};
             d.frontIsDrawn = false;
         }},
        {"too small to matter",
         [](Drawn& d) {
             d.front.quads = {Rectangle({{300, 200}, {340, 240}}, true)};
         }},
    };
    for (const auto& [name, arrange] : cases) {
        Drawn drawn;
        drawn.back.quads = {Rectangle(screen)};
        drawn.front.quads = {Rectangle({{0, 0}, {10, 10}})};
        arrange(drawn);
        // Counted after `arrange`, since a case may add a quad itself. A hole in the middle of the
        // screen leaves no single rectangle, so a cut would raise the count.
        const size_t before = drawn.back.quads.size();
        drawn.Hide();
        EXPECT_EQ(drawn.back.quads.size(), before) << name;
    }
}

TEST(Hiding, ATurnedQuadCoveredWholeGoes) {
    Drawn drawn;
    drawn.back.quads = {Turned({500, 300}, 50)};
    drawn.front.quads = {Rectangle(middle, true)};
    drawn.Hide();
    EXPECT_TRUE(drawn.back.quads.empty());
}

TEST(Hiding, AClippedRectangleHidesOnlyWithinItsClipAndAwayFromItsEdges) {
    Drawn drawn;
    drawn.back.quads = {Rectangle(screen)};
    drawn.front.quads = {Rectangle(middle, true)};
    drawn.front.clip = {{0, 0}, {500.5F, 600}};
    drawn.Hide();
    // The clip ends at 500.5; two pixels in is 498.5, and the whole pixel below that is 498. So
    // 302 to 498 across and 202 to 398 down are hidden, 196 each way.
    EXPECT_FLOAT_EQ(AreaOf(drawn.back), 1000 * 600 - 196 * 196);
}

}  // namespace
