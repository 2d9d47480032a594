#pragma once

#include <functional>
#include <vector>

#include "data/testing/Parameters.h"

namespace engine {
class Object;
}

namespace Tanko {

/// One value that the developer tools can read and change: a field, or a pair of functions.
struct Tunable {
    std::function<float()> get;
    std::function<void(float)> set;

    Tunable(float& field);
    Tunable(int& field);
    Tunable(std::function<float()> getter, std::function<void(float)> setter);
    /// Reads as 0, and acts when it is given a positive value.
    static Tunable Switch(std::function<void()> action);
    /// Reads as 0 and ignores what it is given: an entry of a shared array that a class does not take.
    static Tunable Unused();
};

/// In the order of the class's parameter array.
using Tunables = std::vector<Tunable>;

/// The same scale on both axes.
Tunable ScaleOf(engine::Object& object);

Parameters ReadTunables(const Tunables& tunables);
/// Leaves alone the tunables whose entry is `keepParameter` or missing.
void WriteTunables(const Tunables& tunables, const Parameters& values);

}  // namespace Tanko
