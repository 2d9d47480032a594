/*
 * Lays out children in cells, and slides content about inside a window. Arrange first measures its
 * active children into column widths and row heights, may resize its own rectangle to suit, and
 * then walks the same cells again to place each child. Scroll keeps one distance from the start;
 * dragging, setting a share and the glide of each frame all go through ScrollBy, which clamps that
 * distance and writes the content's position.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <numeric>

#include "engine/content/Schema.h"
#include "engine/scene/Rect.h"

namespace engine {
namespace {

/// Shares of the spare room that go to the left of and above the content.
Vec2 SharesOf(Align align) { return Vec2(Index(align) % 3, Index(align) / 3) * 0.5F; }

Vec2 SizeOf(const Object& object) { return object.rect() ? object.rect()->size() : Vec2(0, 0); }

/// `corner` is the child's top left, measured right and down from that of `within`.
void Place(Object& child, const Bounds& within, Vec2 corner) {
    const Bounds own = child.rect() ? child.rect()->localBounds() : Bounds{};
    // Height grows upward while `corner` counts downward, hence the subtraction from the top edge.
    // Taking off the child's own bounds lets its origin lie anywhere in its rectangle.
    child.SetLocalPosition({within.min.x + corner.x - own.min.x, within.max.y - corner.y - own.max.y});
}

}  // namespace

void Layout::Describe(Schema<Layout>& schema) {
    ENGINE_FIELDS(schema, flow, spacing, padding, align, columns, share, fit, reverse);
}

void Layout::Arrange() {
    Rect* rect = object().rect();
    std::vector<Object*> items;
    for (const auto& child : object().childList()) {
        if (child->activeSelf()) items.push_back(child.get());
    }
    if (!rect || items.empty()) return;
    if (reverse) std::ranges::reverse(items);

    const int along = flow == Flow::Row ? 0 : 1;
    const int count = static_cast<int>(items.size());
    // A grid has no more columns than children, and at least one: 5 columns for 3 children become
    // 3. The early return above keeps `count` at 1 or more, which the clamp needs.
    const int perRow = flow == Flow::Row ? count : flow == Flow::Column ? 1 : std::clamp(columns, 1, count);
    // The row count rounds up: 7 children at 3 a row take (7 + 2) / 3 = 3 rows.
    const Vec2 cells(perRow, (count + perRow - 1) / perRow);
    const Vec2 inset{padding.x, padding.y};
    const Vec2 margins = inset + Vec2(padding.z, padding.w);
    const Vec2 gaps = spacing * (cells - 1.0F);

    // Every column is as wide as its widest child, and every row as high as its highest.
    std::vector<float> widths(perRow), heights(static_cast<size_t>(cells.y));
    for (int i = 0; i < count; ++i) {
        Vec2 size = SizeOf(*items[i]);
        if (share && items[i]->rect()) {
            const int axis = flow == Flow::Column ? 1 : 0;
            // Three children in a row 320 wide, with a spacing of 10 and no padding, get (320 -
            // 20) / 3 = 100 each.
            size[axis] = (rect->size()[axis] - margins[axis] - gaps[axis]) / cells[axis];
            items[i]->rect()->SetSize(size);
        }
        widths[i % perRow] = std::max(widths[i % perRow], size.x);
        heights[i / perRow] = std::max(heights[i / perRow], size.y);
    }
    const Vec2 needed = gaps + margins +
                        Vec2(std::accumulate(widths.begin(), widths.end(), 0.0F),
                             std::accumulate(heights.begin(), heights.end(), 0.0F));
    // This must come before `start` is worked out, which reads the new size and then finds no
    // spare room along this axis.
    if (fit) {
        Vec2 size = rect->size();
        size[along] = needed[along];
        rect->SetSize(size);
    }

    const Vec2 start = inset + (rect->size() - needed) * SharesOf(align);
    Vec2 cell = start;
    for (int i = 0; i < count; ++i) {
        const Vec2 room{widths[i % perRow], heights[i / perRow]};
        Place(*items[i], rect->localBounds(), cell + (room - SizeOf(*items[i])) * SharesOf(align));
        // After a row's last cell the next one starts at the left again, below the height of the
        // row just filled.
        cell = (i + 1) % perRow == 0 ? Vec2(start.x, cell.y + room.y + spacing.y) : cell + Vec2(room.x + spacing.x, 0);
    }
}

void Scroll::Describe(Schema<Scroll>& schema) { ENGINE_FIELDS(schema, content, horizontal); }

float Scroll::range() const {
    const Vec2 spare = content->size() - SizeOf(object());
    // Content smaller than the window has nowhere to go, so the range is 0 rather than negative.
    return std::max(0.0F, horizontal ? spare.x : spare.y);
}

float Scroll::share() const { return range() > 0 ? scrolled_ / range() : 0; }

void Scroll::SetShare(float share) {
    // A glide left running would carry the content away from the share on the next frame.
    glide_ = 0;
    ScrollBy(share * range() - scrolled_);
}

void Scroll::ScrollBy(float distance) {
    scrolled_ = Clamp(scrolled_ + distance, 0, range());
    const Bounds window = object().rect() ? object().rect()->localBounds() : Bounds{};
    Vec2 place = content->object().localPosition();
    if (horizontal) {
        place.x = window.min.x - content->localBounds().min.x - scrolled_;
    } else {
        place.y = window.max.y - content->localBounds().max.y + scrolled_;
    }
    content->object().SetLocalPosition(place);
}

void Scroll::OnPointerDown(const Pointer&) {
    held_ = true;
    glide_ = 0;
}

void Scroll::OnPointerDrag(const Pointer& pointer) {
    const Pose pose = object().worldPose();
    const Pointer before{.position = pointer.position - pointer.delta};
    // Both points are taken into local space, so the distance is in the object's own units
    // whatever its scale.
    const Vec2 moved = pose.InversePoint(pointer.worldPosition()) - pose.InversePoint(before.worldPosition());
    const float distance = horizontal ? -moved.x : moved.y;
    constexpr float fastestGlide = 60;  // Interface units a frame.
    glide_ = Clamp(distance, -fastestGlide, fastestGlide);
    ScrollBy(distance);
}

void Scroll::OnLateFrame() {
    constexpr float keptWhileHeld = 0.6F, keptWhileFree = 0.92F;
    constexpr float slowestGlide = 0.1F;  // Interface units a frame.
    // A finger that rests before lifting leaves little glide: 60 falls below 5 after five held
    // frames. Once free, a glide of 10 lasts until the 56th frame.
    glide_ *= held_ ? keptWhileHeld : keptWhileFree;
    if (std::abs(glide_) < slowestGlide) glide_ = 0;
    // Even a distance of 0 is worth sending: it clamps and places the content anew if a size has
    // changed.
    ScrollBy(held_ ? 0 : glide_);
}

}  // namespace engine
