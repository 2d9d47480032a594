#include "engine/render/Hiding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace engine {
namespace {

/// Smaller ones would cost more to list and to test against than they save.
constexpr float leastHidingArea = 64 * 64;
/// A quad is cut around what hides part of it only when that part is at least this large: each piece is a draw
/// call of its own.
constexpr float leastCutArea = 64 * 64;
/// How far in from its edges, in pixels, an opaque quad surely shows only its own texels: a texture filtered at its
/// edge, or minified, blends in texels from around it.
constexpr float edge = 2;
constexpr float endless = std::numeric_limits<float>::infinity();

float Area(const Bounds& b) { return std::max(0.0F, b.size().x) * std::max(0.0F, b.size().y); }

Bounds Overlap(const Bounds& a, const Bounds& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool Inside(const Bounds& inner, const Bounds& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

Bounds BoundsOf(const Corners& points) {
    Bounds b{points[0], points[0]};
    for (const Vec2& p : points)
        b = {{std::min(b.min.x, p.x), std::min(b.min.y, p.y)}, {std::max(b.max.x, p.x), std::max(b.max.y, p.y)}};
    return b;
}

/// Whether the quad is a rectangle with upright sides, however its corners are turned.
bool IsUpright(const Corners& p) {
    return (p[0].x == p[1].x && p[2].x == p[3].x && p[0].y == p[3].y && p[1].y == p[2].y) ||
           (p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x);
}

/// What of an opaque quad surely hides what lies under it: whole pixels, a little way in from its edges and from
/// those of its batch's clip, whose pixel edges the scissor rounds.
std::optional<Bounds> HiddenBy(const Quad& quad, const Bounds& clip) {
    if (!quad.hides || quad.paint.tint.a < 1 || !IsUpright(quad.points)) return std::nullopt;
    const Bounds drawn = Overlap(BoundsOf(quad.points), clip);
    const Bounds hidden{{std::ceil(drawn.min.x) + edge, std::ceil(drawn.min.y) + edge},
                        {std::floor(drawn.max.x) - edge, std::floor(drawn.max.y) - edge}};
    if (Area(hidden) < leastHidingArea) return std::nullopt;
    return hidden;
}

/// Appends what stays in sight of the quad under `hiding`; false if that is not the quad whole. A quad partly hidden
/// keeps its points and texels, so that every pixel left in sight is painted as before, and is shown in pieces
/// around what hides it. A piece's sides are whole pixels, or endless where the quad's own edges bound it.
bool KeepVisible(const Quad& quad, std::span<const Bounds> hiding, std::vector<Quad>& kept) {
    const Bounds bounds = Overlap(BoundsOf(quad.points), quad.shown);
    for (size_t index = 0; index < hiding.size(); ++index) {
        const Bounds& hider = hiding[index];
        if (Inside(bounds, hider)) return false;
        if (Area(Overlap(bounds, hider)) < leastCutArea) continue;
        // The lines that cut, where the hider ends within the quad.
        const Bounds cut{
            {hider.min.x > bounds.min.x ? hider.min.x : -endless, hider.min.y > bounds.min.y ? hider.min.y : -endless},
            {hider.max.x < bounds.max.x ? hider.max.x : endless, hider.max.y < bounds.max.y ? hider.max.y : endless}};
        // Below and above what is hidden across the whole width, and beside it in between.
        const std::array parts{
            Bounds{{-endless, -endless}, {endless, cut.min.y}},
            Bounds{{-endless, cut.max.y}, {endless, endless}},
            Bounds{{-endless, cut.min.y}, {cut.min.x, cut.max.y}},
            Bounds{{cut.max.x, cut.min.y}, {endless, cut.max.y}},
        };
        for (const Bounds& part : parts) {
            Quad piece = quad;
            piece.shown = Overlap(quad.shown, part);
            piece.hides = false;
            if (Area(Overlap(bounds, piece.shown)) > 0) KeepVisible(piece, hiding.subspan(index + 1), kept);
        }
        return false;
    }
    kept.push_back(quad);
    return true;
}

}  // namespace

void LeaveOutHidden(std::span<Batch* const> batches, const std::function<bool(const Batch&)>& isDrawn) {
    std::vector<Bounds> hiding;
    std::vector<Quad> kept;
    // From the last quad drawn back, each one hides only what was drawn before it.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        std::vector<Quad>& quads = (*batch)->quads;
        const Bounds& clip = (*batch)->clip;
        const bool hides = isDrawn(**batch);
        const auto hiddenBy = [&](const Quad& quad) { return hides ? HiddenBy(quad, clip) : std::nullopt; };
        size_t end = quads.size();
        // Until something hides, what is drawn stays as it is.
        while (hiding.empty() && end > 0) {
            if (const auto hidden = hiddenBy(quads[--end])) hiding.push_back(*hidden);
        }
        kept.clear();
        bool changed = false;
        for (size_t index = end; index-- > 0;) {
            changed |= !KeepVisible(quads[index], hiding, kept);
            if (const auto hidden = hiddenBy(quads[index])) hiding.push_back(*hidden);
        }
        if (!changed) continue;
        std::ranges::reverse(kept);
        quads.erase(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(end));
        quads.insert(quads.begin(), kept.begin(), kept.end());
    }
}

}  // namespace engine
