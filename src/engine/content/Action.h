#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Description.h"

namespace engine {

template <class T>
struct Field;

/// What a widget does: the handlers that content binds to it, then the listeners that code adds.
class Action {
public:
    void Add(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void ClearListeners() { listeners_.clear(); }

    /// A handler that takes an argument, and was bound without one, gets `value`.
    void operator()(const Argument& value = {}) const;

    /// Whether a handler of that name is bound; "_Buy(2)" asks for that argument too.
    bool Calls(std::string_view handler) const;

private:
    friend struct Field<Action>;

    struct Binding {
        std::string call;  ///< As written, without the target.
        Ref<Component> target;
        const HandlerInfo* handler = nullptr;
        std::optional<Argument> argument;
    };

    static Binding Bind(const Value& value, Object& owner);

    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> listeners_;
};

template <>
struct Field<Action> {
    static void Read(Action& field, const Value& value, Object* owner);
    static void Copy(Action& field, const Action& original, const Remap& remap);
    static std::string Dump(const Action& field);
    static bool IsUnset(const Action&) { return false; }
};

}  // namespace engine
