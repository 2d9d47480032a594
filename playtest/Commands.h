#pragma once

#include <functional>
#include <string>

#include "app/App.h"
#include "playtest/Problems.h"
#include "playtest/Session.h"

namespace playtest {

/// Loads every scene, template, level, clip and sound. A warning counts as a problem.
Problems CheckContent(app::Options options);

/// What the tour does at each stop: a scene once it has settled, or one of its panels once opened. The name is
/// the scene's, followed by those of the panels that are open, as in "Tanko_MainMenu.OptionPanel".
using TourStop = std::function<void(Session&, const std::string& name)>;

/// Stops at every scene whose name contains `only`, and at each of its panels.
Problems WalkTour(const app::Options& options, const std::string& only, const TourStop& stop);

/// Writes a picture at every stop of the walk; with no limit, contact sheets of all creatures too.
Problems Tour(const app::Options& options, const std::string& folder, const std::string& only);

/// Touches at random for that many minutes of game time. Throws on an exception, or on a screen with no way out.
/// With `finished` it starts from a save in which everything is open.
void Monkey(const app::Options& options, float minutes, bool finished);

}  // namespace playtest
