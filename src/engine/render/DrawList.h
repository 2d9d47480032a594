#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/content/Description.h"
#include "engine/core/Event.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sheet.h"
#include "engine/render/Sprite.h"

namespace engine {

class Canvas;

/// A page of a sheet; without a sheet, the glyph atlas, which also serves for plain colour.
struct TextureId {
    const Sheet* sheet = nullptr;
    int page = 0;

    bool operator==(const TextureId&) const = default;
};

/// What the shader does to a texture's colours.
struct Paint {
    Color tint;
    Vec4 hslAdjust{0, 0, 0, 0};
    Color flash = Color::Clear();  ///< Its alpha is the amount.
};

using Corners = std::array<Vec2, 4>;

/// Bottom left, top left, top right, bottom right.
inline Corners CornersOf(const Bounds& b) { return {b.min, Vec2(b.min.x, b.max.y), b.max, Vec2(b.max.x, b.min.y)}; }

/// Four corners of a texture, painted onto four points of the screen.
struct Quad {
    Corners points;  ///< Screen points.
    Corners texels;  ///< Pixels from the texture's top left.
    Paint paint;
    bool hides = false;  ///< Opaque all over wherever its tint is, so that what is drawn under it is not seen.
    /// Screen points outside which it is not painted, where something opaque covers the rest of it.
    Bounds shown{Vec2(-std::numeric_limits<float>::infinity()), Vec2(std::numeric_limits<float>::infinity())};
};

/// Quads that one draw call can paint.
struct Batch {
    TextureId texture;
    Bounds clip;  ///< Screen points.
    std::vector<Quad> quads;
};

/// What a frame looks like, as batches from back to front. It needs no GL.
///
/// World drawables that sort equally are grouped by texture, a child over its parent. Widgets look as if drawn in
/// hierarchy order, but those that do not overlap share batches too.
class DrawList {
public:
    enum class Reach {
        Shown,
        /// Also what is inactive, see-through or off the screen, but for text: what a scene may show later, as it
        /// would show it, so that its pages can be read before it does.
        Hidden,
    };

    explicit DrawList(Reach reach = Reach::Shown);

    /// Walks the current scene and the kept objects.
    void Build();
    std::span<const Batch* const> batches() const { return batches_; }
    /// Leaves out what an opaque widget drawn later covers, once what it takes to draw each batch is known: a batch
    /// that is not drawn hides nothing. Once a `Build`.
    void LeaveOutHidden(const std::function<bool(const Batch&)>& isDrawn);
    Color background() const { return background_; }

    // The rest is for `Drawable::Draw`. Each `Add` is painted in the drawable's colour and material, times `tint`.

    const Pose& worldToScreen() const { return worldToScreen_; }
    /// Local units to a drawing unit, for what has no rectangle: 1 under a canvas, else 0.01.
    float drawingScale() const { return place_.canvas ? 1 : 1 / Sprite::unitsPerWorldUnit; }

    /// `pose` leads from the sprite's drawing units to the world.
    void AddSprite(Sprite sprite, const Pose& pose, Color tint = {});
    /// The part of a sprite that `source` (in its drawing units) outlines, on four points in the world. `opaque`
    /// says that the part has no pixel to see through.
    void AddPatch(Sprite sprite, const Corners& source, const Corners& world, bool opaque = false);
    void AddPlain(const Corners& world);
    /// Ignores the drawable's own colour, except for its alpha.
    void AddGlyph(const Bounds& texels, const Corners& screen, Color color);

private:
    /// What an object hands down to its children.
    struct Place {
        Pose pose;
        Color tint;
        int clip = 0;
        int depth = 0;  ///< How many drawables stand above it in the hierarchy.
        const Canvas* canvas = nullptr;
        bool onScreenCanvas = false;
    };

    struct Key {
        std::int64_t sorting = 0;
        int depth = 0;
        int clip = 0;
        TextureId texture;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Bucket {
        Key key;
        long rank = 0;  ///< By first use in the scene, so that equals never swap places.
        Batch batch;
    };
    /// The room that a widget took on the screen.
    struct Footprint {
        Bounds bounds;
        Key key;
    };
    enum class Role : char { None, Drawable, Canvas, Mask, Group, Control };

    void Collect();
    void Visit(const Object& object, Place place);
    /// A cast for every component in every frame would cost more than the rest of the walk, so the type keeps it.
    static Role RoleOf(const Component& component) {
        const signed char known = component.type().drawRole;
        return known >= 0 ? static_cast<Role>(known) : LearnRole(component);
    }
    static Role LearnRole(const Component& component);
    void Apply(const Component& component, Role role, Place& place);
    void DrawOne(const Drawable& drawable, const Place& place);
    void Add(TextureId texture, const Corners& screen, const Corners& texels, Color tint, bool opaque = false);
    void Flush();
    int DepthOverEarlierWidgets(Key key);
    const Sheet* TwinOf(const Sheet* sheet);
    void Sort();
    void Forget();

    Reach reach_;
    Subscription sceneLoaded_;
    /// The scene has changed; what is built stays until the next `Build`, for a last picture of the scene before.
    bool isStale_ = false;
    Color background_;
    Pose worldToScreen_;
    std::vector<Bounds> clips_;
    std::vector<Footprint> screenWidgets_, worldWidgets_;

    Place place_;
    std::int64_t sorting_ = 0;
    Paint paint_;
    Color ownColor_;
    /// The current drawable's quads, until it is known which batch they belong to.
    std::vector<Quad> pending_;
    TextureId pendingTexture_;
    Bounds pendingBounds_;

    std::unordered_map<Key, Bucket, KeyHash> buckets_;
    long nextRank_ = 0;
    std::vector<Batch*> batches_;
    std::unordered_map<const Sheet*, const Sheet*> twins_;
};

}  // namespace engine
