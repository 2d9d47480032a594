/*
 * Simulates short-lived sprites and draws them. Starting a system only sets flags; the late frame
 * moves the live particles, removes the expired ones and then emits, so new ones begin at age 0
 * and find the room just freed. Drawing changes no state: it works out size, opacity and sway from
 * each particle's age.
 */
#include "engine/render/Particles.h"

#include "engine/content/Schema.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr float swaysPerSecond = 0.6F;

Pose Turned(float degrees, float scale) {
    const Vec2 axis = (degrees == 0 ? Vec2(1, 0) : Direction(degrees)) * scale;
    return {axis, {-axis.y, axis.x}};
}

}  // namespace

void Particles::Describe(Schema<Particles>& schema) {
    schema.Extends<Drawable>();
    ENGINE_OPTIONAL(schema, sprite, afterImageOf);
    ENGINE_FIELDS(schema, playOnEnable, loop, duration, rate, burst, maxParticles, area, lifetime, speed, angle, size,
                  spin, acceleration, sway, endSize, fadeIn, fadeOut, followObject, realTime, flipX, flipY);
}

void Particles::Play() {
    for (const auto& system : object().GetAllInChildren<Particles>()) system->Begin();
}

void Particles::Stop() {
    for (const auto& system : object().GetAllInChildren<Particles>()) system->emitting_ = false;
}

void Particles::Clear() {
    for (const auto& system : object().GetAllInChildren<Particles>()) system->particles_.clear();
}

bool Particles::isPlaying() const { return emitting_ || !particles_.empty(); }

void Particles::Begin() {
    // A loop that is already running carries on undisturbed, while a system that does not loop
    // starts over, burst included.
    if (emitting_ && loop) return;
    emitting_ = burstDue_ = true;
    elapsed_ = owed_ = 0;
    // The slot makes systems that start in the same frame from equal states roll differently.
    randomState_ += (handle().slot * 7919 + static_cast<std::uint32_t>(Time::frame())) * 2654435761U;
}

void Particles::OnEnable() {
    if (playOnEnable) Begin();
}

void Particles::OnDisable() {
    emitting_ = false;
    particles_.clear();
}

void Particles::OnLateFrame() {
    const float delta = realTime ? Time::realDelta() : Time::delta();
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity += acceleration * (particle.scale * delta);
        particle.shape.origin += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;

    // The burst waits until here so that whoever starts it can still place the object.
    owed_ += rate * delta;
    Emit(ToInt(owed_) + (std::exchange(burstDue_, false) ? burst : 0));
    // Carries only the fraction over: a rate of 10 over 0.25 seconds earns 2.5, and 0.5 stays.
    // Particles refused for want of room are not made up later.
    owed_ -= std::floor(owed_);
    elapsed_ += delta;
    // Checked after emitting, so even a duration of 0 gives its burst.
    emitting_ = loop || elapsed_ < duration;
}

void Particles::Emit(int count) {
    count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    // Particles that follow the object stay in its own space, and `Draw` applies the object's pose
    // to them.
    const Pose emitter = followObject ? Pose{} : object().worldPose();
    // The determinant scales areas, so its root is the mean scale of lengths: 2 by 8 gives 4.
    const float scale = std::sqrt(std::abs(emitter.determinant()));
    for (int i = 0; i < count; ++i) {
        Particle particle{.sprite = sprite, .scale = scale, .lifetime = Roll(lifetime)};
        // An after-image takes its place in the world at birth, which is why `Draw` does not apply
        // the object's pose to it even when `followObject` is set.
        if (afterImageOf) {
            particle.sprite = afterImageOf->sprite;
            particle.shape = afterImageOf->object().worldPose() * afterImageOf->drawingPose();
        } else {
            const float side = Roll(size) * scale;
            const Vec2 start{Roll({-0.5F, 0.5F}), Roll({-0.5F, 0.5F})};
            particle.shape = {{flipX ? -side : side, 0}, {0, flipY ? -side : side}, emitter.Point(start * area)};
            particle.velocity = Direction(Roll(angle)) * scale;
            particle.velocity *= Roll(speed);
            particle.spin = Roll(spin);
            particle.swayPhase = Roll({0, 1});
        }
        particles_.push_back(particle);
    }
}

float Particles::Roll(Vec2 range) {
    randomState_ = randomState_ * 1664525U + 1013904223U;
    const std::uint32_t mixed = (randomState_ ^ (randomState_ >> 16)) * 2246822519U;
    // The top 24 bits fit a float exactly and give a share from 0 to just below 1.
    return Lerp(range.x, range.y, static_cast<float>(mixed >> 8) / (1 << 24));
}

// The lower of the two ramps wins where they overlap. With `fadeIn` 0.2 and `fadeOut` 0.3, opacity
// is 0.5 at shares 0.1 and 0.85.
float Particles::OpacityAt(float shareOfLife) const {
    const float rising = fadeIn > 0 ? shareOfLife / fadeIn : 1;
    const float falling = fadeOut > 0 ? (1 - shareOfLife) / fadeOut : 1;
    return Clamp01(std::min(rising, falling));
}

void Particles::Draw(DrawList& list, const Pose& pose) const {
    const float unit = afterImageOf ? 1 : list.drawingScale();
    for (const Particle& particle : particles_) {
        const float shareOfLife = particle.age / particle.lifetime;
        Pose placed = particle.shape * Turned(particle.rotation, unit * Lerp(1.0F, endSize, shareOfLife));
        if (sway != 0) {
            const float phase = particle.swayPhase + particle.age * swaysPerSecond;
            // Shifts only the drawn copy, so the wobble never builds up in the particle's
            // position.
            placed.origin.x += sway * particle.scale * std::sin(2 * pi * phase);
        }
        if (followObject && !afterImageOf) placed = pose * placed;
        list.AddSprite(particle.sprite, placed, Color::White().WithAlpha(OpacityAt(shareOfLife)));
    }
}

}  // namespace engine
