/*
 * Plays Gulpa from a first start to the offer of the second game and then restarts it, driving
 * everything through the session's fingers and buttons. The fixture's helpers steer with finger 0
 * on the pad, and GulpaPlayer takes over for long stretches until a condition holds. The steps of
 * the one test build on each other, since each level needs the progress won before it.
 */
#include "gulpa/StageTest.h"
#include "gulpa/creatures/AbilityButtonController.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/creatures/AbilityUIController.h"
#include "playtest/GulpaCampaign.h"
#include "playtest/GulpaPlayer.h"
#include "playtest/Sight.h"

namespace Gulpa {
namespace {

using namespace engine;
using playtest::GulpaCampaign;
using playtest::GulpaPlayer;

/// A first sitting with the game, by touch alone.
class GulpaNewPlayer : public StageTest {
protected:
    static constexpr Vec2 padCenter{300, 450};
    static constexpr float knobPixels = 50;

    // Finger 0 must already be down on the pad. Screen y grows downwards while a direction's y
    // grows upwards, hence the minus: {0, 1} moves the finger from (300, 450) to (300, 400).
    void Push(Vec2 direction) { session().Move(padCenter + Vec2(direction.x, -direction.y) * knobPixels); }

    /// Fails if the level is over first.
    void PlayUntil(const std::function<bool()>& done, std::source_location where = std::source_location::current()) {
        GulpaPlayer(session()).Play(GulpaCampaign::longestSeconds, done);
        // The condition is asked once more after Play returns, so it must still hold then. The
        // defaulted source location makes the message name the caller's line.
        if (!done()) session().Fail("played in vain at line " + std::to_string(where.line()));
    }

    void DashWhileSteering() {
        session().Down(padCenter);
        Push({0, 1});
        const auto dash = screen().abilityUIController->currentButtons[Index(AbilityName::Dash)];
        // Finger 1 presses the button while finger 0 stays on the pad. Lifting finger 1 alone must
        // leave the steering intact, which the downward push after the dash then proves.
        session().DownWorld(playtest::CenterOf(dash->object()), 1);
        session().Up(1);
        EXPECT_TRUE(player().abilityManager->IsActive(AbilityName::Dash));
        Await([] { return !player().abilityManager->IsActive(AbilityName::Dash); });
        Push({0, -1});
        Wait(0.1F);
        EXPECT_LT(player().myBody->velocity.y, 0);
        session().Up();
    }

    void SwimIntoAPredator() {
        session().Down(padCenter);
        const int lives = Stage().remainLife;
        // Gives up after 3600 rounds, so that a predator never met fails the assertion below
        // instead of hanging the test.
        for (int frame = 0; frame < 60 * 60 && Stage().remainLife == lives; ++frame) {
            const auto predators = playtest::GulpaView::Look().predators;
            // Aims anew each time, as both fish move. With no predator in sight it heads for the
            // world's origin.
            Push(Normalized((predators.empty() ? Vec2(0, 0) : predators.front()) - player().position()));
        }
        session().Up();
        ASSERT_EQ(Stage().remainLife, lives - 1);
        AwaitControl();
    }

    void AwaitMenuOf(std::string_view game) {
        Await(
            [game] {
                // Both parts are needed, since either game has a main menu:
                // "Tanko_MainMenu_Original" ends the wait for "Tanko" but not for "Gulpa".
                return Scenes::current().starts_with(game) && Scenes::current().find("MainMenu") != std::string::npos;
            },
            30);
        Wait(1);
    }
};

TEST_F(GulpaNewPlayer, Long_PlaysEightLevelsAndIsOfferedTanko) {
    GulpaCampaign campaign(Start());
    campaign.OpenMap();
    campaign.StartLevel();
    AwaitControl();
    ASSERT_EQ(Stage().controlType, ControlType::Pad);
    DashWhileSteering();
    SwimIntoAPredator();
    const float firstSize = player().object().localScale().x;
    PlayUntil(
        [&] { return Stage().playableFish && player().object().localScale().x > firstSize && Stage().currentLv == 2; });
    PlayUntil([] { return Stage().isOver(); });
    const int food = GameData::playerData->foodBank;
    ASSERT_GT(food, 0);
    // Seen at 0 first and only then at the full sum, so a label that shows the total at once
    // fails.
    session().WaitForText("Food Bank: 0");
    session().WaitForText("Food Bank: " + std::to_string(food), 60);
    campaign.LeaveWin();

    campaign.StartLevel();
    PlayUntil([] { return Stage().currentFrenzyLevel >= 2; });
    PlayUntil([] { return Stage().stageMode == StageMode::BonusStage; });
    PlayUntil([] { return Stage().stageMode == StageMode::NormalStage; });
    PlayUntil([] { return Stage().isOver(); });
    campaign.LeaveWin();

    ASSERT_TRUE(campaign.PlayUpTo(7));
    // Checked after level 7 so that the offer after level 8 is known to be new.
    EXPECT_FALSE(session().ShowsText("New game unlocked!"));
    ASSERT_TRUE(campaign.PlayUpTo(8));
    session().WaitForText("New game unlocked!");
    session().Press("Play Tanko");
    AwaitMenuOf("Tanko");
    session().Press("Play Gulpa");
    AwaitMenuOf("Gulpa");

    // A copy of the record, not the pointer, so that the checks after the restart do not compare
    // the data with itself.
    const PlayerData before = *GameData::playerData;
    // Without an ability raised above 1, the comparison of levels below would prove little.
    EXPECT_GT(before.abilityLv[Index(AbilityName::Dash)], 1);
    Restart();
    AwaitMenuOf("Gulpa");
    EXPECT_EQ(GameData::currentModeProgress->unlockedLevel, 9);
    EXPECT_EQ(GameData::playerData->abilityLv, before.abilityLv);
    EXPECT_EQ(GameData::playerData->foodBank, before.foodBank);
}

}  // namespace
}  // namespace Gulpa
