/*
 * Turns the JSON of an animation into one pose for each frame. The clip gives every frame a time
 * as a share of its length, and each part's tracks are evaluated at that time: numbers glide
 * between keys, while visibility jumps.
 */
#include "bake/art/Clip.h"

#include <cmath>

namespace bake {
namespace {

/// Keys spread evenly over a clip.
struct Track {
    std::vector<float> keys;
    bool loop = false;

    int count() const { return static_cast<int>(keys.size()); }
    // A loop wraps round and other tracks hold their end keys. Adding the count makes -1 valid:
    // with 4 keys it gives key 3. There must be at least one key.
    float Key(int index) const { return keys[loop ? (index + count()) % count() : std::clamp(index, 0, count() - 1)]; }

    /// Level where the motion turns round, so that it never overshoots; otherwise it flows through the key.
    float Slope(int index) const {
        const float in = Key(index) - Key(index - 1);
        const float out = Key(index + 1) - Key(index);
        // The harmonic mean of both differences: 1 and 3 give 1.5. The test also keeps a sum of
        // zero out of the division.
        return in * out > 0 ? 2 * in * out / (in + out) : 0;
    }

    float Eased(float time) const {
        // A loop has one more stretch, from the last key back to the first. With 3 keys, time 0.5
        // is place 1.5 in a loop and 1 otherwise.
        const float place = time * static_cast<float>(loop ? count() : count() - 1);
        const int index = static_cast<int>(place);
        const float t = place - static_cast<float>(index);
        // A cubic Hermite curve. The slope terms vanish at t = 0 and t = 1, so every key is met
        // exactly.
        return std::lerp(Key(index), Key(index + 1), t * t * (3 - 2 * t)) +
               t * (1 - t) * ((1 - t) * Slope(index) - t * Slope(index + 1));
    }

    float Stepped(float time) const {
        constexpr float rounding = 1e-4F;
        // Each key holds for an equal share. The small addition keeps a product just below a whole
        // number from falling back to the previous key. At time 1 the index is the count, which
        // Key() clamps or wraps.
        return Key(static_cast<int>(time * static_cast<float>(count()) + rounding));
    }
};

PartPose PosePart(const Json& tracks, float time, bool loop) {
    ExpectMembers(tracks,
                  {"rotate", "x", "y", "scale", "scaleX", "scaleY", "skewX", "skewY", "opacity", "show", "phase"});
    time += tracks.value("phase", 0.0F);
    // With a phase of 0.5, time 0.75 becomes 0.25 in a loop and stays at 1 otherwise.
    time = loop ? time - std::floor(time) : std::clamp(time, 0.0F, 1.0F);
    const auto track = [&](const char* name) {
        return Within(name, [&] { return Track{OneOrMany<float>(tracks[name]), loop}; });
    };
    const auto value = [&](const char* name, float rest) {
        return tracks.contains(name) ? track(name).Eased(time) : rest;
    };

    PartPose pose = {.rotate = value("rotate", 0),
                     .x = value("x", 0),
                     .y = value("y", 0),
                     .scaleX = value("scale", 1) * value("scaleX", 1),
                     .scaleY = value("scale", 1) * value("scaleY", 1),
                     .skewX = value("skewX", 0),
                     .skewY = value("skewY", 0)};
    // Left unset without a track, so that the drawing's own attribute stands.
    if (tracks.contains("opacity")) pose.opacity = value("opacity", 1);
    if (tracks.contains("show")) pose.show = track("show").Stepped(time) != 0;
    return pose;
}

}  // namespace

Clip Clip::From(const std::string& name, const Json& fields) {
    ExpectMembers(fields, {"frames", "seconds", "loop", "parts"});
    const int count = fields.value("frames", 1);
    Clip clip = {name, fields.value("seconds", 0.0F), fields.value("loop", false)};
    if (count < 1) Fail("frames: must be at least 1");
    if (count > 1 && clip.seconds <= 0) Fail("seconds: must be above 0");

    const Json parts = Section(fields, "parts");
    // A loop leaves out its end, which equals its start: 4 frames fall at 0, 0.25, 0.5 and 0.75,
    // but without a loop at 0, 1/3, 2/3 and 1. The lower limit keeps a single frame from dividing
    // by zero.
    const int steps = std::max(1, clip.loop ? count : count - 1);
    for (int frame = 0; frame < count; ++frame) {
        const float time = static_cast<float>(frame) / static_cast<float>(steps);
        Pose& pose = clip.frames.emplace_back();
        for (const auto& part : parts.items()) {
            pose[part.key()] = Within("parts." + part.key(), [&] { return PosePart(part.value(), time, clip.loop); });
        }
    }
    return clip;
}

}  // namespace bake
