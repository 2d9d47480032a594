#pragma once

#include <algorithm>
#include <memory>

#include "engine/core/Enum.h"

// Helpers for bringing loaded records into the ranges that the games rely on. Each says whether the value had to
// change.

template <class T>
bool Limit(T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    const T limited = std::clamp(value, min, max);
    const bool changes = limited != value;
    value = limited;
    return changes;
}

template <class T>
bool AtLeast(T& value, std::type_identity_t<T> min) {
    if (!(value < min)) return false;
    value = min;
    return true;
}

template <class T>
void MakeIfAbsent(std::shared_ptr<T>& record) {
    if (!record) record = std::make_shared<T>();
}

template <engine::NamedEnum E>
bool IsKnown(E kind) {
    return !engine::NameOf(kind).empty();
}
