#pragma once

#include "bake/core/Job.h"

namespace bake {

/// One job for each recipe in a NAME.sounds.json file.
std::vector<Job> EffectJobs(const Path& content, const std::string& file);

}  // namespace bake
