#pragma once

#include "data/tanko/Enums.h"
#include "playtest/Campaign.h"
#include "playtest/Session.h"

namespace playtest {

/// Takes the automatic player through one of Tanko's modes: the menu, hatchings, pet choices, levels, bonus rounds
/// and the ending, all by taps. It starts on Tanko's main menu.
class TankoCampaign {
public:
    /// The options with a configuration, kept in `folder`, that makes Tanko the first game.
    static app::Options WithTankoFirst(app::Options options, const TemporaryFolder& folder);

    TankoCampaign(Session& session, Tanko::GamePlayMode mode) : session_(session), mode_(mode) {}

    /// Plays on until the next tank's first level has begun, or after the last tank until the menu is back.
    /// False when a level was lost at every try.
    bool PlayTank();
    /// Goes from wherever it is between levels into the next one.
    void EnterLevel();
    /// In the bonus round, taps the best shell that it sees, after a reaction time.
    void TapShell();

private:
    Attempt Try(int number);
    /// Whatever the screen asks for, until `arrived`.
    void GoOnUntil(const std::function<bool()>& arrived);
    void Step();
    void StartFromMenu();
    /// Returns whether it made a purchase.
    bool SpendShells();
    void ChoosePets();
    void Press(std::string_view widget);

    Session& session_;
    Tanko::GamePlayMode mode_;
    bool isRetry_ = false;
};

}  // namespace playtest
