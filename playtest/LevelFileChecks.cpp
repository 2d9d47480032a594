// Reads every level file and every configuration with the reader that the games use.
#include "data/GameConfig.h"
#include "data/Xml.h"
#include "data/gulpa/LevelData.h"
#include "data/tanko/LevelData.h"
#include "engine/content/Resources.h"
#include "engine/core/Strings.h"
#include "platform/files/Files.h"
#include "playtest/Hooks.h"

namespace playtest {
namespace {

// Parsing is the whole test: the result is dropped, and only an exception counts. Other names pass
// unread.
void CheckLevel(const std::string& name) {
    if (name.starts_with("_Gulpa/Levels/")) {
        Gulpa::LevelData::Parse(XmlElement::LoadText(name), name);
    } else if (name.starts_with("_Tanko/Levels/") &&
               (name.find("/Tank_") != name.npos || name.ends_with("/FinalBoss"))) {
        // The third part of the path is the mode, so "_Tanko/Levels/X/Tank_1" asks for X. A folder
        // that names no mode fails at value().
        const auto mode = engine::Parse<Tanko::GamePlayMode>(engine::Split(name, '/')[2]);
        Tanko::LevelData::Parse(XmlElement::LoadText(name), mode.value(), name);
    }
}

void CheckConfig(const std::string& name) {
    if (!name.starts_with("cloud/")) return;
    // Listed names come without their ending, so it is put back to read the file.
    GameConfig::FromCloudNode(platform::Files::ReadPath(engine::Resources::ContentPath(name + ".json")));
}

}  // namespace

void AddLevelFileChecks(Hooks& hooks) {
    hooks.contentChecks.emplace_back([](Problems& problems) {
        // Check catches what a file throws, so a bad one does not hide those after it.
        for (const auto& name : engine::Resources::ListContent(".xml")) problems.Check(name, [&] { CheckLevel(name); });
        for (const auto& name : engine::Resources::ListContent(".json"))
            problems.Check(name, [&] { CheckConfig(name); });
    });
}

}  // namespace playtest
