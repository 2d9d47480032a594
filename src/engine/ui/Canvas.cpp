#include "engine/ui/Canvas.h"

#include "engine/content/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Rect.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>> canvases;

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) { ENGINE_FIELDS(schema, order, sortingLayer, fixedToCamera); }

void Canvas::FollowCamera() {
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const auto& canvas : canvases) canvas->Fit();
}

void Canvas::Fit() {
    const auto camera = Camera::main();
    const auto parent = object().parent();
    if (!fixedToCamera || !camera || (parent && parent->GetInParents<Canvas>())) return;
    if (!object().rect()) object().Add<Rect>();
    object().rect()->SetSize({height * Screen::aspect(), height});
    object().SetLocalScale(2 * camera->halfHeight / height);
    SetPosition(camera->position());
}

void Canvas::OnEnable() {
    if (std::ranges::find(canvases, Ref<Canvas>(this)) == canvases.end()) canvases.emplace_back(this);
    Fit();
}

void Group::Describe(Schema<Group>& schema) { ENGINE_FIELDS(schema, alpha); }

// Two of them beside each other keep their order, rather than trade places every frame.
void Topmost::ComeForward() {
    const auto parent = object().parent();
    if (!parent) return;
    const int last = parent->childCount() - 1;
    for (int index = object().siblingIndex() + 1; index <= last; ++index) {
        const Object& later = parent->Child(index);
        if (later.activeSelf() && !later.Lookup<Topmost>()) return object().SetSiblingIndex(last);
    }
}

}  // namespace engine
