#pragma once

#include "bake/core/Files.h"

namespace bake {

/// Writes a labelled contact sheet of the drawings and their variants at rest and, if asked for, of every frame of
/// their clips.
void WritePreview(const Path& png, const std::vector<Path>& files, bool withClips);

}  // namespace bake
