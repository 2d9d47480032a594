/*
 * Keeps canvases matched to the camera's view, delays the showing of a group and holds topmost
 * widgets in front. Canvases enter a shared list when enabled, and FollowCamera runs through that
 * list to fit them.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Schema.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Rect.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>> canvases;

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) { ENGINE_FIELDS(schema, order, sortingLayer, fixedToCamera); }

void Canvas::FollowCamera() {
    // Destroyed canvases leave the list here; using their empty references below would throw.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const auto& canvas : canvases) canvas->Fit();
}

void Canvas::Fit() {
    const auto camera = Camera::main();
    const auto parent = object().parent();
    if (!fixedToCamera || !camera || (parent && parent->GetInParents<Canvas>())) return;
    if (!object().rect()) object().Add<Rect>();
    object().rect()->SetSize({height * Screen::aspect(), height});
    // Makes the canvas's 1080 units span the view: a camera half height of 5 gives 10 / 1080,
    // about 0.0093.
    object().SetLocalScale(2 * camera->halfHeight / height);
    SetPosition(camera->position());
}

void Canvas::OnEnable() {
    if (std::ranges::find(canvases, Ref<Canvas>(this)) == canvases.end()) canvases.emplace_back(this);
    Fit();
}

void Group::Describe(Schema<Group>& schema) { ENGINE_FIELDS(schema, alpha); }

void ShowAfter::Describe(Schema<ShowAfter>& schema) { ENGINE_FIELDS(schema, seconds); }

void ShowAfter::OnEnable() {
    shownFor_ = 0;
    // With no delay OnFrame returns at once and never fades in, so the group must be shown here.
    Fade(seconds > 0 ? 0 : 1);
}

void ShowAfter::OnFrame() {
    if (shownFor_ >= seconds) return;
    shownFor_ += Time::realDelta();
    if (shownFor_ >= seconds) Fade(1);
}

void ShowAfter::Fade(float alpha) {
    if (auto* group = object().Lookup<Group>()) group->alpha = alpha;
}

// Two of them beside each other keep their order, rather than trade places every frame.
void Topmost::ComeForward() {
    const auto parent = object().parent();
    if (!parent) return;
    const int last = parent->childCount() - 1;
    for (int index = object().siblingIndex() + 1; index <= last; ++index) {
        const Object& later = parent->Child(index);
        // One move to the end passes all later siblings, so the search stops at the first that is
        // active and not topmost.
        if (later.activeSelf() && !later.Lookup<Topmost>()) return object().SetSiblingIndex(last);
    }
}

}  // namespace engine
