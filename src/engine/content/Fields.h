/*
 * Decides at compile time how each type of field is read, copied and dumped: concepts pick a
 * specialisation of `Field`, and `codecOf` wraps it in functions on untyped pointers for a
 * `Description` to hold. Specialisations nest, so a list of optional records works through the
 * `Field` of each inner type. The owner is handed down through every level, because references
 * inside are searched from it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Description.h"
#include "engine/content/Value.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
const Description& DescriptionOf();

/// A type that content names by its resource path, such as a sprite, a sound or a template.
template <class T>
concept Resource = requires(const T& resource) {
    { T::Load(std::string_view()) } -> std::same_as<T>;
    // `Field` also tests a resource as a bool to see whether it is set, so the type needs that
    // conversion too, as `Sound` has.
    resource.name();
};

/// A type that reads itself; it does not show in dumps.
template <class T>
concept SelfReading = requires(const Value& value) {
    { T::Read(value) } -> std::same_as<T>;
};

// A type that both reads and describes itself counts as self-reading, since two matching
// specialisations would be ambiguous. Entities are shut out because fields refer to them by `Ref`
// and do not hold them.
template <class T>
concept Record = !SelfReading<T> && !std::is_base_of_v<Entity, T> && requires(Schema<T> & schema) {
    T::Describe(schema);
};

std::string Quoted(std::string_view text);
/// The object that a reference in content means, seen from `owner`.
Object& FindReferenced(const Value& value, std::string_view path, Object* owner);
int ReadEnum(const Value& value, const EnumTable& table);

/// How one type of field is read, copied and dumped. Specialise it to give content a new type.
template <class T>
struct Field;

/// What most field types share: a copy is a plain copy, and a value is never unset.
template <class T>
struct PlainField {
    // A specialisation replaces either function by declaring its own of the same name, as records
    // do with `Copy` and resources with `IsUnset`.
    static void Copy(T& field, const T& original, const Remap&) { field = original; }
    // Marking such a field as required therefore has no effect.
    static bool IsUnset(const T&) { return false; }
};

template <class T>
concept Basic = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec4> || std::same_as<T, Color>;

template <Basic T>
T ReadBasic(const Value& value);
template <Basic T>
std::string DumpBasic(const T& field);

template <Basic T>
struct Field<T> : PlainField<T> {
    static void Read(T& field, const Value& value, Object*) { field = ReadBasic<T>(value); }
    static std::string Dump(const T& field) { return DumpBasic(field); }
};

template <NamedEnum T>
struct Field<T> : PlainField<T> {
    static void Read(T& field, const Value& value, Object*) { field = static_cast<T>(ReadEnum(value, TableOf(field))); }
    static std::string Dump(const T& field) { return Quoted(NameOf(field)); }
};

template <SelfReading T>
struct Field<T> : PlainField<T> {
    static void Read(T& field, const Value& value, Object*) { field = T::Read(value); }
    // An empty dump makes `Description::Dump` leave the field out, and a list writes null for it.
    static std::string Dump(const T&) { return {}; }
};

template <Resource T>
struct Field<T> : PlainField<T> {
    static void Read(T& field, const Value& value, Object*) {
        const std::string& name = value.Text();
        try {
            field = T::Load(name);
        } catch (const ContentError& error) {
            // `Load` knows only the name, so its message is reported again through the value that
            // asked for it.
            value.Fail(error.what());
        }
    }
    static std::string Dump(const T& field) { return field ? Quoted(field.name()) : "null"; }
    static bool IsUnset(const T& field) { return !field; }
};

template <Record T>
struct Field<T> : PlainField<T> {
    static void Read(T& field, const Value& value, Object* owner) { DescriptionOf<T>().Read(&field, value, owner); }
    // Goes field by field, so that references inside the record are remapped. Members that are not
    // described are not touched.
    static void Copy(T& field, const T& original, const Remap& remap) {
        DescriptionOf<T>().Copy(&field, &original, remap);
    }
    static std::string Dump(const T& field) { return DescriptionOf<T>().Dump(&field); }
};

template <class T>
struct Field<Ref<T>> {
    // Turns the object that was found into what the field holds: the object itself or its
    // component of type `T`. The list reader also takes the presence of this function as the sign
    // of a reference type.
    static Ref<T> On(Object& object, const Value& value) {
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else {
            const auto found = object.Get<T>();
            if (!found) value.Fail("\"" + object.path() + "\" lacks the component that this refers to");
            return found;
        }
    }
    static void Read(Ref<T>& field, const Value& value, Object* owner) {
        field = On(FindReferenced(value, value.Text(), owner), value);
    }
    // A reference into the copied tree leads to the matching part of the copy; one that points
    // outside it is kept.
    static void Copy(Ref<T>& field, const Ref<T>& original, const Remap& remap) {
        field = static_cast<T*>(remap(original.get()));
    }
    static std::string Dump(const Ref<T>& field) {
        if (!field) return "null";
        if constexpr (std::same_as<T, Object>) {
            return Quoted(field->path());
        } else {
            // A component is written as the path of its object, which is also how it is read.
            return Quoted(field->object().path());
        }
    }
    static bool IsUnset(const Ref<T>& field) { return !field; }
};

template <class T>
struct Field<std::optional<T>> : PlainField<std::optional<T>> {
    static void Read(std::optional<T>& field, const Value& value, Object* owner) {
        // Reading starts from a fresh value, not from the earlier one. `Description::Read` skips
        // null members, so a null leaves the optional as it was.
        Field<T>::Read(field.emplace(), value, owner);
    }
    static void Copy(std::optional<T>& field, const std::optional<T>& original, const Remap& remap) {
        // The assignment makes the optional hold a value or none, like the original; the second
        // step then remaps references within it.
        field = original;
        if (field) Field<T>::Copy(*field, *original, remap);
    }
    static std::string Dump(const std::optional<T>& field) { return field ? Field<T>::Dump(*field) : "null"; }
};

/// A list may have null for an entry that stays unset. "Row/*" is a list of references to all children of Row.
template <class T>
struct Field<std::vector<T>> : PlainField<std::vector<T>> {
    static void Read(std::vector<T>& field, const Value& value, Object* owner) {
        // A list in content replaces the default entries instead of adding to them.
        field.clear();
        if constexpr (requires { &Field<T>::On; }) {
            if (value.IsText() && value.Text().ends_with("/*")) {
                const std::string_view path(value.Text().data(), value.Text().size() - 2);
                for (const auto& child : FindReferenced(value, path, owner).childList())
                    field.push_back(Field<T>::On(*child, value));
                return;
            }
        }
        for (const Value& entry : value.Items()) {
            // A null still adds an entry, so later ones keep their positions.
            T item{};
            if (!entry.IsNull()) Field<T>::Read(item, entry, owner);
            field.push_back(std::move(item));
        }
    }
    static void Copy(std::vector<T>& field, const std::vector<T>& original, const Remap& remap) {
        field = original;
        // The assignment has already copied basic items in full. Leaving them out also keeps
        // `bool` lists compiling, since their elements are proxies that cannot bind to a `bool&`.
        if constexpr (!Basic<T>) {
            for (size_t i = 0; i < field.size(); ++i) Field<T>::Copy(field[i], original[i], remap);
        }
    }
    static std::string Dump(const std::vector<T>& field) {
        std::string text;
        for (const T& item : field) {
            const std::string entry = Field<T>::Dump(item);
            // The separator depends on `text` being empty only before the first entry, which holds
            // because no entry adds empty text.
            text += (text.empty() ? "" : ",") + (entry.empty() ? "null" : entry);
        }
        return "[" + text + "]";
    }
};

// The lambdas must stand in the order of `Codec`'s members. There is one constant for each type,
// so a `FieldInfo` can point to it.
template <class T>
inline constexpr Codec codecOf{
    [](void* field, const Value& value, Object* owner) { Field<T>::Read(*static_cast<T*>(field), value, owner); },
    [](void* field, const void* original, const Remap& remap) {
        Field<T>::Copy(*static_cast<T*>(field), *static_cast<const T*>(original), remap);
    },
    [](const void* field) { return Field<T>::Dump(*static_cast<const T*>(field)); },
    [](const void* field) { return Field<T>::IsUnset(*static_cast<const T*>(field)); }};

/// Reads a value of any field type from a file that is no scene or template.
template <class T>
T Read(const Value& value) {
    T result{};
    // There is no owner, so a reference or an `Action` in the value fails.
    Field<T>::Read(result, value, nullptr);
    return result;
}

}  // namespace engine
