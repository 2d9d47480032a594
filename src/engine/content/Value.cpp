/*
 * Gives checked, read-only access to a JSON tree. A `Value` shares ownership of the whole
 * document, points to one node in it and carries the place of that node as text. `Find`, `Items`
 * and `Members` make further values that extend this place, so a `ContentError` thrown deep down
 * tells where the fault lies. Readers such as `Int` and `Text` test the type through `Expect`
 * before they touch the node.
 */
#include "engine/content/Value.h"

#include <algorithm>
#include <limits>

#include "engine/content/Json.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

// The pointer is untyped, so it must have been made from a `JsonTree` node.
const JsonTree& Tree(const void* node) { return *static_cast<const JsonTree*>(node); }

}  // namespace

Value::Value(std::shared_ptr<const void> document, const void* node, std::string where)
    : document_(std::move(document)), node_(node), where_(std::move(where)) {}

bool Value::IsNull() const { return Tree(node_).is_null(); }
bool Value::IsBool() const { return Tree(node_).is_boolean(); }
bool Value::IsNumber() const { return Tree(node_).is_number(); }
bool Value::IsInteger() const { return Tree(node_).is_number_integer(); }
bool Value::IsText() const { return Tree(node_).is_string(); }
bool Value::IsList() const { return Tree(node_).is_array(); }
bool Value::IsTable() const { return Tree(node_).is_object(); }

bool Value::Bool() const {
    Expect(IsBool(), "true or false");
    return Tree(node_).get<bool>();
}

int Value::Int() const {
    // The range is tested as a double, before the narrowing: 2147483647 passes, 2147483648 throws.
    // So does 2.0, which is not stored as an integer.
    Expect(IsInteger() && std::abs(Tree(node_).get<double>()) <= std::numeric_limits<int>::max(), "a whole number");
    return Tree(node_).get<int>();
}

float Value::Float() const {
    // The one text that is taken for a number; whole numbers are accepted below as well.
    if (IsText() && Text() == "endless") return endless;
    Expect(IsNumber() && std::abs(Tree(node_).get<double>()) <= endless, "a number");
    return Tree(node_).get<float>();
}

const std::string& Value::Text() const {
    Expect(IsText(), "a text");
    // The reference points into the document and lasts as long as some value shares it.
    return Tree(node_).get_ref<const std::string&>();
}

std::vector<Value> Value::Items() const {
    Expect(IsList(), "a list");
    std::vector<Value> items;
    for (const JsonTree& item : Tree(node_)) {
        const bool named = item.is_object() && item.contains("name") && item["name"].is_string();
        // An item with a "name" is shown by it, as in "children[Turret]"; a third item without one
        // is "children[2]".
        const std::string label = named ? item["name"].get<std::string>() : std::to_string(items.size());
        items.emplace_back(document_, &item, where_ + "[" + label + "]");
    }
    return items;
}

// An empty list gives no values, but null gives one.
std::vector<Value> Value::OneOrMany() const { return IsList() ? Items() : std::vector{*this}; }

std::vector<std::pair<std::string, Value>> Value::Members() const {
    Expect(IsTable(), "a table");
    std::vector<std::pair<std::string, Value>> members;
    // Members come in the order of the tree, which is also the order in which `Builder` adds
    // components.
    for (const auto& [key, member] : Tree(node_).get_ref<const JsonTree::object_t&>()) {
        members.emplace_back(key, Value(document_, &member, where_ + "/" + key));
    }
    return members;
}

Value Value::operator[](std::string_view key) const {
    const auto member = Find(key);
    if (!member) Fail("\"" + std::string(key) + "\" is missing");
    return *member;
}

std::optional<Value> Value::Find(std::string_view key) const {
    Expect(IsTable(), "a table");
    const auto member = Tree(node_).find(std::string(key));
    // A member that is null still counts as found.
    if (member == Tree(node_).end()) return std::nullopt;
    return Value(document_, &*member, where_ + "/" + std::string(key));
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members()) {
        // Fails at the member, so the message names the stray key.
        if (std::ranges::find(keys, key) == keys.end()) member.Fail("unknown key");
    }
}

void Value::Fail(std::string_view problem) const { throw ContentError(where_ + ": " + std::string(problem)); }

void Value::Expect(bool holds, std::string_view what) const {
    constexpr size_t shownLength = 60;
    // The text is made only on failure, and a large table is cut to its first 60 characters. A
    // text in place of a number reads "Tank.json/mass: expected a number, not "heavy"".
    if (!holds) Fail("expected " + std::string(what) + ", not " + Tree(node_).dump().substr(0, shownLength));
}

}  // namespace engine
