#include "data/gulpa/GameData.h"
#include "engine/core/Time.h"
#include "gulpa/menus/AbilitySceneController.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/GameplaySceneController.h"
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

bool IsStage(const std::string& scene) { return scene.starts_with("Gulpa_") && scene.ends_with("GameplayScene"); }
bool IsMap(const std::string& scene) { return scene.starts_with("Gulpa_") && scene.ends_with("NewGameMap"); }

/// The stage plays whatever level the map has loaded.
void ChooseLevelForTour(Session&, const std::string& scene) {
    constexpr int everyAbilityOpen = 28;
    if (!IsStage(scene)) return;
    Gulpa::GameData::GoToLevel(scene.starts_with("Gulpa_Temp") ? 1 : everyAbilityOpen);
    Gulpa::GameData::LoadLevelData();
}

/// The win panel as it shows a catch of some seconds' play, its rows all in, before they are counted onto the food
/// bank.
void WinAfterAWhile(Session& session) {
    constexpr float playSeconds = 25, beat = 0.5F;
    GulpaPlayer(session).Play(playSeconds);
    if (!GulpaPlayer::IsInLevel()) session.Fail("the stage ended before it was won");
    Gulpa::Stage().Win();
    const Gulpa::GameplaySceneController& screen = *Gulpa::Stage().sceneUI;
    if (!session.RunUntil([&] { return screen.winPanel->active(); })) session.Fail("the win panel did not open");
    session.Run(beat * static_cast<float>(screen.fishCounts->childCount() + 1));
}

/// The first page of a level's briefing.
void BriefLevel(Session& session) {
    session.Press("GoToMapButton_Click");
    const auto briefed = [&] {
        return session.CanPress("NextInfoButton_Click") || session.CanPress("ContinueToLevelButton_Click");
    };
    if (!session.RunUntil(briefed)) session.Fail("the level's briefing did not open");
}

/// The stage's title, as it is announced after Go while the stage loads.
void AnnounceStage(Session& session) { session.Press("GoToMapButton_Click"); }

bool IsAbilityScene(const std::string& scene) { return scene.starts_with("Gulpa_") && scene.ends_with("AbilityScene"); }

/// The first ability, a level short of the top, and food enough to learn it.
void NearlyMasterDash() {
    constexpr int dash = 0;
    Gulpa::PlayerData& save = *GameData::playerData;
    save.abilityLv.at(dash) = GameData::maxAbilityLv - 1;
    save.foodBank = std::max(save.foodBank, Gulpa::AbilitySceneController::GetLearnPrice(dash));
}

void MasterDash(Session& session) {
    constexpr float fanfareSeconds = 3;
    session.Press("UseFoodBank");
    session.Run(fanfareSeconds);
}

/// A stage opens on empty water: the player's fish dives in, and the first fish swim in from the sides.
float WaitForTheFirstFish(const std::string& scene) {
    constexpr float seconds = 5;
    return IsStage(scene) ? seconds : 0;
}

}  // namespace

void AddGulpaHooks(Hooks& hooks) {
    hooks.players.emplace_back(Autoplay);
    hooks.campaigns["gulpa"] = PlayCampaign;
    hooks.contentChecks.emplace_back(CheckLevels);
    hooks.tourSetUps.emplace_back(ChooseLevelForTour);
    hooks.tourWarmUps.emplace_back(WaitForTheFirstFish);
    hooks.tourStates.push_back({IsStage, "WinPanel", WinAfterAWhile});
    hooks.tourStates.push_back({IsMap, "LevelInfoPanel", BriefLevel});
    hooks.tourStates.push_back({IsMap, "LoadingPanel", AnnounceStage});
    const auto showNextLevel = [](Session& session) { session.Press("ShowNextLvInfo"); };
    hooks.tourStates.push_back({IsAbilityScene, "NextLevelPanel", showNextLevel});
    hooks.tourStates.push_back({IsAbilityScene, "TopLevelPanel", showNextLevel, NearlyMasterDash});
    hooks.tourStates.push_back({IsAbilityScene, "CongratulationPanel", MasterDash, NearlyMasterDash});
}

}  // namespace playtest
