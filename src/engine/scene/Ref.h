#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Entity;

namespace detail {

struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};

/// Slot 0 is always empty.
extern Slot* slots;

inline Entity* Resolve(Handle handle) {
    const Slot& slot = slots[handle.slot];
    return slot.generation == handle.generation ? slot.entity : nullptr;
}

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace detail

/// Something that a `Ref` can name: an object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    detail::Handle handle() const { return handle_; }

protected:
    Entity();

private:
    detail::Handle handle_;
};

/// A reference that reads as empty once its object is destroyed. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : handle_(target ? target->handle() : detail::Handle{}) {}
    template <class U>
    requires std::is_convertible_v<U*, Entity*> && std::derived_from<U, T> Ref(U& target) : handle_(target.handle()) {}
    template <class U>
    requires(!std::same_as<U, T>) && std::derived_from<U, T> Ref(const Ref<U>& other) : handle_(other.handle()) {}

    explicit operator bool() const { return detail::Resolve(handle_) != nullptr; }
    T* get() const { return static_cast<T*>(detail::Resolve(handle_)); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) detail::ThrowEmptyRef(typeid(T*));
        return target;
    }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    detail::Handle handle() const { return handle_; }

    /// All empty references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return detail::Resolve(handle_) == detail::Resolve(other.handle());
    }
    bool operator==(const Entity* other) const { return detail::Resolve(handle_) == other; }

private:
    detail::Handle handle_;
};

}  // namespace engine
