#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/content/Value.h"

// For the engine's own sources: the JSON trees behind `Value`.
namespace engine {

using JsonTree = nlohmann::ordered_json;

/// Parses a file; `label` is how errors name it.
JsonTree ParseJsonFile(const std::string& path, const std::string& label);
Value ValueOf(JsonTree tree, std::string where);
/// Keeps a file's tree, parsed on any thread, for the next `ParseJsonFile` of it, which takes it.
void KeepReadAhead(const std::string& path, JsonTree tree);
/// Forgets the trees that no parsing has taken.
void DropReadAhead();
/// Tables merge key by key and null removes a key; anything else replaces.
void MergeTables(JsonTree& base, const JsonTree& changes);

/// A file's tree with its "params" filled in. What is `given` beyond them goes on to the file that it extends.
JsonTree WithParameters(JsonTree object, const JsonTree& given, const std::string& where);
/// A scene or template file with its bases, parameters, repeats and overrides worked in. Safe from any thread.
std::shared_ptr<const JsonTree> ExpandObjectFile(const std::string& name);
void ForgetExpandedFiles();

}  // namespace engine
