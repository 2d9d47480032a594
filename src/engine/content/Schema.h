#pragma once

#include <type_traits>

#include "engine/content/Fields.h"

/// Fields that content sets, that copies take over and that dumps show. References and resources among them must be
/// set.
#define ENGINE_FIELDS(schema, ...) ENGINE_EACH(ENGINE_REQUIRED_FIELD, schema, __VA_ARGS__)
/// The same, for references and resources that may stay unset.
#define ENGINE_OPTIONAL(schema, ...) ENGINE_EACH(ENGINE_OPTIONAL_FIELD, schema, __VA_ARGS__)
/// Member functions that widgets can be bound to.
#define ENGINE_HANDLERS(schema, ...) ENGINE_EACH(ENGINE_HANDLER, schema, __VA_ARGS__)

#define ENGINE_MEMBER(schema, name) &std::remove_reference_t<decltype(schema)>::Type::name
#define ENGINE_REQUIRED_FIELD(schema, name) schema.template Field<ENGINE_MEMBER(schema, name)>(#name);
#define ENGINE_OPTIONAL_FIELD(schema, name) schema.template Optional<ENGINE_MEMBER(schema, name)>(#name);
#define ENGINE_HANDLER(schema, name) schema.template Handler<ENGINE_MEMBER(schema, name)>(#name);

// Applies a macro to each of up to 80 names; each rescan expands one more.
#define ENGINE_EACH(macro, schema, ...) ENGINE_RESCAN64(ENGINE_NEXT(macro, schema, __VA_ARGS__)) static_assert(true)
#define ENGINE_NEXT(macro, schema, first, ...) \
    macro(schema, first) __VA_OPT__(ENGINE_AGAIN ENGINE_PARENS(macro, schema, __VA_ARGS__))
#define ENGINE_AGAIN() ENGINE_NEXT
#define ENGINE_PARENS ()
#define ENGINE_RESCAN64(...) ENGINE_RESCAN16(ENGINE_RESCAN16(ENGINE_RESCAN16(ENGINE_RESCAN16(__VA_ARGS__))))
#define ENGINE_RESCAN16(...) ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(__VA_ARGS__))))
#define ENGINE_RESCAN4(...) ENGINE_RESCAN(ENGINE_RESCAN(ENGINE_RESCAN(ENGINE_RESCAN(__VA_ARGS__))))
#define ENGINE_RESCAN(...) __VA_ARGS__

namespace engine {

/// Collects the description of a class in its `Describe`.
template <class T>
class Schema {
public:
    using Type = T;

    explicit Schema(Description& description) : description_(description) {}

    /// Takes over the fields and handlers of the base class; call it first.
    template <class Base>
    void Extends() {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
        const Description& base = DescriptionOf<Base>();
        description_ = {base.fields, base.handlers, &base, base.fields.size()};
    }

    template <auto member>
    void Field(std::string_view name) {
        Add<member>(name, true);
    }
    template <auto member>
    void Optional(std::string_view name) {
        Add<member>(name, false);
    }

    /// The handler takes nothing, or one number, bool, enum, string or `Ref<Object>`.
    template <auto method>
    void Handler(std::string_view name) {
        description_.handlers.push_back(Bind<method>(name, method));
    }

private:
    template <auto member>
    void Add(std::string_view name, bool required) {
        using Held = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
        description_.fields.push_back({name, &Address<member>, &codecOf<Held>, required});
    }

    template <auto member>
    static void* Address(void* owner) {
        using Root = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
        return &(static_cast<T*>(static_cast<Root*>(owner))->*member);
    }

    template <auto method, class Result, class Owner>
    static HandlerInfo Bind(std::string_view name, Result (Owner::*)()) {
        return {name, Argument::Kind::None, nullptr,
                [](Component& target, const Argument&) { (static_cast<T&>(target).*method)(); }};
    }

    template <auto method, class Result, class Owner, class Parameter>
    static HandlerInfo Bind(std::string_view name, Result (Owner::*)(Parameter)) {
        using Plain = std::remove_cvref_t<Parameter>;
        HandlerInfo info{name, Argument::Kind::Number, nullptr, [](Component& target, const Argument& argument) {
                             (static_cast<T&>(target).*method)(Unpack<Plain>(argument));
                         }};
        if constexpr (NamedEnum<Plain>) info.names = &TableOf(Plain{});
        if constexpr (std::is_convertible_v<std::string, Plain>) info.takes = Argument::Kind::Text;
        if constexpr (std::is_same_v<Plain, Ref<Object>> || std::is_same_v<Plain, Object>)
            info.takes = Argument::Kind::Object;
        return info;
    }

    template <class Plain>
    static decltype(auto) Unpack(const Argument& argument) {
        if constexpr (std::is_same_v<Plain, Object>) {
            return *argument.object;
        } else if constexpr (std::is_same_v<Plain, Ref<Object>>) {
            return argument.object;
        } else if constexpr (std::is_convertible_v<std::string, Plain>) {
            return (argument.text);
        } else if constexpr (std::is_same_v<Plain, float>) {
            return argument.number;
        } else {
            return static_cast<Plain>(ToInt(argument.number));
        }
    }

    Description& description_;
};

namespace detail {

template <class Owner>
Owner* DescribedClass(void (*)(Schema<Owner>&));

/// Tells whether `T` leaves a callback as `Component` has it, so that the frame need not visit it.
template <class T>
struct CallbackProbe : T {
    using Untouched = void (Component::*)();
    static constexpr bool HasPhysicsStep() {
        return !requires {
            { &CallbackProbe::OnPhysicsStep } -> std::same_as<Untouched>;
        };
    }
    static constexpr bool HasFrame() {
        return !requires {
            { &CallbackProbe::OnFrame } -> std::same_as<Untouched>;
        };
    }
    static constexpr bool HasLateFrame() {
        return !requires {
            { &CallbackProbe::OnLateFrame } -> std::same_as<Untouched>;
        };
    }
};

}  // namespace detail

/// A class with no `Describe` of its own has the fields of the base class whose `Describe` it inherits.
template <class T>
const Description& DescriptionOf() {
    static const Description description = [] {
        using Owner = std::remove_pointer_t<decltype(detail::DescribedClass(&T::Describe))>;
        Description described;
        Schema<T> schema(described);
        if constexpr (std::is_same_v<Owner, T>) {
            if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>)
                schema.template Extends<Component>();
            T::Describe(schema);
        } else {
            schema.template Extends<Owner>();
        }
        return described;
    }();
    return description;
}

template <class T>
const ComponentType& TypeOf() {
    static const ComponentType type = [] {
        ComponentType made{Registry::NameOf(typeid(T)), &DescriptionOf<T>(), nullptr, true, true, true};
        if constexpr (std::is_default_constructible_v<T>) made.create = []() -> Component* { return new T; };
        if constexpr (!std::is_final_v<T>) {
            using Probe = detail::CallbackProbe<T>;
            made.hasPhysicsStep = Probe::HasPhysicsStep();
            made.hasFrame = Probe::HasFrame();
            made.hasLateFrame = Probe::HasLateFrame();
        }
        return made;
    }();
    return type;
}

/// Lets content name the classes: `Tanko::Food` as "Tanko.Food", and the engine's own without a prefix.
template <class... Components>
void Register() {
    (Registry::Add(TypeOf<Components>()), ...);
}

}  // namespace engine
