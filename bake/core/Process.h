#pragma once

#include <string>
#include <vector>

namespace bake {

/// Runs a program, with no shell, and returns all that it printed. Fails unless it succeeds.
std::string Run(const std::vector<std::string>& command);

}  // namespace bake
