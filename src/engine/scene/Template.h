#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace engine {

/// Names an object template in content. It can be read and written like an object that is in no scene.
class Template {
public:
    Template() = default;
    /// Throws when there is no such file.
    static Template Load(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return entry_ != nullptr; }
    const std::string& name() const;
    Object& operator*() const;
    Object* operator->() const { return &**this; }
    bool operator==(const Template&) const = default;

private:
    struct Entry;
    friend class Loader;

    Entry* entry_ = nullptr;
};

/// A copy with the original's local pose, last under `parent` or at the top of the scene.
Object& Instantiate(const Object& original, Ref<Object> parent = {});
/// A copy at a world position; it keeps the original's local scale and rotation.
Object& Instantiate(const Object& original, Vec2 position, Ref<Object> parent = {});

inline Object& Instantiate(const Template& original, Ref<Object> parent = {}) { return Instantiate(*original, parent); }
inline Object& Instantiate(const Template& original, Vec2 position, Ref<Object> parent = {}) {
    return Instantiate(*original, position, parent);
}

}  // namespace engine
