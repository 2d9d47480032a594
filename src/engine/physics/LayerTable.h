#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/content/Value.h"
#include "engine/physics/Physics.h"

namespace engine {

inline constexpr int layerCount = 32;

/// A game's names for the layers, and which of them meet.
struct LayerTable {
    std::map<std::string, int> names;
    std::array<LayerMask, layerCount> meets{};

    static LayerTable Load(const std::string& name);
    /// A layer given by number or by name.
    int ReadLayer(const Value& value) const;
};

}  // namespace engine
