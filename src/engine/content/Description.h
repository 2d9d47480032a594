#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class Object;
class Value;

/// Leads from the parts of an original to the same parts of its copy.
class Remap {
public:
    void Add(const Entity& original, Entity& copy) { pairs_.emplace_back(&original, &copy); }
    /// What lies outside the original stays itself.
    Entity* operator()(Entity* entity) const;

private:
    std::vector<std::pair<const Entity*, Entity*>> pairs_;
};

/// How fields of one type are read, copied and dumped.
struct Codec {
    /// References are looked for from `owner`, which is null outside scenes and templates.
    void (*read)(void* field, const Value& value, Object* owner);
    void (*copy)(void* field, const void* original, const Remap& remap);
    /// As JSON.
    std::string (*dump)(const void* field);
    bool (*isUnset)(const void* field);
};

/// One described field: its name, where it lies in its owner, and how it is read.
struct FieldInfo {
    std::string_view name;
    void* (*address)(void* owner);
    const Codec* codec;
    bool required;
};

/// What a handler is called with.
struct Argument {
    enum class Kind { None, Number, Text, Object };

    float number = 0;
    std::string text;
    Ref<Object> object;
};

/// A member function that content can bind a widget to, and what it takes.
struct HandlerInfo {
    std::string_view name;
    Argument::Kind takes;
    const EnumTable* names;  ///< Set when the number is an enum's.
    void (*call)(Component& target, const Argument& argument);
};

/// The fields and handlers of a component or of a plain record in content.
struct Description {
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    const Description* base = nullptr;
    size_t firstOwnField = 0;

    void Read(void* record, const Value& value, Object* owner) const;
    void Copy(void* record, const void* original, const Remap& remap) const;
    std::string Dump(const void* record) const;
    const HandlerInfo* FindHandler(std::string_view name) const;
};

/// A class of component: how to make one, and which of the frequent callbacks it has.
struct ComponentType {
    std::string name;
    const Description* description;
    Component* (*create)();  ///< Null for an abstract class.
    bool hasPhysicsStep, hasFrame, hasLateFrame;
    /// What drawing makes of this class, once it has looked; -1 until then.
    mutable signed char drawRole = -1;
};

/// The component classes that content can name.
namespace Registry {

std::string NameOf(const std::type_info& type);
void Add(const ComponentType& type);
const ComponentType* Find(std::string_view name);

}  // namespace Registry
}  // namespace engine
