/*
 * Parses the source text of an enumerator list into names and numbers and searches them in
 * declared order, so the first of two names with the same number wins. The names are views into
 * that text, which must outlive the table.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const auto item : Split(declaration, ',')) {
        const auto sides = Split(item, '=');
        if (sides.empty()) continue;
        // An explicit number restarts the count: "A, B = 5, C" gives 0, 5 and 6.
        if (sides.size() > 1) next = ParseInt(sides[1]).value();
        entries_.push_back({sides[0], next++});
    }
}

std::string_view EnumTable::NameOf(int value) const {
    for (const auto& entry : entries_) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const auto& entry : entries_) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine
