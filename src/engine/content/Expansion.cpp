// Works the conveniences of scene and template files (bases, parameters, repeats, overrides) into plain object trees.

#include <cctype>
#include <map>
#include <mutex>

#include "engine/content/Description.h"
#include "engine/content/Json.h"
#include "engine/content/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Search.h"

namespace engine {
namespace {

// Counts files open within one another. A file that extends itself would otherwise recurse without
// end.
constexpr int deepestNesting = 32;

// Guards both maps below. `Expander` runs with it held, so nothing it calls may enter
// `ExpandObjectFile` again: the mutex is not recursive.
std::mutex mutex;
/// By the file's name and what it was given.
std::map<std::string, std::shared_ptr<const JsonTree>> expandedFiles;
/// Files as they were parsed, so that each is parsed once however many ways it is given parameters.
std::map<std::string, JsonTree, std::less<>> parsedFiles;

// The reference stays good while other files are added, since map entries do not move. A parse
// that throws leaves no entry, because the right side is evaluated first.
const JsonTree& Parsed(const std::string& file) {
    if (const auto known = parsedFiles.find(file); known != parsedFiles.end()) return known->second;
    return parsedFiles[file] = ParseJsonFile(Resources::ContentPath(file), file);
}

[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw ContentError(where + ": " + problem);
}

std::string NameOf(const JsonTree& object) { return object.value("name", ""); }

// With n = 3, "{n}" becomes the number 3, while "Row {n}" becomes the text "Row 3". A mark without
// a value stays as it is.
JsonTree SubstituteText(std::string text, const JsonTree& values) {
    if (text.find('{') == std::string::npos) return text;
    for (const auto& [key, value] : values.items()) {
        const std::string mark = "{" + key + "}";
        if (text == mark) return value;
        const std::string shown = value.is_string() ? value.get<std::string>() : value.dump();
        // The search goes on behind the inserted text, so a value that contains its own mark does
        // not loop forever.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + shown.size())) {
            text.replace(at, mark.size(), shown);
        }
    }
    return text;
}

// Builds a new tree and leaves `node` alone, so one template can serve many sets of values.
JsonTree Substitute(const JsonTree& node, const JsonTree& values) {
    if (node.is_string()) return SubstituteText(node.get<std::string>(), values);
    if (!node.is_structured()) return node;
    JsonTree result(node.type());
    if (node.is_array()) {
        for (const JsonTree& item : node) result.push_back(Substitute(item, values));
        return result;
    }
    // An inner repeat has counters of its own.
    JsonTree outerOnly;
    // Without this, the outer pass would fill in the inner "{i}" before the inner repeat had run,
    // and all its copies would get the same number. "repeat" itself still sees the outer counters,
    // so a row can set the length of its inner list.
    if (node.contains("repeat")) {
        outerOnly = values;
        for (const char* counter : {"i", "n", "item"}) outerOnly.erase(counter);
    }
    for (const auto& [key, member] : node.items()) {
        const JsonTree& visible = outerOnly.is_null() || key == "repeat" ? values : outerOnly;
        // A key has to stay text: one that is wholly a mark for a number makes `get` throw.
        result[SubstituteText(key, visible).get<std::string>()] = Substitute(member, visible);
    }
    return result;
}

// "repeat": 3 gives three copies with i = 0, 1, 2 and n = 1, 2, 3. A list gives one copy for each
// row: a table's members become values, and anything else becomes "item". Zero or an empty list
// gives no copies.
void AppendRepeats(JsonTree child, std::vector<JsonTree>& copies) {
    if (!child.contains("repeat")) return copies.push_back(std::move(child));
    const JsonTree rows = child["repeat"];
    child.erase("repeat");
    const int count = rows.is_array() ? static_cast<int>(rows.size()) : rows.get<int>();
    for (int i = 0; i < count; ++i) {
        JsonTree values = JsonTree::object();
        if (rows.is_array()) values = rows[i].is_object() ? rows[i] : JsonTree{{"item", rows[i]}};
        // `emplace` keeps what is there, so a row may bring its own "i" or "n".
        values.emplace("i", i);
        values.emplace("n", i + 1);
        copies.push_back(Substitute(child, values));
    }
}

// Starts at the base, so a class does not derive from itself. A null `base`, as for a key that is
// no component, gives false.
bool Derives(const ComponentType& type, const ComponentType* base) {
    for (const Description* above = type.description->base; base && above; above = above->base) {
        if (above == base->description) return true;
    }
    return false;
}

/// The field that a bare value sets: the class's first own one, or that of its base.
std::string FirstField(const Description& description) {
    // The two are equal when the class adds no fields of its own.
    if (description.firstOwnField == description.fields.size()) return FirstField(*description.base);
    return std::string(description.fields[description.firstOwnField].name);
}

/// Expands one file; `where` in its functions is the place that errors name.
class Expander {
public:
    // The key includes the given parameters, since the same file expands differently with others.
    // Callers share the result, which is why it is const.
    std::shared_ptr<const JsonTree> File(const std::string& name, const JsonTree& given) {
        const std::string key = name + given.dump();
        if (const auto known = expandedFiles.find(key); known != expandedFiles.end()) return known->second;
        const std::string file = name + ".json";
        // An error leaves the count raised, but it also ends the whole expansion, and the next one
        // starts with a new `Expander`.
        if (++depth_ > deepestNesting) Fail(file, "contains or extends itself");
        // A copy, because parameters are worked into it and the parsed tree must stay as it was
        // for other uses.
        JsonTree object = Parsed(file);
        if (!object.is_object()) Fail(file, "expected a table");
        try {
            object = WithParameters(std::move(object), given, file);
            // "ui/Button" is named "Button" unless the file gives a name. Without a slash, `rfind`
            // gives npos, and adding 1 wraps to 0, which takes the whole name.
            object.emplace("name", name.substr(name.rfind('/') + 1));
        } catch (const JsonTree::exception& error) {
            Fail(file, error.what());
        }
        const auto expanded = std::make_shared<const JsonTree>(Expand(object, file));
        --depth_;
        return expandedFiles[key] = expanded;
    }

private:
    JsonTree Expand(const JsonTree& object, const std::string& where) {
        JsonTree result = JsonTree::object();
        if (object.contains("extends")) {
            if (!object["extends"].is_string()) Fail(where, "\"extends\" takes the name of one file");
            try {
                result = *File(object["extends"].get<std::string>(), object.value("with", JsonTree::object()));
            } catch (const ContentError& error) {
                // Puts the place of the "extends" before the base's own error, so the message
                // shows the chain of files.
                Fail(where, error.what());
            }
            // Being abstract is not inherited. It is erased before the merge so that the object's
            // own "abstract" survives.
            result.erase("abstract");
        }
        Merge(result, object, where);
        return result;
    }

