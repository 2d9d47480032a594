#pragma once

#include <functional>
#include <string_view>

namespace playtest {

/// How one try at a level went.
struct Attempt {
    bool won = false;
    float seconds = 0;
};

/// Gives the automatic player its tries at a level of a campaign, counted from 1, and prints the level's line.
/// Returns whether it won.
bool PlayLevel(std::string_view name, const std::function<Attempt(int number)>& attempt);

}  // namespace playtest
