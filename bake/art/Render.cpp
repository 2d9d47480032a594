/*
 * Turns posed drawings into pixels with librsvg and Cairo. A frame is drawn on a canvas with room
 * around the sprite's box, cropped to its ink, and returned with the area that it covers in SVG
 * units, so that frames of different sizes can be lined up again. Colour grading comes last, on
 * the cropped pixels.
 */
#include "bake/art/Render.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace bake {
namespace {

/// Room around the box for parts that swing out of it, as shares of its longer side. The second is tried if the first
/// is full.
constexpr double usualMargin = 0.4;
constexpr double widestMargin = 1.5;

[[noreturn]] void FailWith(GError* error) {
    // Takes ownership, so the error is freed when the exception leaves, after its message has been
    // formatted.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    Fail("{}", owned->message);
}

/// Cairo's pixels are premultiplied ARGB words.
Pixel Straighten(uint32_t word) {
    const uint32_t alpha = word >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Half of alpha is added to round to the nearest. A red of 64 under alpha 128 gives (64 *
        // 255 + 64) / 128 = 128.
        return static_cast<uint8_t>((((word >> shift) & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Frame RenderFrame(const Drawing& drawing, const Sprite& sprite, const Variant& variant, const Pose& pose,
                  double margin) {
    // The box is a whole number of pixels, so that its edges are sharp.
    const Box& box = sprite.box;
    const int width = std::max(1, static_cast<int>(std::lround(box.width * drawing.scale())));
    const int height = std::max(1, static_cast<int>(std::lround(box.height * drawing.scale())));
    // A box of 100 by 50 pixels with a margin of 0.4 gets 40 on every side, a canvas of 180 by
    // 130.
    const int extra = static_cast<int>(margin * std::max(width, height));
    const auto areaOf = [&](const PixelRect& rect) {
        // Taken from the rounded size and not from the scale, so that the box covers exactly its
        // whole pixels.
        const double unitsX = box.width / width;
        const double unitsY = box.height / height;
        return Box{box.x + (rect.x - extra) * unitsX, box.y + (rect.y - extra) * unitsY, rect.width * unitsX,
                   rect.height * unitsY};
    };

    const PixelRect canvas = {0, 0, width + 2 * extra, height + 2 * extra};
    const Image image = Rasterise(drawing.Posed(sprite, variant, pose, areaOf(canvas)), canvas.width, canvas.height);
    // A sprite with a border keeps its full canvas, as cropping would shift the edges that the
    // border is measured from.
    const PixelRect ink = sprite.border ? canvas : image.InkBounds();
    // InkBounds() adds a clear pixel where it can, so bounds that touch the canvas mean ink at the
    // edge or one pixel from it.
    const bool cutOff =
        ink.x == 0 || ink.y == 0 || ink.x + ink.width == canvas.width || ink.y + ink.height == canvas.height;
    // Only the usual margin leads to a second try, so this recurses once at most. The comparison
    // is exact because the constant is passed on unchanged.
    if (cutOff && margin == usualMargin) return RenderFrame(drawing, sprite, variant, pose, widestMargin);

    Frame frame = {image.Cropped(ink), areaOf(ink)};
    variant.grade.Apply(frame.image);
    return frame;
}

}  // namespace

Image Rasterise(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) FailWith(error);

    // Cairo draws straight into this memory, so it is declared before the surface and outlives it.
    // It starts out zeroed, which is fully clear.
    std::vector<uint32_t> words(static_cast<size_t>(width) * height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(words.data()), CAIRO_FORMAT_ARGB32, width,
                                            height, 4 * width),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) FailWith(error);
    // Cairo may hold back drawing; the words are complete only after a flush.
    cairo_surface_flush(surface.get());

    Image image(width, height);
    std::ranges::transform(words, image.pixels.begin(), Straighten);
    return image;
}

std::vector<Sequence> Render(const Drawing& drawing, const Variant& variant, bool withClips) {
    const std::vector<Clip> clips = drawing.Clips();
    std::vector<Sequence> sequences;
    for (const Sprite& sprite : drawing.sprites()) {
        // Nothing swings out of a drawing without clips, so it needs no margin. The still of one
        // with clips gets the margin even when the clips are not asked for.
        const double margin = clips.empty() || sprite.border ? 0 : usualMargin;
        // The empty pose leaves each part as drawn, apart from what the variant changes.
        sequences.push_back({sprite.name, sprite, 0, false, {RenderFrame(drawing, sprite, variant, {}, margin)}});
        if (!withClips) continue;
        for (const Clip& clip : clips) {
            sequences.push_back({clip.name, sprite, clip.seconds, clip.loop});
            for (const Pose& pose : clip.frames)
                sequences.back().frames.push_back(RenderFrame(drawing, sprite, variant, pose, margin));
        }
    }
    return sequences;
}

}  // namespace bake
