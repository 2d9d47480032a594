/*
 * Walks the scene from its roots and has each drawable paint itself. Collect resets the frame's
 * state and starts the walks; Visit carries a Place down by value, so what an object changes
 * reaches its own subtree but not its siblings. Apply folds canvases, masks, groups and controls
 * into that Place. DrawOne then copies it into members, because Draw is handed only the list and a
 * pose.
 */
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// Layers lie 2^32 apart, so a negative order stays within its layer: the lowest order of one layer
// is still one above the highest of the layer before.
std::int64_t SortingOf(SortingLayer layer, int order) { return (std::int64_t{Index(layer)} << 32) + order; }

// Boxes that do not meet give an empty box, not an inverted one: 0 to 10 and 20 to 30 give 20 to
// 20.
Bounds Intersection(const Bounds& a, const Bounds& b) {
    const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    return {min, {std::max(min.x, std::min(a.max.x, b.max.x)), std::max(min.y, std::min(a.max.y, b.max.y))}};
}

Paint PaintOf(const Material& material, Color inherited) {
    const Color& c = material.color;
    const Vec4& adjust = material.hslaAdjust;
    return {inherited * Color{2 * c.r, 2 * c.g, 2 * c.b, c.a * std::max(0.0F, 1 + adjust.w)},
            {adjust.x - std::floor(adjust.x), adjust.y, adjust.z, 0},
            material.flashColor.WithAlpha(Clamp01(material.flashAmount))};
}

}  // namespace

void DrawList::Collect() {
    // The buckets and the room in their quad lists stay for the next frame; only the quads go.
    for (auto& [key, bucket] : buckets_) bucket.batch.quads.clear();
    screenWidgets_.clear();
    // Clip 0 is the whole screen, where a fresh Place starts.
    clips_ = {{{0, 0}, Screen::size()}};

    const Ref<Camera> camera = Camera::main();
    background_ = camera ? camera->background : Color::Black();
    if (!camera) return;
    const Bounds view = camera->view();
    const Vec2 density = Screen::size() / view.size();
    // With a view from -8 to 8 on a screen 1600 wide, the density is 100 and world x = 0 lands at
    // 800.
    worldToScreen_ = {{density.x, 0}, {0, density.y}, -view.min * density};

    Visit(Scenes::root(), {});
    Visit(Scenes::keptRoot(), {});

    if (reach_ == Reach::Hidden) return;
    place_ = {};
    sorting_ = std::numeric_limits<std::int64_t>::max();
    paint_ = {};
    ownColor_ = {};
    Overlay::Draw(*this);
    Flush();
}

void DrawList::Visit(const Object& object, Place place) {
    place.pose = place.pose * object.localPose();
    if (object.body()) place.pose.origin += object.body()->drawOffset();

    const bool hidden = reach_ == Reach::Hidden;
    // Of an object that has never been active, the components are as its template has them, not yet running.
    const auto counts = [&](const Component& component) {
        return component.running() || (hidden && component.enabled());
    };
    bool draws = false;
    // Every role is applied before anything is drawn, so a mask or group also affects drawables on
    // its own object, in whatever order the components stand.
    for (const auto& component : object.components()) {
        if (!counts(*component)) continue;
        const Role role = RoleOf(*component);
        draws |= role == Role::Drawable;
        Apply(*component, role, place);
    }
    if (place.tint.a <= 0 && !hidden) return;

    if (draws) {
        for (const auto& component : object.components()) {
            if (!counts(*component) || RoleOf(*component) != Role::Drawable) continue;
            // Text takes room in the glyph atlas, which has no pages to read.
            if (hidden && dynamic_cast<const Text*>(component.get())) continue;
            DrawOne(static_cast<const Drawable&>(*component), place);
            ++place.depth;
        }
    }
    for (const auto& child : object.childList()) {
        if (child->active() || hidden) Visit(*child, place);
    }
}

// The last cast that fits wins: a component that is both Drawable and Mask counts as a Mask, and
// Visit does not draw it.
DrawList::Role DrawList::LearnRole(const Component& component) {
    Role role = Role::None;
    if (dynamic_cast<const Drawable*>(&component)) role = Role::Drawable;
    if (dynamic_cast<const Canvas*>(&component)) role = Role::Canvas;
    if (dynamic_cast<const Mask*>(&component)) role = Role::Mask;
    if (dynamic_cast<const Group*>(&component)) role = Role::Group;
    if (dynamic_cast<const Control*>(&component)) role = Role::Control;
    component.type().drawRole = static_cast<signed char>(role);
    return role;
}

void DrawList::Apply(const Component& component, Role role, Place& place) {
    const Rect* rect = component.object().rect();
    if (role == Role::Canvas) {
        const auto& canvas = static_cast<const Canvas&>(component);
        // A canvas within another takes over the sorting, but the outermost one decides whether it
        // is fixed to the camera.
        if (!place.canvas) {
            place.onScreenCanvas = canvas.fixedToCamera;
            worldWidgets_.clear();
        }
        place.canvas = &canvas;
    } else if (role == Role::Mask && rect) {
        // Nested masks can only narrow the clip. Earlier entries stay, as siblings still refer to
        // them by index.
        clips_.push_back(Intersection(clips_[place.clip], (worldToScreen_ * place.pose).Enclose(rect->localBounds())));
        place.clip = static_cast<int>(clips_.size()) - 1;
    } else if (role == Role::Group) {
        place.tint.a *= static_cast<const Group&>(component).alpha;
    } else if (role == Role::Control) {
        place.tint = place.tint * static_cast<const Control&>(component).tint();
    }
}

void DrawList::DrawOne(const Drawable& drawable, const Place& place) {
    paint_ = PaintOf(drawable.material, place.tint);
    ownColor_ = drawable.color;
    if (paint_.tint.a * ownColor_.a <= 0 && reach_ == Reach::Shown) return;
    place_ = place;
    sorting_ = place.canvas ? SortingOf(place.canvas->sortingLayer, place.canvas->order)
                            : SortingOf(drawable.sortingLayer, drawable.order);
    drawable.Draw(*this, place.pose);
    Flush();
}

}  // namespace engine
