#pragma once

#include <limits>
#include <vector>

/// A class's tunables in its own fixed order; whole numbers travel as floats. Empty when nothing is stored.
using Parameters = std::vector<float>;

/// Tunables with one row each, as a rule holding a value for every growth or ability level.
using ParameterRows = std::vector<Parameters>;

namespace Tanko {

/// An entry that leaves its tunable as it is.
inline constexpr float keepParameter = -std::numeric_limits<float>::infinity();

}  // namespace Tanko
