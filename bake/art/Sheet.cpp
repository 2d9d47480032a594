/*
 * Packs the frames of all sequences onto as few large pages as the packer manages, and builds a
 * JSON index that says where each frame went. The constructor gathers the images in sequence
 * order, Pack places them page by page, and the index is then filled by walking the sequences in
 * that same order. Pages are kept ungraded, so one sheet can be saved many times under different
 * names and grades.
 */
#include "bake/art/Sheet.h"

#include <stb_rect_pack.h>

#include <cmath>
#include <span>

#include "engine/render/PageFile.h"

namespace bake {
namespace {

// With the rim on both sides, the longest side a frame may have is 4096 - 2 * 2 = 4092 pixels.
constexpr int largestPage = 4096;
constexpr int rim = 2;  ///< Pixels around each frame, so that filtering never reaches a neighbour.

// The corner of the frame itself, inside its rim: a rectangle packed at 0, 0 gives a placement at
// 2, 2.
struct Placement {
    int page = 0, x = 0, y = 0;
};

/// A width that makes the page about square.
int PageWidth(const std::vector<stbrp_rect>& rects) {
    // Spare width for the gaps that packing leaves. Nine rectangles of 30 by 30 have an area of
    // 8100, so the width is 90 * 1.15, cut to 103, which takes three in a row.
    constexpr double slack = 1.15;
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& rect : rects) {
        area += static_cast<double>(rect.w) * rect.h;
        widest = std::max(widest, rect.w);
    }
    // The clamp needs widest to be no more than largestPage, which Pack has checked before any
    // rectangle gets here.
    return std::clamp(static_cast<int>(std::sqrt(area) * slack), widest, largestPage);
}

/// Packs what fits of `rects`, and returns an empty page that just holds it.
Image PackPage(std::vector<stbrp_rect>& rects) {
    const int limit = PageWidth(rects);
    // One node for each pixel of width lets the packer work without rounding widths up.
    std::vector<stbrp_node> nodes(limit);
    stbrp_context context;
    stbrp_init_target(&context, limit, largestPage, nodes.data(), limit);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    int width = 0, height = 0;
    for (const stbrp_rect& rect : rects) {
        // What did not fit stays flagged as unpacked, and Pack offers it again for the next page.
        if (!rect.was_packed) continue;
        width = std::max(width, rect.x + rect.w);
        height = std::max(height, rect.y + rect.h);
    }
    return {width, height};
}

std::vector<Placement> Pack(const std::vector<const Image*>& images, std::vector<Image>& pages) {
    std::vector<stbrp_rect> waiting;
    for (const Image* image : images) {
        if (std::max(image->width, image->height) + 2 * rim > largestPage) {
            Fail("a frame of {} by {} pixels fits no page; lower data-scale", image->width, image->height);
        }
        waiting.push_back(
            {.id = static_cast<int>(waiting.size()), .w = image->width + 2 * rim, .h = image->height + 2 * rim});
    }
    std::vector<Placement> placements(images.size());
    // Ends because every rectangle fits an empty page by itself, so each round places at least
    // one.
    while (!waiting.empty()) {
        Image page = PackPage(waiting);
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed) continue;
            // The id leads back to the image, as positions in the waiting list shift once packed
            // entries are erased. The page number is the current count, because this page is only
            // added after the loop.
            placements[rect.id] = {static_cast<int>(pages.size()), rect.x + rim, rect.y + rim};
            page.Paste(*images[rect.id], rect.x + rim, rect.y + rim, rim);
        }
        pages.push_back(std::move(page));
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return placements;
}

Json ToJson(const Box& box) {
    // Two decimals keep the index short: 1.234 becomes 1.23.
    const auto rounded = [](double units) { return std::round(units * 100) / 100; };
    return {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)};
}

}  // namespace

Sheet::Sheet(const std::vector<Sequence>& sequences, double scale) {
    std::vector<const Image*> images;
    for (const Sequence& sequence : sequences) {
        for (const Frame& frame : sequence.frames) images.push_back(&frame.image);
    }
    const std::vector<Placement> placements = Pack(images, pages_);

    index_ = {{"scale", scale}, {"pages", pages_.size()}};
    auto placement = placements.begin();
    for (const Sequence& sequence : sequences) {
        Json frames = Json::array();
        for (const Frame& frame : sequence.frames) {
            // Relies on visiting the frames exactly as they were gathered above; another order
            // would give frames each other's places.
            const auto [page, x, y] = *placement++;
            frames.push_back({{"page", page},
                              {"rect", {x, y, frame.image.width, frame.image.height}},
                              {"area", ToJson(frame.area)}});
        }
        index_["sequences"][sequence.name] = {{"box", ToJson(sequence.sprite.box)},
                                              {"border", sequence.sprite.border.value_or(std::array<double, 4>{})},
                                              {"seconds", sequence.seconds},
                                              {"loop", sequence.loop},
                                              {"frames", frames}};
    }
}

void Sheet::Save(const Path& folder, const std::string& name, const Grade& grade) const {
    WriteFile(folder / (name + ".sheet.json"), index_.dump());
    for (size_t number = 0; number < pages_.size(); ++number) {
        // Grading changes the pixels in place, so it works on a copy and leaves the page fit for
        // the next grade.
        Image page = pages_[number];
        grade.Apply(page);
        const Path file = folder / fmt::format("{}.{}.page", name, number);
        static_assert(sizeof(Pixel) == 4);
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(page.pixels.data()), page.pixels.size() * 4);
        if (!engine::PageFile::Write(file.string(), page.width, page.height, bytes))
            Fail("cannot write {}", file.string());
    }
}

}  // namespace bake
