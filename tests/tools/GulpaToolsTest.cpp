/*
 * Drives Gulpa's two editors through their buttons and text boxes, then checks what arrived in the
 * player's save or in the stored level. A test opens one editor from the main menu, fills in boxes
 * that are kept within their ranges, and presses Save, which hands a panel's values over. Where
 * the data has to outlive the session, the app is restarted before the level is read again. One
 * test also plays the edited level, to show that its fish and its player reach the real stage.
 */
#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/core/Log.h"
#include "gulpa/stage/FishController.h"
#include "gulpa/stage/PlayableFishController.h"
#include "tools/ToolsTest.h"
#include "tools/gulpa/TestingButton.h"

namespace Gulpa {
namespace {

/// Gulpa's parameter editor and level editor.
class GulpaTools : public ToolsTest {
protected:
    // Looked up anew on each call, so that after a restart the helpers give the data that was
    // loaded again. A reference kept from before the restart would not.
    static Testing::TestingData& Store() { return *TestingController::instance->testingData; }
    static LevelData& Edited() { return *Store().testingLevel; }

    void Open(std::string_view button, std::string_view scene) {
        StartIn("Gulpa_MainMenu").Run(2);
        Press({button});
        session().WaitForScene(scene);
    }
    void OpenParameters() { Open("Parameters", "Gulpa_[ModifyParameter]"); }
    void OpenLevelEditor() { Open("Level editor", "Gulpa_[TestLevel]"); }
};

TEST_F(GulpaTools, SettingsReachTheSaveWithinTheirRanges) {
    OpenParameters();
    Press({"Settings"});
    Fill("Unlocked level", "-4");
    Fill("Dash level", "1e30");
    Fill("Fury level", "nan");
    Fill("Food bank", "250");
    Fill("Ads (0, 1)", "1");
    // Ads are still off here although the box already says 1, because a typed value takes effect
    // with Save.
    EXPECT_FALSE(GameManager::enableAds);
    Press({"Save"});

    const PlayerData& player = *GameData::playerData;
    // Values out of range end at the nearest limit: -4 becomes level 1 and 1e30 becomes 6. The
    // "nan" has no nearest limit and leaves the ability at 1.
    EXPECT_EQ(player.newGameMode->unlockedLevel, 1);
    EXPECT_EQ(player.newGameMode->currentLevel, 1);
    EXPECT_EQ(player.abilityLv, (std::array{6, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(player.foodBank, 250);
    EXPECT_TRUE(GameManager::enableAds);

    Press({"Reset player", "Really reset"});
    EXPECT_EQ(GameData::playerData->foodBank, 0);
}

TEST_F(GulpaTools, PanelsLayShortOverridesOverTheTemplate) {
    OpenParameters();
    // The stored row is deliberately shorter than the template's. Its 8 at index 1 is kept, while
    // index 2, which it does not reach, is filled with the template's positive value.
    Store().SetFishParameter({{9, 8}}, FishName::Sardine);
    Press({"Sardine"});
    Fill("Size 1", "");
    Press({"Save"});
    const ParameterRows& rows = Store().GetFishParameter(FishName::Sardine);
    EXPECT_EQ(rows.at(0).at(1), 8);
    EXPECT_GT(rows.at(0).at(2), 0);
    EXPECT_EQ(rows.at(1).at(0), 0);

    for (const char* panel : {"Mine 3", "Shark", "StarBubble", "Mermaid", "Ad bubble", "Vortex", "Lightning",
                              "Player Orca", "PufferFish", "JellyFish", "PoisonFish school"}) {
        Press({panel});
        session().Frames(2);
        EXPECT_FALSE(session().ShowsText("Entry ")) << panel;
        Press({"Save"});
    }
    // None of the panels in the loop had a box changed, so saving them must leave these rows equal
    // to the game's own.
    EXPECT_EQ(Store().GetAbilityParameter(AbilityName::Suck), GameData::GetAbilityParameter(AbilityName::Suck));
    EXPECT_EQ(Store().GetBombParameter(3).size(), 4U);
}

TEST_F(GulpaTools, TheLogViewerShowsWhatWasLogged) {
    StartIn("Gulpa_MainMenu");
    // Logged before the viewer's scene is loaded, so the viewer has to show earlier entries and
    // not just those that arrive while it is open.
    engine::Log::Info("A passing whale");
    session().LoadScene("Gulpa_[ModifyParameter]");
    Press({"Log"});
    session().WaitForText("A passing whale", 1);
}

TEST_F(GulpaTools, AnEditedLevelIsTestPlayedAndKept) {
    OpenLevelEditor();
    Fill("Stages", "7");
    // The box itself shows the corrected number, so the limit of 4 stages applies before anything
    // is saved.
    EXPECT_EQ(TextIn("Stages"), "4");
    // The school is added and deleted again, which is why the first stage ends up with one entry,
    // the Tuna. The 9s typed below are cut to the highest levels, 5 for the fish and 3 for the
    // mines.
    Press({"Player", "Pick Angler", "Stage 1", "Add school", "Delete", "Add fish", "Kind", "Pick Tuna", "Colour 60"});
    Fill("Level", "9");
    Press({"Save", "Mines", "Add mines"});
    Fill("Mine level", "9");
    Press({"Save", "Oysters", "Place 2", "Save", "Bubbles", "Add bubbles", "Save"});
    Press({"Predator", "Predator kind", "Pick Shark", "Close", "Save", "Test level"});
    session().WaitForScene("Gulpa_" + GameManager::VariantOf(SceneName::GameplayScene));

    ASSERT_TRUE(session().RunUntil([] { return engine::Scenes::FindFirst<PlayableFishController>() != nullptr; }));
    EXPECT_TRUE(session().RunUntil([] {
        return std::ranges::any_of(engine::Scenes::FindAll<FishController>(),
                                   [](const auto& fish) { return fish->fishName == FishName::Tuna; });
    }));
    EXPECT_EQ(engine::Scenes::FindFirst<PlayableFishController>()->playableFishName, PlayableFishName::Angler);

    Press({"x1.5"});
    EXPECT_EQ(engine::Time::scale(), 1.5F);
    const auto overlay = engine::Scenes::FindFirst<TestingGameplayPerformance>();
    const float before = overlay->timeCount;
    session().Run(1);
    // At a scale of 1.5 the overlay's clock gains 1.5 seconds for each second that the session
    // runs.
    EXPECT_NEAR(overlay->timeCount - before, 1.5F, 0.05F);

    Restart();
    ASSERT_EQ(Edited().fishList[0].size(), 1U);
    EXPECT_EQ(Edited().fishList[0][0]->fishLv, 5);
    EXPECT_EQ(Edited().fishList[0][0]->fishColor, 60);
    EXPECT_EQ(Edited().bombList.at(0).bombLv, 3);
    EXPECT_TRUE(Edited().oysterData.oysterPos[1]);
    EXPECT_EQ(Edited()._alertFishData->appearDuration_Max, 15);
}

TEST_F(GulpaTools, TheBossStageIsSavedWholeOrNotAtAll) {
    OpenLevelEditor();
    Press({"Boss stage", "Available", "Bosses", "Boss 2", "Predator kind", "Pick Orca", "Colour 0"});
    Fill("Health", "50");
    Press({"Save", "Done", "Add goal"});
    Fill("Pearls", "3");
    Press({"Save"});
    // A reference into the stored level, so the checks after the second Save read the current
    // values and not a copy of the first ones.
    const BossStageData& stage = Edited().bossStageData;
    EXPECT_TRUE(stage.bossStageAvailable);
    EXPECT_EQ(stage.bossFishMaxHp, 50);

    Press({"Boss stage"});
    Fill("Pearls", "8");
    // The 8 pearls would be accepted alone, but a count of 1.5 is not a whole number and stops the
    // entire save. The pearls stay at 3 and the goal list keeps its single entry.
    Fill("Count", "1.5");
    Press({"Save"});
    EXPECT_TRUE(session().ShowsText("whole number"));
    EXPECT_EQ(stage.requirementPearlNumber, 3);
    EXPECT_EQ(stage.requirementFishList.size(), 1U);
    EXPECT_EQ(stage.requirementFishNumberList, std::vector{1});
}

TEST_F(GulpaTools, SharedPanelsEditOnlyTheOpenStage) {
    OpenLevelEditor();
    Press({"Bonus stage", "Background", "Pick Sea 3", "Mines", "Add mines", "Save", "Oysters", "Place 1"});
    Fill("Min open", "2");
    // Cancel leaves the bonus stage, so the bubbles that follow belong to the main level. Mines,
    // oysters and the predator were edited before it and belong to the bonus stage.
    Press({"Save", "Predator", "Save", "Cancel"});
    Press({"Bubbles", "Add bubbles", "Bubble kind", "Pick StarBubble", "Save", "Icon 2", "Pick Tuna", "Colour 60"});
    Press({"Boss stage", "Boss icon", "Pick Shark", "Save"});

    const LevelData& level = Edited();
    const BonusStageData& bonus = level.bonusStageData;
    EXPECT_EQ(bonus.backgroundIndex, 3);
    EXPECT_EQ(bonus.bombList.size(), 1U);
    EXPECT_TRUE(bonus.oysterData.oysterPos[0]);
    EXPECT_EQ(bonus.oysterData.openDuration_Min, 2);
    EXPECT_EQ(bonus._alertFishData->appearDuration_Max, 10);
    EXPECT_TRUE(bonus.bubbleList.empty());
    EXPECT_EQ(level.backgroundIndex, 0);
    EXPECT_TRUE(level.bombList.empty());
    EXPECT_EQ(level.bubbleList.size(), 1U);
    EXPECT_EQ(level.menuFishes[1], FishName::Tuna);
    EXPECT_EQ(level.menuFishColor[1], 60);
    EXPECT_EQ(level.bossStageData.menuFish_Boss, FishName::Shark);
}

TEST_F(GulpaTools, LeavingTheLevelEditorDoesNotUndoItsReset) {
    OpenLevelEditor();
    Fill("Stages", "1");
    Press({"Reset level"});
    EXPECT_EQ(TextIn("Stages"), "3");
    // Leaving must not write the old value of 1 stage over the reset. The restart shows that the 3
    // stages are what was stored.
    Press({"Back"});
    Restart();
    EXPECT_EQ(Edited().maxLv, 3);
}

}  // namespace
}  // namespace Gulpa
