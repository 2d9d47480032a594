/*
 * Works the parameter editor, the cheats and the tank bar through the buttons and fields a player
 * would press, then compares the outcome with the parameter store, the player data and the live
 * tank. Tests that check persistence kill the app and start it again, so a value can only pass if
 * it was saved. The tank is reached by setting the static game data first and then loading the
 * gameplay scene, which is why the helpers here keep a fixed order.
 */
#include <filesystem>

#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "data/testing/TestingController.h"
#include "engine/render/Line.h"
#include "support/Earshot.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/level/GamePlayController.h"
#include "tanko/level/Pet_Fish.h"
#include "tools/ToolsTest.h"
#include "tools/tanko/ModifyParameter.h"
#include "tools/tanko/TestingButton.h"

namespace Tanko {
namespace {

constexpr const char* menuScene = "Tanko_MainMenu_Original";
constexpr const char* editorScene = "Tanko_[ModifyParameter]";

/// Tanko's parameter editor, cheats and tank bar.
class TankoTools : public ToolsTest {
protected:
    static Testing::TestingData& Store() { return *TestingController::instance->testingData; }

    // Mode and level are chosen before the level data is loaded, and all of it is in place before
    // the scene loads. The pet list is replaced, so the tank is entered with just this one pet
    // selected.
    void EnterTank(PetName pet) {
        GameData::ChangeGameplayMode(GamePlayMode::Adventure);
        GameData::ChangeCurrentTankLevel(2, 2);
        GameData::LoadLevelData();
        GameData::selectedPets = {pet};
        session().LoadScene("Tanko_GamePlay_Original");
        session().Run(1);
    }

    void RestartIntoTank() {
        Kill();
        StartIn(menuScene);
        EnterTank(PetName::Borrim);
    }

