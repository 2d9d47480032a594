#pragma once

#include <functional>

#include "bake/core/Files.h"

namespace bake {

/// One piece of baking, whose files depend on nothing but `inputs`.
struct Job {
    std::string source;  ///< Names the job in errors.
    std::string inputs;  ///< Everything that shapes the result: the format's version, the output's name, the sources.
    std::function<void(const Path& folder)> produce;
};

}  // namespace bake
