/*
 * Renders drawings and lays them out on one labelled sheet. Each sequence of frames becomes a
 * strip with a common cell and zoom. The strips are then placed in rows, which gives the sheet's
 * height, and only after that can the backdrop be drawn and the frames blended over it.
 */
#include "bake/art/Preview.h"

#include <cmath>

#include "bake/art/Render.h"

namespace bake {
namespace {

constexpr int sheetWidth = 1600;
constexpr int gap = 10;
constexpr int labelHeight = 20;
// An estimate that reserves room for a label: 10 letters take 80 pixels.
constexpr int letterWidth = 8;
constexpr int samplesAcross = 3;

/// The frames of one sequence side by side, under a label.
struct Strip {
    std::string label;
    Sequence sequence;
    Box cell;           ///< Holds the sprite's box and every frame.
    double zoom = 1;    ///< Pixels per unit.
    PixelRect place{};  ///< On the sheet, with the label.

    int CellWidth() const { return static_cast<int>(std::ceil(cell.width * zoom)); }
};

/// The folder that includes and rigs are named from.
Path ContentFolderOf(const Path& file) {
    // Walks up from the file to the nearest folder named "content": /game/content/art/a.svg gives
    // /game/content. At the root no relative path is left and the loop ends; the fallback is
    // relative to the working directory.
    for (Path folder = std::filesystem::absolute(file); folder.has_relative_path(); folder = folder.parent_path()) {
        if (folder.filename() == "content") return folder;
    }
    return "content";
}

Box Union(const Box& a, const Box& b) {
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// There must be at least one frame, as the row is divided by their count.
Strip MakeStrip(std::string label, Sequence sequence, double scale, int widest) {
    Box cell = sequence.sprite.box;
    for (const Frame& frame : sequence.frames) cell = Union(cell, frame.area);
    const int count = static_cast<int>(sequence.frames.size());
    // The pixel taken off makes up for CellWidth() rounding up. For 10 frames in 1580 pixels a
    // cell gets 157, so a cell 200 units wide is zoomed by 0.785 even if the drawing's scale is
    // 1.1.
    const int widestCell = widest / count - 1;
    Strip strip = {std::move(label), std::move(sequence), cell, std::min(scale, widestCell / cell.width)};
    // Uses the strip's label, because the parameter has been moved from.
    strip.place.width = std::max(count * strip.CellWidth(), letterWidth * static_cast<int>(strip.label.size()));
    strip.place.height = labelHeight + static_cast<int>(std::ceil(cell.height * strip.zoom));
    return strip;
}

/// Sets the strips in rows, and returns the height of them all.
int LayOut(std::vector<Strip>& strips) {
    // (x, y) is the next free place, and `bottom` is where a new row can start, below the tallest
    // strip so far.
    int x = gap, y = gap, bottom = gap;
    for (Strip& strip : strips) {
        // After a strip 900 wide, x is 920; one of 700 would end at 1630 with its gap, so it
        // starts a new row.
        if (x + strip.place.width + gap > sheetWidth) {
            x = gap;
            y = bottom;
        }
        strip.place.x = x;
        strip.place.y = y;
        x += strip.place.width + gap;
        bottom = std::max(bottom, y + strip.place.height + gap);
    }
    return bottom;
}

Image Backdrop(const std::vector<Strip>& strips, int height) {
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" font-family="Comfortaa" font-size="13")"
        R"( font-weight="bold" fill="#fff"><rect width="100%" height="100%" fill="#1f7fb8"/>)",
        sheetWidth, height);
    for (const Strip& strip : strips) {
        const Box& box = strip.sequence.sprite.box;
        svg += fmt::format(R"(<text x="{}" y="{}">{}</text>)", strip.place.x, strip.place.y + labelHeight - 6,
                           strip.label);
        // A faint rectangle shows the sprite's own box in the first cell, offset by as much as the
        // cell reaches beyond it.
        svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" opacity=".08"/>)",
                           strip.place.x + (box.x - strip.cell.x) * strip.zoom,
                           strip.place.y + labelHeight + (box.y - strip.cell.y) * strip.zoom, box.width * strip.zoom,
                           box.height * strip.zoom);
    }
    return Rasterise(svg + "</svg>", sheetWidth, height);
}

/// Blends `image` over `target` of the sheet, averaging several samples for each pixel.
void Blend(Image& sheet, const Image& image, const PixelRect& target) {
    // The alpha sum of a fully opaque pixel: 255 * 9 = 2295.
    constexpr int whole = 255 * samplesAcross * samplesAcross;
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int sample = 0; sample < samplesAcross * samplesAcross; ++sample) {
                // The remainder and the quotient of the sample number are its column and row in
                // the pixel. For x = 10, sample 1, a target 100 wide and an image 200 wide, the
                // column is 31 * 200 / 300 = 20.
                const Pixel from = image.At(
                    (x * samplesAcross + sample % samplesAcross) * image.width / (target.width * samplesAcross),
                    (y * samplesAcross + sample / samplesAcross) * image.height / (target.height * samplesAcross));
                // Weighted by alpha, so that the colour of clear pixels does not bleed into the
                // edges.
                r += from.r * from.a;
                g += from.g * from.a;
                b += from.b * from.a;
                a += from.a;
            }
            Pixel& to = sheet.At(target.x + x, target.y + y);
            const auto over = [&](int sum, uint8_t under) {
                // Colour sums already contain their alpha, so only what lies under is scaled, by
                // the alpha that is lacking. With a = 0 the sheet keeps its colour.
                return static_cast<uint8_t>((sum + under * (whole - a)) / whole);
            };
            to = {over(r, to.r), over(g, to.g), over(b, to.b), to.a};
        }
    }
}