    // Lays `changes` over what `object` has so far. A capital first letter marks a component, with
    // "Scene" as the exception; other keys are merged as plain data.
    void Merge(JsonTree& object, const JsonTree& changes, const std::string& where) {
        if (!changes.is_object()) Fail(where, "expected a table");
        if (changes.contains("with") && !changes.contains("extends"))
            Fail(where, "\"with\" needs \"extends\" beside it");
        try {
            for (const auto& [key, value] : changes.items()) {
                if (key == "extends" || key == "with" || key == "set" || key == "before") continue;
                if (key == "children") {
                    MergeChildren(object, value, where);
                } else if (std::isupper(static_cast<unsigned char>(key[0])) && key != "Scene") {
                    MergeComponent(object, key, value, where);
                } else {
                    MergeTables(object, JsonTree::object({{key, value}}));
                }
            }
            // Comes last, so that "set" can reach children which this same table adds.
            if (changes.contains("set")) MergeDescendants(object, changes["set"], where);
        } catch (const JsonTree::exception& error) {
            Fail(where, error.what());
        }
    }

    static void MergeComponent(JsonTree& object, const std::string& key, const JsonTree& value,
                               const std::string& where) {
        // The part after "#" only tells keys apart: "Image#2" is looked up as "Image".
        const ComponentType* type = Registry::Find(key.substr(0, key.find('#')));
        if (!type) Fail(where, "unknown component \"" + key + "\"");
        // Null takes an inherited component away.
        if (value.is_null()) {
            object.erase(key);
            return;
        }
        if (!object.contains(key)) TakePlaceOfBase(object, key, *type);
        MergeTables(object[key],
                    value.is_object() ? value : JsonTree::object({{FirstField(*type->description), value}}));
    }

