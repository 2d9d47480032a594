#pragma once

#include <string>

namespace engine {

/// A second art set: the sheets under `from` have twins in other colours under `to`. Both are empty for none.
struct Palette {
    std::string from;
    std::string to;

    static Palette Load(const std::string& name);
    /// The current scene's.
    static const Palette& current();
    static void SetCurrent(Palette palette);
};

}  // namespace engine
