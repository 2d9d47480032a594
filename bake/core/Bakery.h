#pragma once

#include "bake/core/Files.h"

namespace bake {

/// The folders that a bake reads and writes.
struct BakeOptions {
    Path content;
    Path baked;
    Path cache;
    Path font;  ///< Copied to Font.ttf, if given.
};

/// What a bake did, and what it could not do.
struct BakeReport {
    int updated = 0;  ///< Jobs whose files were missing or out of date.
    std::vector<std::string> errors;
};

/// Brings the baked folder up to date with the content. A faulty source is reported and does not hold up the others.
BakeReport BakeAll(const BakeOptions& options);

}  // namespace bake
