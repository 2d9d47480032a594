#pragma once

#include "bake/art/Render.h"

namespace bake {

/// Frames packed onto pages, with the index that the game reads.
class Sheet {
public:
    Sheet(const std::vector<Sequence>& sequences, double scale);

    /// Writes NAME.sheet.json and its pages.
    void Save(const Path& folder, const std::string& name, const Grade& grade) const;

private:
    std::vector<Image> pages_;
    Json index_;
};

}  // namespace bake
