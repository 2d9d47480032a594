#pragma once

#include "bake/core/Files.h"
#include "bake/core/Json.h"

namespace bake {

/// Works "extends", "like" and nulls into a drawing's metadata, which leaves plain "clips" and "variants".
Json ResolveRig(const Path& content, const Json& metadata);

}  // namespace bake
