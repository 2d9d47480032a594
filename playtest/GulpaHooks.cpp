#include "data/gulpa/GameData.h"
#include "engine/core/Time.h"
#include "playtest/GulpaCampaign.h"
#include "playtest/GulpaLevelChecks.h"
#include "playtest/GulpaPlayer.h"
#include "playtest/Hooks.h"

namespace playtest {
namespace {

using Gulpa::GameData;

bool Autoplay(Session& session, float seconds) {
    if (!GulpaPlayer::IsInLevel()) return false;
    const long end = session.frame() + std::lround(seconds / engine::Time::realDelta());
    GulpaPlayer(session).Play(seconds);
    session.Frames(static_cast<int>(end - session.frame()));
    return true;
}

bool PlayCampaign(app::Options options) {
    // An empty save, and the configuration that opens on Gulpa.
    options.dataFolder.clear();
    options.configFile.clear();
    Session session(options);
    GulpaCampaign campaign(session);
    campaign.OpenMap();
    return campaign.PlayUpTo(GameData::highestLevel);
}

void CheckLevels(Problems& problems) {
    for (int number = 1; number <= GameData::highestLevel; ++number) {
        const std::string name = Gulpa::LevelData::ResourcePath(number);
        problems.Check(name, [&] {
            for (const std::string& flaw : FlawsOf(Gulpa::LevelData(number))) problems.Add(name + ": " + flaw);
        });
    }
}

/// The stage plays whatever level the map has loaded.
void ChooseLevelForTour(Session&, const std::string& scene) {
    constexpr int everyAbilityOpen = 28;
    if (!scene.starts_with("Gulpa_") || !scene.ends_with("GameplayScene")) return;
    Gulpa::GameData::GoToLevel(scene.starts_with("Gulpa_Temp") ? 1 : everyAbilityOpen);
    Gulpa::GameData::LoadLevelData();
}

/// A stage opens on empty water: the player's fish dives in, and the first fish swim in from the sides.
float WaitForTheFirstFish(const std::string& scene) {
    constexpr float seconds = 5;
    return scene.starts_with("Gulpa_") && scene.ends_with("GameplayScene") ? seconds : 0;
}

}  // namespace

void AddGulpaHooks(Hooks& hooks) {
    hooks.players.emplace_back(Autoplay);
    hooks.campaigns["gulpa"] = PlayCampaign;
    hooks.contentChecks.emplace_back(CheckLevels);
    hooks.tourSetUps.emplace_back(ChooseLevelForTour);
    hooks.tourWarmUps.emplace_back(WaitForTheFirstFish);
}

}  // namespace playtest
