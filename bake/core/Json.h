#pragma once

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "bake/core/Error.h"

namespace bake {

using Json = nlohmann::ordered_json;

inline Json ParseJson(std::string_view text) { return Json::parse(text, nullptr, true, /*ignore_comments=*/true); }

/// Fails unless `value` is an object with no members but the `known` ones.
inline void ExpectMembers(const Json& value, std::initializer_list<std::string_view> known) {
    if (!value.is_object()) Fail("expected an object");
    for (const auto& [name, member] : value.items()) {
        if (std::ranges::find(known, name) == known.end()) Fail("unknown field \"{}\"", name);
    }
}

/// A member that may be left out, as an empty object if it is.
inline Json Section(const Json& value, const char* name) { return value.value(name, Json::object()); }

/// A value that is written either alone or as a list.
template <class T>
std::vector<T> OneOrMany(const Json& value) {
    if (!value.is_array()) return {value.get<T>()};
    if (value.empty()) Fail("the list is empty");
    return value.get<std::vector<T>>();
}

}  // namespace bake
