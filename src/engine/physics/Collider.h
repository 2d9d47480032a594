#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace engine {

struct Shape;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

/// A shape that follows its object's pose and meets the shapes on the layers that the scene's table pairs with its own.
class Collider : public Component {
public:
    Vec2 offset{0, 0};
    /// A body with a collider that is no trigger comes to rest on such a collider without a body.
    bool isTrigger = true;
    /// Asked at every step: the layers whose contacts nothing would come of now. A crowded scene is spared those pairs:
    /// they go unfound and untold, and one that lasts through such a spell does not begin again when it ends.
    std::function<LayerMask()> deafTo;

    static void Describe(Schema<Collider>& schema);

    /// In the world, as it is now, enabled or not.
    Bounds bounds() const;
    /// Whether both are enabled and overlap now, whatever their layers.
    bool IsTouching(const Collider& other) const;
    bool Contains(Vec2 worldPoint) const;
    /// The body on this object or the nearest above it.
    Body* body() const;

    virtual Shape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    int entry_ = -1;
};

/// A rectangle about the offset, which turns and scales with its object.
class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    static void Describe(Schema<BoxCollider>& schema);
    Shape WorldShape() const override;
};

/// A circle about the offset; on a stretched object its radius follows the larger scale.
class CircleCollider : public Collider {
public:
    float radius = 0.5F;

    static void Describe(Schema<CircleCollider>& schema);
    Shape WorldShape() const override;
};

}  // namespace engine
