/*
 * Converts content values to basic types, enums and object references, and basic types back to
 * JSON text. The vector and colour readers serve `ReadBasic`, while `FindReferenced` works on the
 * live object tree and widens its search from the owner outwards. Problems are reported through
 * the value being read.
 */
#include "engine/content/Fields.h"

#include <charconv>

#include "engine/content/Json.h"
#include "engine/core/Strings.h"
#include "engine/scene/Search.h"

namespace engine {
namespace {

template <class Vector>
Vector ReadVector(const Value& value) {
    if (!value.IsList()) return Vector(value.Float());
    const auto items = value.Items();
    if (std::ssize(items) != Vector::length()) value.Fail("expected " + std::to_string(Vector::length()) + " numbers");
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = items[i].Float();
    return vector;
}

// "#ff8000" is completed to "#ff8000ff", which gives red 255/255 = 1, green 128/255 = 0.502, blue
// 0 and alpha 1.
Color ReadHexColor(const Value& value) {
    const std::string digits = value.Text() + (value.Text().size() == 7 ? "ff" : "");
    const char* end = digits.data() + digits.size();
    std::uint32_t bits = 0;
    // `from_chars` stops at the first character that is no hex digit, so reaching `end` proves
    // that all eight are.
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, bits, 16).ptr != end) {
        value.Fail("expected a colour as #rrggbb or #rrggbbaa");
    }
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// The scope may itself be the first name, so "Panel/Title" works from inside Panel. `names` must
// not be empty.
std::vector<Object*> FindUnder(Object& scope, std::span<const std::string_view> names) {
    if (scope.name == names.front()) {
        if (names.size() == 1) return {&scope};
        names = names.subspan(1);
    }
    return FindNearest(scope, names, [](Object& object, auto visit) {
        for (const auto& child : object.childList()) visit(*child, child->name);
    });
}

}  // namespace

// Bytes that are not valid UTF-8 are replaced, where the default would throw.
std::string Quoted(std::string_view text) {
    return JsonTree(text).dump(-1, ' ', false, JsonTree::error_handler_t::replace);
}

// Leading "." and ".." move the starting point; the rest is searched for under it, then under each
// parent in turn. The innermost scope with a match decides, and two matches there are an error.
// With no owner, or after climbing past the root, it fails.
Object& FindReferenced(const Value& value, std::string_view path, Object* owner) {
    const auto segments = Split(path, '/');
    std::span<const std::string_view> names(segments);
    Object* scope = owner;
    for (; scope && !names.empty() && (names.front() == "." || names.front() == ".."); names = names.subspan(1)) {
        if (names.front() == "..") scope = scope->parent().get();
    }
    // A path of dots alone, such as "..", means the object it arrives at.
    if (scope && names.empty() && !segments.empty()) return *scope;
    for (; scope && !names.empty(); scope = scope->parent().get()) {
        const auto found = FindUnder(*scope, names);
        if (found.size() > 1) value.Fail(Quoted(path) + " could be " + found[0]->path() + " or " + found[1]->path());
        if (found.size() == 1) return *found.front();
    }
    value.Fail("there is no object " + Quoted(path));
}

int ReadEnum(const Value& value, const EnumTable& table) {
    if (value.IsInteger() && !table.NameOf(value.Int()).empty()) return value.Int();
    if (const auto number = table.ValueOf(value.Text())) return *number;
    std::string names;
    for (const auto& entry : table.entries()) names += " " + std::string(entry.name);
    value.Fail(Quoted(value.Text()) + " is none of" + names);
}

template <Basic T>
T ReadBasic(const Value& value) {
    if constexpr (std::same_as<T, bool>) {
        return value.Bool();
    } else if constexpr (std::same_as<T, int>) {
        return value.Int();
    } else if constexpr (std::same_as<T, float>) {
        return value.Float();
    } else if constexpr (std::same_as<T, std::string>) {
        // A repeat's counter makes a fine label.
        return value.IsInteger() ? std::to_string(value.Int()) : value.Text();
    } else if constexpr (std::same_as<T, Color>) {
        // Text is read as hex; anything else as four channels, the form in which `DumpBasic`
        // writes colours.
        if (value.IsText()) return ReadHexColor(value);
        const auto channels = ReadVector<Vec4>(value);
        return {channels.x, channels.y, channels.z, channels.w};
    } else {
        return ReadVector<T>(value);
    }
}

template <Basic T>
std::string DumpBasic(const T& field) {
    if constexpr (std::same_as<T, bool>) {
        return field ? "true" : "false";
    } else if constexpr (std::same_as<T, int>) {
        return std::to_string(field);
    } else if constexpr (std::same_as<T, float>) {
        // JSON has no infinity or NaN, so those are written as text.
        return std::isfinite(field) ? ToText(field) : Quoted(ToText(field));
    } else if constexpr (std::same_as<T, std::string>) {
        return Quoted(field);
    } else if constexpr (std::same_as<T, Color>) {
        return DumpBasic(Vec4(field.r, field.g, field.b, field.a));
    } else {
        std::string numbers;
        for (int i = 0; i < T::length(); ++i) numbers += (i > 0 ? "," : "") + DumpBasic(field[i]);
        return "[" + numbers + "]";
    }
}

// The templates are defined in this file alone, so a type added to `Basic` needs a line below, or
// its users will not link.
#define INSTANTIATE(T)                     \
    template T ReadBasic<T>(const Value&); \
    template std::string DumpBasic<T>(const T&)
INSTANTIATE(bool);
INSTANTIATE(int);
INSTANTIATE(float);
INSTANTIATE(std::string);
INSTANTIATE(Vec2);
INSTANTIATE(Vec4);
INSTANTIATE(Color);

}  // namespace engine
