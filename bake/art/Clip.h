#pragma once

#include <map>
#include <optional>

#include "bake/core/Json.h"

namespace bake {

/// How one part stands in one frame.
struct PartPose {
    float rotate = 0, x = 0, y = 0, scaleX = 1, scaleY = 1, skewX = 0, skewY = 0;
    std::optional<float> opacity;
    std::optional<bool> show;
};

using Pose = std::map<std::string, PartPose>;

/// An animation, sampled into one pose for each frame.
struct Clip {
    std::string name;
    float seconds = 0;
    bool loop = false;
    std::vector<Pose> frames;

    static Clip From(const std::string& name, const Json& fields);
};

}  // namespace bake
