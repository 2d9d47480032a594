/*
 * Keeps one entry per kind and colour in a list searched from the front; entries are only
 * appended, so an index stays valid for the life of the tally.
 */
#include "gulpa/stage/FishTally.h"

namespace Gulpa {

int FishTally::total() const {
    int sum = 0;
    for (const Entry& entry : entries_) sum += entry.count;
    return sum;
}

std::optional<int> FishTally::IndexOf(FishName name, int color) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name && entries_[i].color == color) return static_cast<int>(i);
    }
    return std::nullopt;
}

int FishTally::Add(FishName name, int color, int count) {
    if (const auto index = IndexOf(name, color)) return entries_[*index].count += count;
    entries_.push_back({name, color, count});
    return count;
}

}  // namespace Gulpa
