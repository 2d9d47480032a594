/*
 * Draws an image plain, as a whole sprite or in nine parts, mirrored and partly filled if asked.
 * Image::Draw chooses the target rectangle and the pose, and a Painter cuts each piece against the
 * whole target, so that a fill line runs unbroken across the parts. What remains is split into
 * four-cornered patches and taken to world space.
 */
#include "engine/ui/Image.h"

#include <glm/common.hpp>

#include "engine/content/Schema.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Rect.h"

namespace engine {
namespace {

/// A convex outline: a rectangle, and what is left of it after two cuts.
struct Polygon {
    // A cut adds at most one corner to a convex outline, so four corners cut twice come to six at
    // most.
    std::array<Vec2, 8> points;
    int count = 0;

    explicit Polygon(const Bounds& bounds) {
        for (const Vec2& corner : CornersOf(bounds)) points[count++] = corner;
    }

    /// Keeps the side of the line through `origin` that `normal` points to.
    Polygon Cut(Vec2 origin, Vec2 normal) const {
        Polygon kept = *this;
        kept.count = 0;
        for (int i = 0; i < count; ++i) {
            const Vec2 from = points[i], to = points[(i + 1) % count];
            const float a = Dot(from - origin, normal), b = Dot(to - origin, normal);
            if (a >= 0) kept.points[kept.count++] = from;
            // The crossing lies where the signed distance is zero: from 3 to -1, that is 3 / 4 of
            // the way. A corner right on the line makes the product zero, so it is not added
            // twice.
            if (a * b < 0) kept.points[kept.count++] = Lerp(from, to, a / (a - b));
        }
        return kept;
    }
};

Vec2 Remapped(Vec2 point, const Bounds& from, const Bounds& to) {
    return to.min + (point - from.min) / from.size() * to.size();
}

/// Adds the pieces of one image to a draw list, each cut to the filled share of the whole.
class Painter {
public:
    Painter(const Image& image, DrawList& list, const Pose& pose, const Bounds& whole)
        : image_(image), list_(list), pose_(pose), whole_(whole) {}

    /// Shows `source`, in the sprite's drawing units, on `target`; `opaque` if that part has no pixel to see through.
    void Paint(const Bounds& source, const Bounds& target, bool opaque = false) const {
        // Add divides by the target's size, and a sliced image can have parts with no width or
        // height.
        if (target.size().x <= 0 || target.size().y <= 0) return;
        const auto add = [&](const Polygon& polygon) { Add(polygon, source, target, opaque); };
        const Polygon full(target);
        const float amount = Clamp01(image_.fillAmount);
        if (amount == 1) return add(full);
        // A mirrored image still fills from the side that it names.
        const float right = image_.flipX ? -1 : 1;
        const auto keepUpTo = [&](Vec2 way) {
            // For Left at 0.25 on a target from 0 to 100, the line is at 50 + 100 * (0.25 - 0.5) =
            // 25, and what lies left of it is kept.
            add(full.Cut(whole_.center() + way * whole_.size() * (amount - 0.5F), -way));
        };
        switch (image_.fill) {
            case Fill::None: return add(full);
            case Fill::Left: return keepUpTo({right, 0});
            case Fill::Right: return keepUpTo({-right, 0});
            case Fill::Bottom: return keepUpTo({0, 1});
            case Fill::Top: return keepUpTo({0, -1});
            case Fill::Clockwise:
            case Fill::CounterClockwise: break;
        }
        const float turn = image_.fill == Fill::Clockwise ? right : -right;
        const Vec2 center = whole_.center();
        // The angle falls from 180 towards -180 degrees as the fill grows. A clockwise quarter
        // gives 90, which keeps what is above the centre, and so the upper right quarter.
        const Vec2 behindHand = Direction(180 - 360 * amount) * Vec2(turn, 1);
        const Polygon firstHalf = full.Cut(center, {turn, 0});
        // More than half a turn is not convex, so it is drawn as an uncut first half and a cut
        // second one.
        add(amount < 0.5F ? firstHalf.Cut(center, behindHand) : firstHalf);
        if (amount > 0.5F) add(full.Cut(center, {-turn, 0}).Cut(center, behindHand));
    }

private:
    void Add(const Polygon& polygon, const Bounds& source, const Bounds& target, bool opaque) const {
        for (int i = 1; i + 1 < polygon.count; i += 2) {
            // A patch covers two triangles of a fan about corner 0. A triangle left over repeats
            // its last corner: five corners give 0 1 2 3 and 0 3 4 4.
            const std::array fan{0, i, i + 1, std::min(i + 2, polygon.count - 1)};
            Corners sources, world;
            for (size_t corner = 0; corner < fan.size(); ++corner) {
                sources[corner] = Remapped(polygon.points[fan[corner]], target, source);
                world[corner] = pose_.Point(polygon.points[fan[corner]]);
            }
            image_.sprite ? list_.AddPatch(image_.sprite, sources, world, opaque) : list_.AddPlain(world);
        }
    }

