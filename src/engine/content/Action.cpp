/*
 * Resolves each written call once, at reading, into a component, a handler and perhaps an
 * argument, so that running an action only follows stored pointers. `Field<Action>::Read` passes
 * each value to `Bind`, which finds the receiver and then reads the argument for it. `Copy` has to
 * redirect those pointers to the copy's own parts, and `Dump` gives the calls back without their
 * targets.
 */
#include "engine/content/Action.h"

#include <algorithm>
#include <array>

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

/// What every object can be told, through any of its components.
const std::array<HandlerInfo, 3> objectHandlers{{
    {"Show", Argument::Kind::None, nullptr,
     [](Component& target, const Argument&) { target.object().SetActive(true); }},
    {"Hide", Argument::Kind::None, nullptr,
     [](Component& target, const Argument&) { target.object().SetActive(false); }},
    {"Destroy", Argument::Kind::None, nullptr, [](Component& target, const Argument&) { target.object().Destroy(); }},
}};

// Both pointers are set or both are null, so callers test `handler` alone.
struct Receiver {
    Component* component = nullptr;
    const HandlerInfo* handler = nullptr;
};

Receiver FindOn(const Object& object, std::string_view name) {
    for (const auto& component : object.components()) {
        if (const auto* handler = component->type().description->FindHandler(name)) return {component.get(), handler};
    }
    return {};
}

// Depth first: the object itself, then each child with all that lies below it, so the first match
// in tree order wins.
Receiver FindUnder(const Object& object, std::string_view name) {
    Receiver found = FindOn(object, name);
    for (int i = 0; !found.handler && i < object.childCount(); ++i) found = FindUnder(object.Child(i), name);
    return found;
}

// The first pass looks at the owner and its ancestors alone, the second at everything below each
// of them. A handler on a distant ancestor therefore beats one on the owner's own child.
Receiver FindNearest(Object& owner, std::string_view name) {
    Receiver found;
    for (Ref<Object> above = owner; above && !found.handler; above = above->parent()) found = FindOn(*above, name);
    for (Ref<Object> above = owner; above && !found.handler; above = above->parent()) found = FindUnder(*above, name);
    return found;
}

// Handlers are called through a component, so an object without components has none of these.
// `Bind` asks here last, which lets a component's own "Show" win.
Receiver FindObjectHandler(const Object& object, std::string_view name) {
    const auto* handler = std::ranges::find(objectHandlers, name, &HandlerInfo::name);
    if (handler == objectHandlers.end() || object.components().empty()) return {};
    return {object.components().front().get(), handler};
}

Argument ReadArgument(const Value& value, std::string_view text, const HandlerInfo& handler, Object& owner) {
    if (handler.takes == Argument::Kind::None) value.Fail("this handler takes no argument");
    if (handler.takes == Argument::Kind::Text) return {.text = std::string(text)};
    if (handler.takes == Argument::Kind::Object) return {.object = FindReferenced(value, text, &owner)};
    // A switch can thus drive a numeric handler: "true" becomes 1 and "false" 0. Enum names come
    // next, and plain numbers last.
    if (text == "true" || text == "false") return {text == "true" ? 1.0F : 0.0F};
    if (const auto named = handler.names ? handler.names->ValueOf(text) : std::nullopt)
        return {static_cast<float>(*named)};
    if (const auto number = ParseFloat(text)) return {*number};
    value.Fail("this handler cannot take " + Quoted(text));
}

}  // namespace

// For "Shop/Panel._Buy(2)", `open` is 15, `dot` 10 and `start` 11: the target is "Shop/Panel", the
// name "_Buy", the stored call "_Buy(2)" and the argument "2".
Action::Binding Action::Bind(const Value& value, Object& owner) {
    const std::string_view text = value.Text();
    const size_t open = std::min(text.find('('), text.size());
    // Only the part before the bracket is searched, so that the point in "Set(0.5)" is not taken
    // for the end of a target.
    const size_t dot = text.substr(0, open).rfind('.');
    const size_t start = dot == std::string_view::npos ? 0 : dot + 1;
    const std::string_view name = text.substr(start, open - start);

    Object& addressee = start > 0 ? FindReferenced(value, text.substr(0, dot), &owner) : owner;
    Receiver receiver = start > 0 ? FindOn(addressee, name) : FindNearest(owner, name);
    if (!receiver.handler) receiver = FindObjectHandler(addressee, name);
    if (!receiver.handler) value.Fail("nothing has a handler " + Quoted(name));

    Binding binding{std::string(text.substr(start)), receiver.component, receiver.handler};
    // Empty brackets count as an argument too, so "Show()" fails where "Show" binds.
    if (open < text.size()) {
        if (text.back() != ')') value.Fail("the closing bracket is missing");
        binding.argument =
            ReadArgument(value, Trim(text.substr(open + 1, text.size() - open - 2)), *receiver.handler, owner);
    }
    return binding;
}

void Action::operator()(const Argument& value) const {
    for (const Binding& binding : bindings_) {
        if (!binding.target) continue;
        Lifecycle::Guard(binding.target->object(),
                         [&] { binding.handler->call(*binding.target, binding.argument.value_or(value)); });
    }
    // Runs a copy of the list, because a listener may add or clear listeners; added ones are first
    // called next time.
    for (const auto& listener : std::vector(listeners_)) listener();
}

// "_Buy" matches through the handler's name whatever the argument; "_Buy(2)" must equal the call
// as it was written, spaces included.
bool Action::Calls(std::string_view handler) const {
    return std::ranges::any_of(
        bindings_, [&](const Binding& binding) { return binding.call == handler || binding.handler->name == handler; });
}

void Field<Action>::Read(Action& field, const Value& value, Object* owner) {
    if (!owner) value.Fail("handlers belong in scenes and templates");
    for (const Value& call : value.OneOrMany()) field.bindings_.push_back(Action::Bind(call, *owner));
}

// Listeners are not copied. Object arguments are redirected like targets, or the copy's handlers
// would act on the original's parts.
void Field<Action>::Copy(Action& field, const Action& original, const Remap& remap) {
    field.bindings_ = original.bindings_;
    for (auto& binding : field.bindings_) {
        binding.target = static_cast<Component*>(remap(binding.target.get()));
        if (binding.argument) binding.argument->object = static_cast<Object*>(remap(binding.argument->object.get()));
    }
}

std::string Field<Action>::Dump(const Action& field) {
    std::vector<std::string> calls;
    for (const auto& binding : field.bindings_) calls.push_back(binding.call);
    return Field<decltype(calls)>::Dump(calls);
}

}  // namespace engine
