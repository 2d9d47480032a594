/*
 * Handles records without knowing their types: each operation walks a table of fields, works out a
 * field's address in the record and passes it to that field's codec. Component types are also kept
 * here by name, so that content can name them.
 */
#include "engine/content/Description.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/content/Fields.h"

namespace engine {
namespace {

// Made at its first use, so types can be added during static initialisation in whatever order that
// runs. It stores pointers, so an added type must outlive it.
auto& types() {
    static std::map<std::string, const ComponentType*, std::less<>> byName;
    return byName;
}

}  // namespace

Entity* Remap::operator()(Entity* entity) const {
    const auto found = std::ranges::find(pairs_, entity, &decltype(pairs_)::value_type::first);
    return found == pairs_.end() ? entity : found->second;
}

void Description::Read(void* record, const Value& value, Object* owner) const {
    for (const auto& [key, member] : value.Members()) {
        // From the back, so that a class's field hides its base's of the same name.
        const auto field =
            std::find_if(fields.rbegin(), fields.rend(), [&name = key](const FieldInfo& f) { return f.name == name; });
        if (field == fields.rend()) member.Fail("unknown field");
        if (!member.IsNull()) field->codec->read(field->address(record), member, owner);
    }
    // Checked after all members, so their order does not matter. The test is the field's value,
    // not whether the key was there: a null for a required reference still fails if the reference
    // is empty.
    for (const FieldInfo& field : fields) {
        if (field.required && field.codec->isUnset(field.address(record)))
            value.Fail(Quoted(field.name) + " must be set");
    }
}

void Description::Copy(void* record, const void* original, const Remap& remap) const {
    for (const FieldInfo& field : fields)
        field.codec->copy(field.address(record), field.address(const_cast<void*>(original)), remap);
}

// A field whose codec dumps nothing is left out along with its name.
std::string Description::Dump(const void* record) const {
    std::string members;
    for (const FieldInfo& field : fields) {
        const std::string value = field.codec->dump(field.address(const_cast<void*>(record)));
        if (!value.empty()) members += (members.empty() ? "" : ",") + Quoted(field.name) + ":" + value;
    }
    return "{" + members + "}";
}

// The last entry of a name wins, as with fields. The result points into `handlers`, which must not
// change while a binding holds it.
const HandlerInfo* Description::FindHandler(std::string_view name) const {
    const auto found =
        std::find_if(handlers.rbegin(), handlers.rend(), [&](const HandlerInfo& h) { return h.name == name; });
    return found == handlers.rend() ? nullptr : &*found;
}

// "engine::(anonymous namespace)::Menu::Row" becomes "Menu.Row". If demangling fails, the raw name
// is used.
std::string Registry::NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view prefix : {"engine::", "(anonymous namespace)::"}) {
        if (const size_t at = name.find(prefix); at != std::string::npos) name.erase(at, prefix.size());
    }
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::")) name.replace(at, 2, ".");
    return name;
}

void Registry::Add(const ComponentType& type) { types()[type.name] = &type; }

const ComponentType* Registry::Find(std::string_view name) {
    const auto found = types().find(name);
    return found == types().end() ? nullptr : found->second;
}

}  // namespace engine
