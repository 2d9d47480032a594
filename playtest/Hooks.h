#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "playtest/Problems.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

namespace playtest {

/// For `tour`: a panel that has something to show in play, and how a player brings it up, filled, in a scene that
/// has just been entered. The tour pictures it so, instead of opening it bare.
struct TourState {
    std::function<bool(const std::string& scene)> isIn;
    std::string
        panel;  ///< As the picture's name has it after the scene's: "WinPanel", "AdventurePanel.RewardAssetPanel".
    std::function<void(Session&)> reach;
    std::function<void()> prepare = [] {};  ///< Before the scene is loaded, to give it the progress that it needs.
};

/// What the shell and the games add to the commands.
struct Hooks {
    /// Script steps, by their first word.
    std::map<std::string, std::function<void(Session&, Words&)>> steps;
    /// For `autoplay`: plays for that many seconds, or returns false at once when the scene is not one of its own.
    std::vector<std::function<bool(Session&, float seconds)>> players;
    /// For `campaign NAME`: makes its own session, prints a line a level, and returns whether all were won.
    std::map<std::string, std::function<bool(const app::Options&)>> campaigns;
    /// For `content`, in an app with no scene: checks what is neither scene, template nor resource, such as levels.
    std::vector<std::function<void(Problems&)>> contentChecks;
    /// For `tour`: runs in a freshly started app just before a scene is loaded, to set the state that it needs.
    std::vector<std::function<void(Session&, const std::string& scene)>> tourSetUps;
    /// For `tour`: the seconds that a scene, once it has settled, takes to look as it does in play (0 for most).
    std::vector<std::function<float(const std::string& scene)>> tourWarmUps;
    std::vector<TourState> tourStates;
    /// For `monkey`: now and then one of these upsets a service.
    std::vector<std::function<void(std::mt19937&)>> faults;
};

const Hooks& hooks();

void AddBasicSteps(Hooks& hooks);
void AddServiceHooks(Hooks& hooks);
void AddConfigChecks(Hooks& hooks);
void AddTankoHooks(Hooks& hooks);
void AddGulpaHooks(Hooks& hooks);

}  // namespace playtest
