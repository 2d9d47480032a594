/*
 * Works Gulpa's menus as a player would, pressing buttons by name and waiting for the scene that
 * each one leads to. A round of the level loop begins on the map: food is spent on lessons, the
 * level is tried and replayed, and a win leads back to the map. GulpaPlayer does the swimming. The
 * session carries the presses and the passing of time, and a step that goes amiss is reported
 * through its Fail.
 */
#include "playtest/GulpaCampaign.h"

#include <fmt/format.h>

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "engine/scene/Scenes.h"
#include "gulpa/menus/AbilitySceneController.h"
#include "gulpa/stage/GameplayController.h"
#include "playtest/GulpaPlayer.h"

namespace playtest {
namespace {

using namespace engine;
using namespace Gulpa;

/// Seconds between two presses on a menu.
constexpr float pace = 0.5F;

/// The least trained ability, if the food bank pays for its next level.
std::optional<int> AffordableLesson() {
    // Ties go to the lower index. If the weakest is at maxAbilityLv, so are the other unlocked
    // ones. If the weakest costs too much there is no lesson, even when a stronger ability would
    // be cheaper.
    const PlayerData& save = *GameData::playerData;
    const int unlocked = GameData::GetAbilityUnlockedNumber(GameData::currentModeProgress->unlockedLevel);
    const auto weakest = std::min_element(save.abilityLv.begin(), save.abilityLv.begin() + unlocked);
    const int ability = static_cast<int>(weakest - save.abilityLv.begin());
    if (*weakest >= GameData::maxAbilityLv || save.foodBank < AbilitySceneController::GetLearnPrice(ability)) return {};
    return ability;
}

}  // namespace

bool GulpaCampaign::PlayUpTo(int lastLevel) {
    for (int level = GameManager::currentLevel; level <= lastLevel; ++level) {
        PutOffOtherGame();
        Learn();
        if (GameManager::currentLevel != level)
            session_.Fail(fmt::format("the map did not move on to level {}", level));
        // Without a win the run ends here, still in the stage, because LeaveWin relies on the win
        // panel's map button.
        if (!PlayLevel(std::to_string(level), [this](int number) { return Try(number); })) return false;
        LeaveWin();
    }
    return true;
}

Attempt GulpaCampaign::Try(int number) {
    number == 1 ? StartLevel() : Replay();
    const long start = session_.frame();
    GulpaPlayer(session_).Play(longestSeconds);
    // A try that runs out of time is not over, so it counts as lost even with lives left.
    return {Stage().isOver() && Stage().remainLife > 0,
            static_cast<float>(session_.frame() - start) * Time::realDelta()};
}

void GulpaCampaign::OpenMap() {
    Await("MainMenu");
    PutOffOtherGame();
    PressOnceThere("NewGameButton_Click");
    Await("NewGameMap");
    PutOffOtherGame();
}

void GulpaCampaign::PutOffOtherGame() {
    if (session_.CanPress("Later")) PressOnceThere("Later");
}

void GulpaCampaign::StartLevel() {
    PressOnceThere("GoToMapButton_Click");
    const auto hasMoreToRead = [this] { return session_.CanPress("NextInfoButton_Click"); };
    if (session_.RunUntil([&] { return hasMoreToRead() || session_.CanPress("ContinueToLevelButton_Click"); }) &&
        hasMoreToRead()) {
        PressOnceThere("NextInfoButton_Click");
    }
    PressOnceThere("ContinueToLevelButton_Click");
    Await("GameplayScene");
}

void GulpaCampaign::Replay() {
    const Ref<GameplayController> lastTry = GameplayController::Instance;
    GulpaPlayer(session_).DeclineAd();
    // A try that ran out of time is still going, so the menu has to be opened before its replay
    // button can be pressed.
    if (!lastTry->isOver()) PressOnceThere("MenuButton");
    PressOnceThere("ReplayButton_Click");
    // The new stage has the same scene name as the old one, so Await alone could be content too
    // early. The reference turns null once the old controller is destroyed.
    if (!session_.RunUntil([&] { return !lastTry; })) session_.Fail("the level did not start again");
    Await("GameplayScene");
}

void GulpaCampaign::LeaveWin() {
    PressOnceThere("MapButton_Click");
    Await("NewGameMap");
}

void GulpaCampaign::Learn() {
    if (!AffordableLesson()) return;
    PressOnceThere("BackToMenuButton_Click");
    Await("MainMenu");
    PutOffOtherGame();
    PressOnceThere("AbilitiesButton_Click");
    Await("AbilityScene");
    const auto screen = Scenes::FindFirst<AbilitySceneController>();
    // Asked anew after each lesson, since the level gained may make another ability the weakest.
    while (const auto ability = AffordableLesson()) {
        for (int i = 0; i < GameData::abilityNumber && screen->currentInfoIndex != *ability; ++i)
            PressOnceThere("NextAbility");
        const int before = GameData::playerData->abilityLv.at(*ability);
        PressOnceThere("UseFoodBank");
        if (GameData::playerData->abilityLv.at(*ability) != before + 1) session_.Fail("the food bought no lesson");
        // Only the last level brings up this panel, which must go before the next press.
        if (before + 1 == GameData::maxAbilityLv) PressOnceThere("HideCongratulationPanel");
    }
    PressOnceThere("ReturnMainMenu");
    OpenMap();
}

void GulpaCampaign::Await(std::string_view scene) {
    // Either art set will do.
    const auto arrived = [scene] {
        return Scenes::current().starts_with(GameData::sceneName) && Scenes::current().ends_with(scene);
    };
    if (!session_.RunUntil(arrived)) session_.Fail(fmt::format("waited in vain for Gulpa's {}", scene));
    session_.Run(pace);
}

void GulpaCampaign::PressOnceThere(std::string_view widget) {
    // The win panel counts every fish before it lets the player go.
    constexpr float patience = 90;
    // Looks every half second, at most 180 times, then presses whether or not the widget has
    // turned up.
    for (float waited = 0; waited < patience && !session_.CanPress(widget); waited += pace) session_.Run(pace);
    session_.Press(widget);
    session_.Run(pace);
}

}  // namespace playtest
