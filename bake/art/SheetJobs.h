#pragma once

#include "bake/core/Job.h"

namespace bake {

/// Asks for a graded twin under `to` of every sheet under `from`.
struct Palette {
    std::string from;
    std::string to;
    std::string definition;  ///< The palette's file, which holds its grade.
};

std::vector<Palette> LoadPalettes(const Path& content);

/// One job for each variant of the drawing in `file`, which also makes that variant's twins.
std::vector<Job> SheetJobs(const Path& content, const std::string& file, const std::vector<Palette>& palettes);

}  // namespace bake
