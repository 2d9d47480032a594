#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Value.h"

/// The files under content/ and what was baked from them, by their paths without the folder.
namespace engine::Resources {

void SetFolders(std::string content, std::string baked);
std::string ContentPath(std::string_view file);
std::string BakedPath(std::string_view file);

/// The text of NAME.xml.
std::optional<std::string> Xml(std::string_view name);
/// NAME.json, with its "extends" merged in. Throws when it is missing or broken.
Value Json(std::string_view name);
Value BakedJson(std::string_view name);

/// How many JSON files this thread has parsed itself, rather than taken as they were read ahead.
int FilesParsedHere();

/// The sorted names, without the ending, of all files with that ending.
std::vector<std::string> ListContent(std::string_view ending);
std::vector<std::string> ListBaked(std::string_view ending);

}  // namespace engine::Resources
