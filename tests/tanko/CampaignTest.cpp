/*
 * Plays Adventure's opening tanks through TankoCampaign and checks the player data and the tank's
 * contents afterwards. Each test starts the app with Tanko first, so the progress that it checks
 * comes from its own presses.
 */
#include "data/tanko/GameData.h"
#include "playtest/TankoCampaign.h"
#include "support/AppTest.h"
#include "tanko/level/GamePlayController.h"

namespace Tanko {
namespace {

using playtest::TankoCampaign;

/// A new player, who uses nothing but a finger.
class Newcomer : public AppTest {
protected:
    void SetUp() override {
        options = TankoCampaign::WithTankoFirst(options, data);
        Start();
    }

    TankoCampaign Adventure() { return {session(), GamePlayMode::Adventure}; }
};

TEST_F(Newcomer, WinsTheFirstTankAndFindsTheProgressAfterARestart) {
    ASSERT_TRUE(Adventure().PlayTank());
    session().WaitForText("2-1");
    EXPECT_EQ(GameData::playerData->unlockedPets, 5);
    // Copied before the restart, so that the later comparison is with the old count and not with
    // the reloaded data itself.
    const int shells = GameData::playerData->shells;

    Restart().WaitForText("Stage 2-1");
    EXPECT_EQ(GameData::playerData->unlockedPets, 5);
    EXPECT_EQ(GameData::playerData->shells, shells);
}

TEST_F(Newcomer, EarnsTheFourthPetSlotWithinTwoTanks) {
    // The second tank is played just when the first is won.
    ASSERT_TRUE(Adventure().PlayTank() && Adventure().PlayTank());
    EXPECT_EQ(GameData::playerData->maxPetSlot, 4);
    EXPECT_EQ(Tank()._Pets->childCount(), 4);
}

TEST_F(Newcomer, WhoLeavesTheFishAloneLosesThemAndCanTryAgain) {
    Adventure().EnterLevel();
    session().Script("press _Next\nwait 1\npress _Close\nwait 10");
    EXPECT_EQ(Tank()._Fishes->childCount(), 2);

    ASSERT_TRUE(session().RunUntil([] { return Tank().gameOverPanel->active(); }));
    EXPECT_EQ(Tank()._Fishes->childCount(), 0);
    session().Script("press \"Try again\"\nuntil text \"Your first tank\"");
    // The two fish are those of a fresh level, since the lost ones left the list empty.
    EXPECT_EQ(Tank()._Fishes->childCount(), 2);
}

}  // namespace
}  // namespace Tanko
