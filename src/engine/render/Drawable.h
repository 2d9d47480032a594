#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

ENGINE_ENUM(SortingLayer, Background, Scenery, Default, Creatures, Items, Effects, Interface, Overlay);

/// Something that is drawn with its object's pose.
class Drawable : public Component {
public:
    Color color;
    Material material;
    /// Under a canvas these two are ignored: there the order is the hierarchy's.
    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;

    static void Describe(Schema<Drawable>& schema);

    virtual void Draw(DrawList& list, const Pose& pose) const = 0;
};

/// Whether the picture of `front` is drawn over that of `back`, each being the first drawable on the object or on the
/// nearest object above it. Outside a canvas, that is by sorting layer and order; then a drawable that stands under
/// other drawables in the hierarchy goes over those that do not; then the later in the hierarchy goes over the earlier,
/// as within one batch. An object without a picture is under every other.
bool DrawnOver(const Object& front, const Object& back);

}  // namespace engine
