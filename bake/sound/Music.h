#pragma once

#include "bake/core/Job.h"

namespace bake {

/// Bakes the score NAME.abc into a loop.
Job ScoreJob(const Path& content, const std::string& file);

/// Bakes NAME.arrangement.json: another file's score, on other instruments and at another tempo.
Job ArrangementJob(const Path& content, const std::string& file);

}  // namespace bake