    const Image& image_;
    DrawList& list_;
    Pose pose_;
    Bounds whole_;
};

/// The borders shrink, in proportion, when the rectangle is too small for them. A solid sprite is opaque in the
/// middle.
void PaintSliced(const Painter& painter, const Sequence& sequence, const Bounds& target, bool solid) {
    const Vec2 low{sequence.border.x, sequence.border.w}, high{sequence.border.z, sequence.border.y};
    // The floor of 1 avoids dividing by zero on an axis without borders. Borders of 20 and 20 in a
    // width of 30 give 0.75, so each shrinks to 15 and the middle vanishes.
    const Vec2 room = target.size() / glm::max(low + high, Vec2(1, 1));
    const float scale = std::min({1.0F, room.x, room.y});
    const Bounds& box = sequence.box;
    const std::array from{box.min, box.min + low, box.max - high, box.max};
    const std::array to{target.min, target.min + low * scale, target.max - high * scale, target.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Paint({{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}},
                          {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}}, solid && x == 1 && y == 1);
        }
    }
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Drawable>();
    ENGINE_OPTIONAL(schema, sprite);
    ENGINE_FIELDS(schema, stretch, cover, flipX, fill, fillAmount, blocks, solid);
}

void Image::Draw(DrawList& list, const Pose& pose) const {
    if (fill != Fill::None && !(fillAmount > 0)) return;
    const Bounds box = sprite ? sprite.box() : Bounds{};
    const Rect* rect = object().rect();
    Bounds target = rect ? rect->localBounds() : Bounds{box.min * list.drawingScale(), box.max * list.drawingScale()};

    const bool sliced = rect && sprite && sprite.sequence().border != Vec4(0, 0, 0, 0);
    if (sprite && !sliced && !stretch) {
        const Vec2 fit = target.size() / box.size();
        // A 100 by 50 box in a 200 by 200 target has factors 2 and 4: fitted it becomes 200 by
        // 100, covering it becomes 400 by 200.
        const Vec2 half = box.extents() * (cover ? std::max(fit.x, fit.y) : std::min(fit.x, fit.y));
        target = {target.center() - half, target.center() + half};
    }

    // Takes x to twice the centre minus x, so that the mirrored image stays in its place.
    const Pose mirror{{-1, 0}, {0, 1}, {2 * target.center().x, 0}};
    const Painter painter(*this, list, flipX ? pose * mirror : pose, target);
    if (!sprite) {
        painter.Paint(target, target);
    } else if (sliced) {
        PaintSliced(painter, sprite.sequence(), target, solid);
    } else {
        // The frame's area may be just part of the sprite's box, so it goes to the same part of
        // the target.
        const Bounds& area = sprite.sequence().frames[sprite.frame()].area;
        painter.Paint(area, {Remapped(area.min, box, target), Remapped(area.max, box, target)}, solid);
    }
}

}  // namespace engine
