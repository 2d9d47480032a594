/*
 * Moves a decorative fish along a sine wave and keeps it from being half covered by the listed
 * widgets. Lanes cuts the fish's horizontal range into free stretches, FindRoom puts it into one
 * where it can be seen, and OnFrame swims it to the stretch's end and turns it round. The lanes
 * are worked out anew each frame, so widgets that open, close or move are taken into account.
 * OnFirstFrame must run first, as it measures the depth and reach that the others use.
 */
#include "tanko/level/menu/MenuFish.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Rect.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {
namespace {

// World units past the screen's edge.
constexpr float turnBeyondEdge = 2;
constexpr float waveHeight = 0.3F;
constexpr float wavesPerUnit = 0.8F;  // Radians.
/// Between a widget in its way and where it turns.
constexpr float roomBesideWidget = 0.15F;

float ScreenEdge() { return engine::Camera::main()->view().max.x; }

}  // namespace

void MenuFish::Describe(Schema<MenuFish>& schema) {
    ENGINE_FIELDS(schema, speed);
    ENGINE_OPTIONAL(schema, clearOf);
}

void MenuFish::OnFirstFrame() {
    // The starting height is the middle of the wave; OnFrame sets the height from it, not from the
    // last position, so no drift builds up.
    depth_ = position().y;
    const engine::Bounds drawn = Get<engine::SpriteRenderer>()->bounds();
    // The larger of the two sides counts, so the reach also holds when the drawing is mirrored
    // about its position.
    reach_ = glm::max(drawn.max - position(), position() - drawn.min);
    FindRoom();
    // A new screen shape moves the edges, which can leave the fish's lane out of sight.
    reshaped_ = engine::Screen::reshaped().Subscribe([this] { FindRoom(); });
}

std::vector<MenuFish::Lane> MenuFish::Lanes() const {
    // Its waves take it this far up and down.
    const float low = depth_ - waveHeight - reach_.y, high = depth_ + waveHeight + reach_.y;
    std::vector<Lane> blocked;
    for (const Ref<Object>& widget : clearOf) {
        if (!widget || !widget->active() || !widget->rect()) continue;
        const engine::Bounds area = widget->rect()->worldBounds();
        // A widget that covers the whole height of the swim hides the fish cleanly and is no
        // obstacle, nor is one wholly above or below it. Only partial cover blocks the way.
        const bool hidesWhole = low >= area.min.y && high <= area.max.y;
        if (hidesWhole || high <= area.min.y || low >= area.max.y) continue;
        const float room = reach_.x + roomBesideWidget;
        blocked.push_back({area.min.x - room, area.max.x + room});
    }
    // The loop below cuts only the last lane, which is right only if the blocks come from left to
    // right.
    std::ranges::sort(blocked, {}, &Lane::from);
    const float edge = ScreenEdge() + turnBeyondEdge;
    std::vector<Lane> lanes{{-edge, edge}};
    for (const Lane& block : blocked) {
        Lane& last = lanes.back();
        // With a range of -10 to 10 and blocks -3 to 2 and 1 to 4, the first cut leaves -10 to -3
        // and 2 to 10. The second shrinks the latter to nothing and adds 4 to 10.
        if (block.to <= last.from) continue;
        if (block.from >= last.to) break;
        const float end = last.to;
        last.to = std::max(block.from, last.from);
        if (block.to < end) lanes.push_back({block.to, end});
    }
    // Overlapping blocks leave lanes of no width, which go here. The list may end up empty.
    std::erase_if(lanes, [](const Lane& lane) { return lane.to <= lane.from; });
    return lanes;
}

void MenuFish::FindRoom() {
    // Where it is seen whole, in each lane.
    const float seen = ScreenEdge() - reach_.x;
    const auto roomIn = [&](const Lane& lane) { return Lane{std::max(lane.from, -seen), std::min(lane.to, seen)}; };
    const auto width = [](const Lane& lane) { return lane.to - lane.from; };
    const float x = position().x;
    const std::vector<Lane> lanes = Lanes();
    const auto holds = [&](const Lane& lane) { return lane.from <= x && x <= lane.to && width(roomIn(lane)) > 0; };
    // A lane that holds the fish will do if part of it is on the screen, even if the fish itself
    // is still beyond the edge.
    if (lanes.empty() || std::ranges::any_of(lanes, holds)) return;
    const Lane widest =
        roomIn(*std::ranges::max_element(lanes, {}, [&](const Lane& lane) { return width(roomIn(lane)); }));
    if (width(widest) <= 0) return;
    // The fish jumps to the nearest point of the widest visible stretch, and not at all if no lane
    // has one.
    SetPosition({std::clamp(x, widest.from, widest.to), position().y});
}

void MenuFish::OnFrame() {
    const float before = position().x;
    float x = before + speed * Time::delta();
    // Beyond the limit the speed is pointed back at the middle, whatever its sign was. With the
    // edge at 10, an x of 12.1 makes it negative.
    if (std::abs(x) > ScreenEdge() + turnBeyondEdge) speed = std::copysign(speed, -x);
    // At the end of its lane it turns round; out of every lane, as a widget came into its way, it swims on.
    for (const Lane& lane : Lanes()) {
        // The lane is the one that held the fish before this step, so a long step can't carry it
        // across a widget into the next lane.
        if (before < lane.from || before > lane.to) continue;
        if (x < lane.from || x > lane.to) {
            speed = std::copysign(speed, x < lane.from ? 1.0F : -1.0F);
            x = std::clamp(x, lane.from, lane.to);
        }
        break;
    }
    // The height depends on x and not on time, so the fish swims the same curve both ways. Adding
    // the depth shifts the wave for fish at different heights.
    SetPosition({x, depth_ + waveHeight * std::sin(x * wavesPerUnit + depth_)});
    GamePlayHelper::Face(object(), speed);
}

}  // namespace Tanko