void Draw(Image& sheet, const Strip& strip) {
    const auto pixels = [&](double units) { return static_cast<int>(std::lround(units * strip.zoom)); };
    int left = strip.place.x;
    for (const auto& [image, area] : strip.sequence.frames) {
        // Frames are cropped to different areas. Placing each by its offset from the common cell
        // keeps the motion steady from one frame to the next.
        Blend(sheet, image,
              {left + pixels(area.x - strip.cell.x), strip.place.y + labelHeight + pixels(area.y - strip.cell.y),
               pixels(area.width), pixels(area.height)});
        left += strip.CellWidth();
    }
}

}  // namespace

void WritePreview(const Path& png, const std::vector<Path>& files, bool withClips) {
    constexpr int fullRow = sheetWidth - 2 * gap;
    // With several files a still gets at most half a row, (1580 - 10) / 2 = 785 pixels, so that
    // two fit side by side.
    const int widestStill = files.size() > 1 ? (fullRow - gap) / 2 : fullRow;
    std::vector<Strip> strips;
    for (const Path& file : files) {
        Within(file.string(), [&] {
            const Drawing drawing(ContentFolderOf(file), file);
            for (const Variant& variant : drawing.Variants()) {
                const std::string sheet = file.stem().string() + (variant.name.empty() ? "" : "@" + variant.name);
                // Clips are shown for the plain look only, as the other variants would repeat the
                // same motion.
                for (Sequence& sequence : Render(drawing, variant, withClips && variant.name.empty())) {
                    // Reads like "bird@red" for a variant and "bird#fly" for a clip or a named
                    // sprite.
                    const std::string label = sequence.name.empty() ? sheet : sheet + "#" + sequence.name;
                    const int widest = sequence.frames.size() > 1 ? fullRow : widestStill;
                    strips.push_back(MakeStrip(label, std::move(sequence), drawing.scale(), widest));
                }
            }
        });
    }
    // Sets every strip's place, which both Backdrop() and Draw() rely on.
    const int height = LayOut(strips);
    Image sheet = Backdrop(strips, height);
    for (const Strip& strip : strips) Draw(sheet, strip);
    sheet.SavePng(png);
}

}  // namespace bake
