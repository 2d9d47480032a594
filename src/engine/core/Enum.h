#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares an enum class, at namespace scope, whose values are known by name. Values may be given as plain numbers.
#define ENGINE_ENUM(Name, ...)                                         \
    enum class Name { __VA_ARGS__ };                                   \
    [[maybe_unused]] inline const ::engine::EnumTable& TableOf(Name) { \
        static const ::engine::EnumTable table(#__VA_ARGS__);          \
        return table;                                                  \
    }                                                                  \
    static_assert(true)

namespace engine {

/// The names and numbers of one enum, in declared order.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& entries() const { return entries_; }
    /// Empty for a number that has no name.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = requires(E value) {
    TableOf(value);
};

template <class E>
constexpr int Index(E value) {
    return static_cast<int>(value);
}

template <NamedEnum E>
std::string_view NameOf(E value) {
    return TableOf(value).NameOf(Index(value));
}

template <NamedEnum E>
std::optional<E> Parse(std::string_view name) {
    const auto value = TableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
int CountOf() {
    return static_cast<int>(TableOf(E{}).entries().size());
}

template <NamedEnum E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const auto& entry : TableOf(E{}).entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace engine
