#pragma once

#include <string>

#include "app/App.h"
#include "playtest/Problems.h"

namespace playtest {

/// Loads every scene, template, level, clip and sound. A warning counts as a problem.
Problems CheckContent(app::Options options);

/// Writes a picture of every scene whose name contains `only`, and of each of its panels; with no such limit,
/// contact sheets of all creatures too.
Problems Tour(const app::Options& options, const std::string& folder, const std::string& only);

/// Touches at random for that many minutes of game time. Throws on an exception, or on a screen with no way out.
/// With `finished` it starts from a save in which everything is open.
void Monkey(const app::Options& options, float minutes, bool finished);

}  // namespace playtest
