// Reads every configuration with the reader that the games use.
#include "data/GameConfig.h"
#include "engine/content/Resources.h"
#include "platform/files/Files.h"
#include "playtest/Hooks.h"

namespace playtest {
namespace {

void CheckConfig(const std::string& name) {
    if (!name.starts_with("cloud/")) return;
    GameConfig::FromCloudNode(platform::Files::ReadPath(engine::Resources::ContentPath(name + ".json")));
}

}  // namespace

void AddConfigChecks(Hooks& hooks) {
    hooks.contentChecks.emplace_back([](Problems& problems) {
        for (const auto& name : engine::Resources::ListContent(".json"))
            problems.Check(name, [&] { CheckConfig(name); });
    });
}

}  // namespace playtest
