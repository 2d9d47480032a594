/*
 * Goes round five scenes of both games and compares the heap in use after a few rounds with that
 * after many more.
 */
#include <malloc.h>

#include "data/gulpa/GameData.h"
#include "data/tanko/GameData.h"
#include "support/AppTest.h"

namespace {

using LongMemory = AppTest;

size_t BytesInUse() {
    const auto heap = mallinfo2();
    // Large blocks are mapped apart from the arena, and mallinfo2 counts them in hblkhd only.
    return heap.uordblks + heap.hblkhd;
}

TEST_F(LongMemory, AHundredSceneChangesLeaveNothingBehind) {
    constexpr std::array scenes{"Gulpa_GameplayScene", "Gulpa_NewGameMap", "Tanko_MainMenu_Original",
                                "Tanko_GamePlay_Original", "Gulpa_MainMenu"};
    options.windowSize = {640, 360};
    StartIn("Gulpa_MainMenu");
    Gulpa::GameData::LoadLevelData();
    Tanko::GameData::ChangeCurrentTankLevel(1, 3);
    const auto goRound = [&](int rounds) {
        for (int change = 0; change < rounds * std::ssize(scenes); ++change) {
            session().LoadScene(scenes[change % scenes.size()]);
            session().Run(2);
            session().Capture();
        }
        return BytesInUse();
    };
    // Three rounds first, so that what loads once and stays is not taken for a leak; then 20
    // rounds of five scenes make the hundred.
    const size_t settled = goRound(3);
    constexpr size_t leeway = 4 << 20;  // Less than one background.
    EXPECT_LT(goRound(20), settled + leeway);
}

}  // namespace