    // When a file adds a class derived from a component the object already has, that component is
    // renamed instead of joined by a second one, and keeps its fields.
    static void TakePlaceOfBase(JsonTree& object, const std::string& key, const ComponentType& type) {
        for (const auto& [other, fields] : object.items()) {
            if (!Derives(type, Registry::Find(other))) continue;
            JsonTree renamed;
            for (const auto& [name, member] : object.items()) renamed[name == other ? key : name] = member;
            object = std::move(renamed);
            // The loop was walking the tree that has just been replaced, so it must not go on.
            return;
        }
    }

    void MergeChildren(JsonTree& object, const JsonTree& entries, const std::string& where) {
        if (!entries.is_array()) Fail(where, "\"children\" takes a list");
        std::vector<JsonTree> changes;
        // Repeats are worked out first, so that each copy is matched by its own finished name.
        for (const JsonTree& entry : entries) AppendRepeats(entry, changes);

        JsonTree& children = object.emplace("children", JsonTree::array()).first.value();
        // Searches afresh at every call, since inserting and erasing invalidate iterators into the
        // list.
        const auto named = [&](const std::string& name) {
            return std::find_if(children.begin(), children.end(),
                                [&](const JsonTree& child) { return NameOf(child) == name; });
        };
        std::vector<std::string> inherited;
        for (const JsonTree& child : children) inherited.push_back(NameOf(child));

        for (const JsonTree& change : changes) {
            const std::string name = NameOf(change);
            const std::string place = where + "/" + name;
            // Only children that were there at the start can be overridden, and each name once. A
            // second entry of the same name is added as a new child, as is one without a name.
            const bool overrides = !name.empty() && std::erase(inherited, name) > 0;
            if (change.value("remove", false)) {
                if (!overrides) Fail(place, "there is no such child to remove");
                children.erase(named(name));
            } else if (overrides) {
                Override(*named(name), change, place);
            } else {
                // The sibling may be one that an earlier entry of this list has added.
                const auto before =
                    change.contains("before") ? named(change["before"].get<std::string>()) : children.end();
                if (change.contains("before") && before == children.end()) Fail(place, "\"before\" names no sibling");
                children.insert(before, Expand(change, place));
            }
        }
    }

    /// A change that names a base of its own replaces the object, but for its name.
    void Override(JsonTree& object, const JsonTree& change, const std::string& where) {
        if (!change.contains("extends")) return Merge(object, change, where);
        // Taken before the object is overwritten; otherwise the name of the new base's file would
        // replace the one by which siblings and paths know it.
        const std::string name = change.value("name", NameOf(object));
        object = Expand(change, where);
        object["name"] = name;
    }

    void MergeDescendants(JsonTree& object, const JsonTree& changes, const std::string& where) {
        for (const auto& [path, change] : changes.items()) {
            const auto found = FindNearest(object, Split(path, '/'), [](JsonTree& parent, auto visit) {
                if (!parent.contains("children")) return;
                for (JsonTree& child : parent["children"]) visit(child, NameOf(child));
            });
            // A path must mean exactly one object; none or several is an error, not a guess.
            if (found.size() != 1)
                Fail(where, "\"set\" finds " + std::to_string(found.size()) + " objects for \"" + path + "\"");
            Override(*found.front(), change, where + "/" + path);
        }
    }

    int depth_ = 0;
};

}  // namespace

// "params" holds the defaults, and `given` replaces them. A parameter the file does not declare is
// passed on through "with" to the file it extends; without such a base it is an error.
JsonTree WithParameters(JsonTree object, const JsonTree& given, const std::string& where) {
    JsonTree values = object.value("params", JsonTree::object());
    object.erase("params");
    for (const auto& [key, value] : given.items()) {
        if (values.contains(key)) {
            values[key] = value;
        } else if (object.contains("extends")) {
            object["with"][key] = value;
        } else {
            Fail(where, "has no parameter \"" + key + "\"");
        }
    }
    return values.empty() ? object : Substitute(object, values);
}

std::shared_ptr<const JsonTree> ExpandObjectFile(const std::string& name) {
    const std::scoped_lock lock(mutex);
    return Expander().File(name, JsonTree::object());
}

// Trees already handed out live on through their shared pointers.
void ForgetExpandedFiles() {
    const std::scoped_lock lock(mutex);
    expandedFiles.clear();
    parsedFiles.clear();
}

}  // namespace engine
