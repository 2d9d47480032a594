#pragma once

#include <optional>
#include <vector>

#include "data/gulpa/StageData.h"

namespace Gulpa {

/// Counts of eaten fish by kind and colour, in the order in which they were first listed.
class FishTally {
public:
    struct Entry {
        FishName name;
        int color;
        int count;
    };

    const std::vector<Entry>& entries() const { return entries_; }
    int total() const;
    std::optional<int> IndexOf(FishName name, int color) const;
    /// Lists the fish if it is new, and gives its count afterwards.
    int Add(FishName name, int color, int count);

private:
    std::vector<Entry> entries_;
};

}  // namespace Gulpa
