#pragma once

#include "playtest/Campaign.h"
#include "playtest/Session.h"

namespace playtest {

/// Takes the automatic player through Gulpa's menu, map and ability scene, from level to level.
class GulpaCampaign {
public:
    /// A try that takes longer is given up.
    static constexpr float longestSeconds = 300;

    explicit GulpaCampaign(Session& session) : session_(session) {}

    /// Plays every level from the map on, up to the first that it cannot win. Returns whether it won them all.
    bool PlayUpTo(int lastLevel);

    /// From the main menu to the map.
    void OpenMap();
    /// From the map into the level that is selected there.
    void StartLevel();
    /// From a level that has been won back to the map.
    void LeaveWin();

private:
    Attempt Try(int number);
    void Replay();
    void PutOffOtherGame();
    /// From the map to the ability scene and back, when the food bank pays for a lesson.
    void Learn();
    void Await(std::string_view scene);
    void PressOnceThere(std::string_view widget);

    Session& session_;
};

}  // namespace playtest
