#pragma once

#include <algorithm>
#include <memory>

#include "engine/core/Enum.h"

// Helpers for bringing loaded records into the ranges that the games rely on.

template <class T>
void Limit(T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    value = std::clamp(value, min, max);
}

template <class T>
void AtLeast(T& value, std::type_identity_t<T> min) {
    value = std::max(value, min);
}

template <class T>
void MakeIfAbsent(std::shared_ptr<T>& record) {
    if (!record) record = std::make_shared<T>();
}

template <engine::NamedEnum E>
bool IsKnown(E kind) {
    return !engine::NameOf(kind).empty();
}