    static int EggPrice() { return GameData::levelData->shopItem_prices[GameData::eggSlot]; }
    static float PetSpeed() { return Tank().FindPet<Pet_Fish>()->speed; }
};

TEST_F(TankoTools, LeaveNoTraceWhenSwitchedOff) {
    options.developer = false;
    StartIn(menuScene);
    EXPECT_FALSE(engine::Scenes::Find("DeveloperBar"));
    EnterTank(PetName::Borrim);
    EXPECT_FALSE(engine::Scenes::Find("DeveloperBar"));
    for (const char* scene : {"Gulpa_MainMenu", "Gulpa_NewGameMap"}) {
        session().LoadScene(scene);
        EXPECT_FALSE(engine::Scenes::Find("DeveloperBar")) << scene;
    }
    // Comes after all the scene changes, so a file written by any of them is caught, in subfolders
    // too.
    for (const auto& file : std::filesystem::recursive_directory_iterator(data.path())) {
        EXPECT_NE(file.path().extension(), ".tsn");
    }
}

TEST_F(TankoTools, EditsActInTheTankSurviveARestartAndAreReset) {
    RestartIntoTank();
    // Read before any edit, so the reset at the end is compared with the game's own values and not
    // with numbers fixed in the test.
    const int usualPrice = EggPrice();
    const float usualSpeed = PetSpeed();

    session().LoadScene(menuScene);
    session().Run(2);
    Press({"Parameters", "Tanks", "Adventure 2"});
    Fill("Egg price 2", "77");
    Press({"Save", "Pets", "Borrim"});
    Fill("Speed", "4.5");
    // Fill turns empty text into a backspace, which clears the field. A blank field is stored as
    // keepParameter, so the pair saved for Borrim is {4.5, keepParameter}.
    Fill("Speed +", "");
    Press({"Save"});

    RestartIntoTank();
    EXPECT_EQ(EggPrice(), 77);
    EXPECT_EQ(PetSpeed(), 4.5F);
    EXPECT_EQ(Store().GetParameter(PetName::Borrim), (Parameters{4.5F, keepParameter}));

    session().LoadScene(editorScene);
    // Saves without touching a field, so the marker has to pass from the store to the text field
    // and back unchanged.
    Press({"Pets", "Borrim", "Save"});
    EXPECT_EQ(Store().GetParameter(PetName::Borrim).back(), keepParameter) << "The marker survives its text field";
    Press({"Reset values"});
    RestartIntoTank();
    EXPECT_EQ(EggPrice(), usualPrice);
    EXPECT_EQ(PetSpeed(), usualSpeed);
}

// Casts 0 to count - 1 to Enum, so the entries must be numbered from zero without gaps. Finding
// the last label shows that the panel was built to its end.
template <class Enum>
void ExpectEveryEntryLabelled(playtest::Session& session, const char* tab, std::size_t count) {
    session.Press(tab);
    session.Frames(2);
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = static_cast<Enum>(i);
        session.Press(engine::NameOf(value));
        session.Frames(2);
        EXPECT_FALSE(session.ShowsText("Entry ")) << engine::NameOf(value);
        EXPECT_TRUE(engine::Scenes::Find(LabelsOf(value).back())) << engine::NameOf(value);
        session.Press("Save");
    }
}

TEST_F(TankoTools, EveryPanelHasALabelForEachEntryAndSaves) {
    StartIn(editorScene).Frames(2);
    const auto editor = engine::Scenes::FindFirst<ModifyParameter>();
    ExpectEveryEntryLabelled<EnemyName>(session(), "Aliens", editor->aliens.size());
    ExpectEveryEntryLabelled<PetName>(session(), "Pets", engine::CountOf<PetName>());
    ExpectEveryEntryLabelled<TunableItem>(session(), "Items", engine::CountOf<TunableItem>());
    EXPECT_EQ(Store().parameters.krovaxParameter_f2, editor->krovax_f2->Get<Enemies>()->GetParameter());
    EXPECT_EQ(Store().GetParameter_DravolothSeparatedHead().size(), LabelsOfSeparatedHead().size());
}

TEST_F(TankoTools, ACollectCountThatDoesNotParseStoresNothing) {
    StartIn(editorScene);
    Press({"Tanks", "Collect 1"});
    Fill("1-1", "12");
    Fill("1-3", "many");
    Press({"Save"});
    EXPECT_TRUE(session().ShowsText("whole number"));
    // One bad field blocks the whole save: the valid 12 in "1-1" is not stored either.
    EXPECT_TRUE(Store().GetParameter_CollectModeItemQuanlity(1, 1).empty());

    Fill("1-3", "3");
    Press({"Save"});
    // Only "1-3" was corrected, so the 12 typed before the failed save must still have been in its
    // field.
    EXPECT_EQ(Store().GetParameter_CollectModeItemQuanlity(1, 1).at(1).at(0), 12);
}

TEST_F(TankoTools, CheatsAreSavedAndSoIsTheReset) {
    StartIn(menuScene).Run(2);
    Press({"Unlock pets", "Upgrade pets", "+5000 shells"});
    Kill();
    StartIn(menuScene).Run(2);
    EXPECT_EQ(GameData::playerData->shells, 5000);
    EXPECT_EQ(GameData::playerData->unlockedPets, 19);
    EXPECT_TRUE(GameData::playerData->upgradePet.back());
    // The upgrade cheat reaches the last entry of the list but leaves Kavim's unset.
    EXPECT_FALSE(GameData::playerData->upgradePet[engine::Index(PetName::Kavim)]);

    Press({"Reset player"});
    // Nothing runs between the reset and the kill, so the button itself must save.
    Kill();
    StartIn(menuScene);
    EXPECT_EQ(GameData::playerData->shells, 0);
    EXPECT_EQ(GameData::playerData->unlockedPets, 0);
}

TEST_F(TankoTools, TheTankBarDrivesTheLevel) {
    StartIn(editorScene);
    Press({"Pets", "Corva"});
    Fill("Show reach (0, 1)", "1");
    Press({"Save"});
    EnterTank(PetName::Corva);
    EXPECT_TRUE(TestingController::instance->testingGameplayPerformance->object().GetInChildren<engine::Line>());

    // Taken before the cheats, so the checks below measure the change: money + 10000 and one more
    // fish.
    const int money = Tank().money, fish = Tank()._Fishes->childCount();
    Press({"x0.25"});
    EXPECT_EQ(engine::Time::scale(), 0.25F);
    // Created just before the second batch of presses, so the single warning counted belongs to
    // them.
    const Earshot heard;
    Press({"x3", "+$10000", "+Carnivore", "Lv.1", "+Thurnok"});
    EXPECT_EQ(heard.Count("_Tanko/Sound/Original/Warning"), 1);
    EXPECT_TRUE(session().ShowsText("ENEMY APPROACHING"));
    EXPECT_EQ(Tank().currentMode, Mode::Normal) << "until the alien is through";
    EXPECT_EQ(engine::Time::scale(), 3);
    EXPECT_EQ(GameManager::MusicAudio->pitch, 3);
    EXPECT_EQ(Tank().money, money + 10000);
    EXPECT_EQ(Tank()._Fishes->childCount(), fish + 1);
    // The alien arrives some time after its button is pressed. ASSERT stops the test if it never
    // does, because Child(0) below needs one.
    ASSERT_TRUE(session().RunUntil([] { return Tank()._Enemies->childCount() > 0; }));
    session().Frames(2);
    const auto alien = Tank()._Enemies->Child(0).Get<Enemies>();
    EXPECT_EQ(alien->alienType, EnemyName::Thurnok);
    EXPECT_TRUE(alien->isUpgraded);

    Press({"HideDeveloperButtons"});
    EXPECT_FALSE(session().CanPress("x1"));
    // The same button hides and shows the bar. It must bring "x1" back before that can be pressed
    // to leave the triple speed.
    Press({"HideDeveloperButtons", "x1"});
}

}  // namespace
}  // namespace Tanko
