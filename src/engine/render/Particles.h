#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;

/// Emits short-lived sprites: bubbles, sparks, or after-images of a creature. A range is [least, most].
/// Sizes and speeds follow the object's scale; under a canvas they are in interface units.
class Particles : public Drawable {
public:
    Sprite sprite;
    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;  ///< Seconds of emission, unless it loops.
    float rate = 10;     ///< Particles a second.
    int burst = 0;       ///< Particles at the start.
    int maxParticles = 100;
    Vec2 area{0, 0};  ///< The box that they start in, in local units.
    Vec2 lifetime{1, 1};
    Vec2 speed{0, 0};
    Vec2 angle{0, 360};  ///< Degrees from +x.
    Vec2 size{1, 1};     ///< Times the sprite's own.
    Vec2 spin{0, 0};     ///< Degrees a second.
    Vec2 acceleration{0, 0};
    float sway = 0;     ///< How far they wobble sideways.
    float endSize = 1;  ///< Times the size at birth.
    float fadeIn = 0;   ///< Shares of the lifetime.
    float fadeOut = 0.3F;
    bool followObject = false;  ///< Whether live particles move with the object.
    bool realTime = false;
    bool flipX = false;
    bool flipY = false;
    /// When set, each particle is a still of what this renderer shows at its birth: frame, pose and flip.
    Ref<SpriteRenderer> afterImageOf;

    static void Describe(Schema<Particles>& schema);

    /// Both act on the systems under this object too. After `Stop` the live particles finish.
    void Play();
    void Stop();
    void Clear();
    /// Emitting, or some particle is still alive.
    bool isPlaying() const;

    void Draw(DrawList& list, const Pose& pose) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Particle {
        Sprite sprite;
        Pose shape;  ///< From the sprite to the world, or to the object that it follows; its origin is the position.
        Vec2 velocity{0, 0};
        float scale = 1;  ///< The object's at its birth.
        float rotation = 0;
        float spin = 0;
        float swayPhase = 0;
        float age = 0;
        float lifetime = 0;
    };

    void Begin();
    void Emit(int count);
    float Roll(Vec2 range);
    float OpacityAt(float shareOfLife) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float elapsed_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that the rate has earned.
    /// Its own generator: how a scene is decorated must not change how it plays.
    std::uint32_t randomState_ = 0;
};

}  // namespace engine
