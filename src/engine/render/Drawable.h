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

}  // namespace engine
