/*
 * Finds, reads and lists the files in the content and baked folders. JSON goes through
 * `ParseJsonFile`, which first takes a tree kept under the same path and otherwise parses the
 * file. `Resources::Json` adds the chain of "extends" on top, while `BakedJson` does not.
 * `SetFolders` has to come first, since paths are joined from the two folder strings. The kept
 * trees are shared by threads under a lock; the count of parsed files is separate for each thread.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/content/Json.h"

namespace engine {
namespace {

constexpr int deepestInheritance = 32;

std::string contentFolder;
std::string bakedFolder;
thread_local int filesParsed = 0;

// Gives nothing when the file cannot be opened; an empty file gives an empty text.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

/// Trees parsed ahead of their reading, by their paths.
struct {
    std::mutex mutex;
    std::map<std::string, JsonTree, std::less<>> trees;
} readAhead;

std::optional<JsonTree> TakeReadAhead(const std::string& path) {
    const std::scoped_lock lock(readAhead.mutex);
    const auto found = readAhead.trees.find(path);
    if (found == readAhead.trees.end()) return std::nullopt;
    // The tree is moved out before its entry is erased. It serves one reading, and the next one of
    // that path parses the file again.
    JsonTree tree = std::move(found->second);
    readAhead.trees.erase(found);
    return tree;
}

JsonTree Parse(const std::string& path, const std::string& label) {
    const auto text = ReadFile(path);
    if (!text) throw ContentError("there is no file " + label);
    try {
        constexpr bool throws = true, allowComments = true;
        return JsonTree::parse(*text, nullptr, throws, allowComments);
    } catch (const JsonTree::exception& error) {
        // Errors of the JSON library become `ContentError`, the type that callers such as `Loader`
        // catch.
        throw ContentError(label + ": " + error.what());
    }
}

std::vector<std::string> List(const std::string& folder, std::string_view ending) {
    std::vector<std::string> names;
    std::error_code absent;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, absent)) {
        // Names use forward slashes on every platform: "Tanks/Red.json" under the folder gives
        // "Tanks/Red" for the ending ".json".
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_regular_file() && name.ends_with(ending))
            names.push_back(name.substr(0, name.size() - ending.size()));
    }
    // Directories are walked in no fixed order, so sorting keeps the result the same from run to
    // run.
    std::ranges::sort(names);
    return names;
}

JsonTree ReadExtended(const std::string& name, const JsonTree& given, int depth) {
    const std::string file = name + ".json";
    JsonTree tree = ParseJsonFile(Resources::ContentPath(file), file);
    if (!tree.is_object()) return tree;
    // Parameters are filled in before "extends" and "with" are read, so they can decide both.
    tree = WithParameters(std::move(tree), given, file);
    if (!tree.contains("extends")) return tree;
    // Stops a circle of files: the first has depth 0, and one at depth 33 that still extends
    // another throws.
    if (depth > deepestInheritance) throw ContentError(file + ": extends itself");
    // Wrapping the tree in a value makes a bad "extends" fail with the file and key in the
    // message.
    JsonTree base =
        ReadExtended(ValueOf(tree, file)["extends"].Text(), tree.value("with", JsonTree::object()), depth + 1);
    // Both keys have done their work and would otherwise end up in the merged result.
    tree.erase("extends");
    tree.erase("with");
    // The file's own keys win. A base of {"a": 1, "b": 2} changed by {"b": null, "c": 3} gives
    // {"a": 1, "c": 3}.
    MergeTables(base, tree);
    return base;
}

}  // namespace

JsonTree ParseJsonFile(const std::string& path, const std::string& label) {
    if (auto tree = TakeReadAhead(path)) return std::move(*tree);
    // Counted before parsing, so a missing or broken file counts too.
    ++filesParsed;
    return Parse(path, label);
}

Value ValueOf(JsonTree tree, std::string where) {
    const auto document = std::make_shared<const JsonTree>(std::move(tree));
    return {document, document.get(), std::move(where)};
}

void MergeTables(JsonTree& base, const JsonTree& changes) { base.merge_patch(changes); }

void Resources::SetFolders(std::string content, std::string baked) {
    contentFolder = std::move(content);
    bakedFolder = std::move(baked);
    // Trees kept so far were read from the former folders.
    DropReadAhead();
}

std::string Resources::ContentPath(std::string_view file) { return contentFolder + "/" + std::string(file); }
std::string Resources::BakedPath(std::string_view file) { return bakedFolder + "/" + std::string(file); }

std::optional<std::string> Resources::Xml(std::string_view name) { return ReadFile(ContentPath(name) + ".xml"); }

Value Resources::Json(std::string_view name) {
    return ValueOf(ReadExtended(std::string(name), JsonTree::object(), 0), std::string(name) + ".json");
}

Value Resources::BakedJson(std::string_view name) {
    const std::string file = std::string(name) + ".json";
    return ValueOf(ParseJsonFile(BakedPath(file), file), file);
}

void KeepReadAhead(const std::string& path, JsonTree tree) {
    const std::scoped_lock lock(readAhead.mutex);
    // A later tree for the same path replaces the earlier one.
    readAhead.trees.insert_or_assign(path, std::move(tree));
}

void DropReadAhead() {
    const std::scoped_lock lock(readAhead.mutex);
    readAhead.trees.clear();
}

int Resources::FilesParsedHere() { return filesParsed; }

std::vector<std::string> Resources::ListContent(std::string_view ending) { return List(contentFolder, ending); }
std::vector<std::string> Resources::ListBaked(std::string_view ending) { return List(bakedFolder, ending); }

}  // namespace engine
