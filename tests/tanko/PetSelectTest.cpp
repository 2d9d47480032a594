/*
 * Plays the pet selection screen as a player would: a test puts the player's record into a state,
 * opens the scene, and then mixes scripted presses with looks at the texts, the slots and the
 * buttons. What the screen decided is read from three places: the controller's live choice, the
 * lists in GameData, and the file on disk. The record has to be set before the scene is opened,
 * since the screen is built from it. Purchases and upgrades end in the same panel as a hatching,
 * so one helper closes them all.
 */
#include "engine/ui/Image.h"
#include "platform/records/RecordFile.h"
#include "playtest/Sight.h"
#include "support/HeldWrite.h"
#include "support/RefusedWrites.h"
#include "tanko/ScreenTest.h"
#include "tanko/level/LevelFlow.h"
#include "tanko/scenes/petselect/BtnSelectPetController.h"
#include "tanko/scenes/petselect/PetInfoPanel.h"
#include "tanko/scenes/petselect/PetSelectController.h"

namespace Tanko {
namespace {

using enum PetName;
using Pets = std::vector<PetName>;

/// The pet selection of a player at level 2-2 who has won six pets.
class PetSelectTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // True keeps the slot tutorial away. The tests of that tutorial set it back to false
        // before they open the screen.
        player().unlockPetSlotInstruction = true;
        player().unlockedPets = 6;
        Reach(2, 2);
    }

    // The flag is written before the scene loads and on each call, so a plain Open() after an
    // Open(true) does not hatch again.
    void Open(bool hatching = false) {
        LevelFlow::SetHatching(hatching);
        session().LoadScene("Tanko_PetSelect_Original");
    }
    // Kavim has a flag of its own beside the count. The bonus pets are not included and still have
    // to be bought. Entry 0 of the upgrades is Borrim's; setting it keeps the upgrade tutorial
    // from getting in the way.
    static void WinEveryPet() {
        player().unlockedPets = GameData::maxUnlockedPet;
        player().unlocked_Kavim = true;
        player().upgradePet[0] = true;
    }
    // Also closes the panel that follows a purchase or an upgrade. The button becomes usable only
    // after the animation, hence the wait of up to 8 seconds. A failed ASSERT leaves this helper
    // alone: the press is skipped, but the calling test runs on.
    void CloseHatching() {
        ASSERT_TRUE(session().RunUntil([] { return IsUsable("HatchingPanel/Continue"); }, 8));
        Script("press Continue");
    }
    // The choice as it stands on the screen, in the order of the slots. It can differ from the
    // lists in GameData, which are filled when the screen is left.
    static Pets Chosen() {
        Pets pets;
        for (const auto& button : PetSelectController::InScene().selectedPet) pets.push_back(button->petName);
        return pets;
    }
};

TEST_F(PetSelectTest, TheLevelReachedDecidesTheEgg) {
    WinEveryPet();
    // Zidel shows only once the shell has gone, and the final boss is no pet.
    for (const auto& [tank, level, name, showsAtOnce] : {std::tuple{1, 2, "Borrim", true},
                                                         {2, 2, "Ornak", true},
                                                         {4, 3, "Zidel", false},
                                                         {5, 1, "Kavim", true},
                                                         {4, 7, "Evil Alien Mastermind", false}}) {
        // Replaces the 2-2 of SetUp, so that with every pet won the name on the card can follow
        // from the level alone.
        Reach(tank, level);
        Open(true);
        session().Run(1);
        EXPECT_FALSE(IsUsable("HatchingPanel/Continue"));
        EXPECT_EQ(Named("Hatchling").Child(0).activeSelf(), showsAtOnce) << name;
        // This makes 3.6 seconds since the scene was opened: late enough for Zidel, while the
        // model at 4-7 still has to be hidden.
        session().Run(2.6F);
        EXPECT_EQ(Named("Hatchling").Child(0).activeSelf(), level != 7);
        EXPECT_EQ(TextOf("Card/Title"), name);
    }
    // The scene of the last case, 4-7, is still open here, so this is the way on after the final
    // boss.
    CloseHatching();
    session().WaitForScene("Tanko_Loading", 1);
}

TEST_F(PetSelectTest, UpToThreePetsComeAlongWithoutBeingChosen) {
    Reach(1, 4);
    // Three pets fill the three slots exactly, so there is nothing to choose, and Continue leads
    // straight into the level.
    player().unlockedPets = 3;
    Open(true);
    CloseHatching();
    EXPECT_EQ(NextScene(), "Tanko_GamePlay_Original");
    EXPECT_EQ(GameData::selectedPets, Pets({Borrim, Quessa, Davlo}));
}

TEST_F(PetSelectTest, OnlyWonPetsCanBeChosenAndNoMoreThanThereAreSlots) {
    Open(true);
    CloseHatching();
    EXPECT_TRUE(Shows("Choose 3 more pets"));
    // Luppa is not among the six pets that SetUp has won.
    EXPECT_FALSE(IsUsable("Row1/Luppa"));
    // Two presses leave one of three slots free, and Borrim takes it. Davlo is won too, but comes
    // fourth and must be ignored.
    Script("press Kettu\npress Ornak\nuntil text \"Choose 1 more pet to\" 0\npress Borrim\npress Davlo");
    EXPECT_EQ(Chosen(), Pets({Kettu, Ornak, Borrim}));
    EXPECT_FALSE(PetSelectController::InScene().PetNameToButton(Davlo).isSelected);
    EXPECT_FALSE(Shows("more pet"));

    // A second press takes a pet out again, and those behind it move up: Kettu, Ornak, Borrim
    // becomes Ornak, Borrim, which empties the third slot.
    Script("press Kettu");
    EXPECT_TRUE(Named("Slot1/Icon").Get<engine::Image>()->sprite.name().ends_with("Ornak"));
    EXPECT_FALSE(Named("Slot3/Icon").active());
    Script("press Continue");
    // The list handed to the level does not keep the order of the slots: Ornak stood first on the
    // screen, Borrim comes first here. Two pets are enough to go on, although three slots are
    // open.
    EXPECT_EQ(GameData::selectedPets, Pets({Borrim, Ornak}));
}

TEST_F(PetSelectTest, EveryButtonStandsInItsPetsPlace) {
    Open();
    // Goes through the whole enumeration, so a button that is out of place shows up under the name
    // of the pet that was asked for.
    for (const PetName pet : engine::ValuesOf<PetName>()) {
        EXPECT_EQ(PetSelectController::InScene().PetNameToButton(pet).petName, pet);
    }
}

TEST_F(PetSelectTest, UpgradesGoInOrderAndCostWhatTheySay) {
    WinEveryPet();
    // Enough for Quessa at 600, with 50 left over, which is too little for Davlo.
    player().shells = 650;
    Open();
    // Borrim is upgraded already, so Quessa is next in line and Davlo has to wait for her.
    Script("press Davlo\npress UPGRADE\nuntil text \"You have to upgrade Quessa first\" 1\npress OK");
    Script("press Quessa\npress UPGRADE\nuntil text \"Cost: 600 shells\" 1\npress StartUpgradePet\nwait 1.1\npress OK");
    session().WaitForText("Twin pearls");
    CloseHatching();
    Script("press Quessa\npress Lv2\nuntil text \"Twin pearls\" 0");
    EXPECT_FALSE(Shows("UPGRADE"));
    Script("press Davlo\npress UPGRADE\npress StartUpgradePet\nuntil text \"Not enough shells\" 1");
    StartAgain();
    // 650 - 600 = 50: the refused upgrade of Davlo took nothing. Entries 1 and 2 belong to Quessa
    // and Davlo.
    EXPECT_EQ(player().shells, 50);
    EXPECT_TRUE(player().upgradePet[1]);
    EXPECT_FALSE(player().upgradePet[2]);
}

TEST_F(PetSelectTest, ABonusPetIsBoughtAtItsOwnPriceAndUpgradedOutOfOrder) {
    WinEveryPet();
    // Less than Ebrun costs, but enough for Mippet at 5000, which leaves 500.
    player().shells = 5500;
    Open();
    Script("press Ebrun\npress Buy\nuntil text \"Not enough shells\" 1\npress OK");
    // Turning the offer down leaves the upgrade with the pet that is shown.
    Script(
        "press Quessa\npress Mippet\npress \"Not now\"\npress UPGRADE\nuntil text \"Twin pearls\" 1\npress \"Not "
        "now\"");
    Script("press Mippet\nuntil text \"Bonus Pet #3\" 1\nuntil text \"Cost: 5000 shells\" 0\npress Buy");
    CloseHatching();
    // Quessa and others are still without their upgrade, yet Mippet's is offered. It is only
    // looked at, not bought, so the 500 shells stay.
    Script("press Mippet\npress UPGRADE\nuntil text \"Grand finale\" 1");
    // Quessa was chosen before the purchase and Mippet after it, so the choice has outlived the
    // panel in between.
    EXPECT_EQ(Chosen(), Pets({Quessa, Mippet}));
    StartAgain();
    EXPECT_EQ(player().shells, 500);
    EXPECT_EQ(player().unlocked_BonusPets, std::to_array({false, false, true, false}));
}

TEST_F(PetSelectTest, SlotsAreBoughtOneAfterTheOtherAndTheChoiceStays) {
    // The fourth slot costs 1200, so 100 are left, too few for the fifth.
    player().shells = 1300;
    Open();
    // Slot5 is pressed while Slot4 is still locked, and the offer has to be for the fourth.
    Script(
        "press Davlo\npress Slot5\nuntil text fourth 1\npress Buy\nuntil text \"You have opened the fourth pet.\" 5");
    CloseHatching();
    // Four open slots less Davlo make three to fill.
    Script("press OK\nuntil text \"Choose 3 more pets\" 0");
    EXPECT_EQ(Chosen(), Pets({Davlo}));
    EXPECT_FALSE(Named("Slot4/Lock").active());
    Script("press Slot5\nuntil text fifth 1\npress Buy\nuntil text \"Not enough shells\" 1");
    StartAgain();
    EXPECT_EQ(player().maxPetSlot, 4);
    EXPECT_EQ(player().shells, 100);
}

TEST_F(PetSelectTest, ThePocketTanksPetsSurviveAPurchaseAndChangeOnlyOnReturn) {
    WinEveryPet();
    // Exactly the price of the fourth slot.
    player().shells = 1200;
    GameManager::gameplayMode = GamePlayMode::Virtual;
    GameData::pocketFishData->selectedPets = {Quessa, Zidel};
    Open(true);
    // Here the screen comes up with the tank's pets already chosen, so pressing Quessa takes her
    // out. The purchase then saves while the screen and the tank disagree.
    Script("until text \"ADD/REMOVE PETS\" 0\npress Quessa\npress Slot4\npress Buy");
    CloseHatching();
    // Were the choice cleared once shown, the purchase would have saved the tank without its pets.
    EXPECT_EQ(platform::LoadRecord<TankoData>(GameData::localFilePath)->pocketFishData->selectedPets,
              Pets({Quessa, Zidel}));
    EXPECT_EQ(Chosen(), Pets({Zidel}));
    // Done is what carries the screen's choice into the tank: Zidel, who stayed, and Borrim.
    Script("press OK\npress Borrim\npress Done");
    StartAgain();
    EXPECT_EQ(GameData::pocketFishData->selectedPets, Pets({Borrim, Zidel}));
}

TEST_F(PetSelectTest, ASaveThatTheDataFolderRefusesIsShownAndHoldsTheWayBackUntilWrittenOrPassedBy) {
    WinEveryPet();
    player().shells = 1200;
    GameManager::gameplayMode = GamePlayMode::Virtual;
    Open(true);
    {
        // Writes are refused from before the purchase until Lift(), so the first retry has to fail
        // as well and the second can succeed.
        RefusedWrites full(data.path(), "TankoData.gdn");
        // The file's answer comes in the frame after the press.
        Script("until text \"ADD/REMOVE PETS\" 0\npress Slot4\npress Buy\nwait 0.05");
        EXPECT_TRUE(Shows("Not saved"));
        Script("press \"Try again\"\nwait 0.5");
        EXPECT_TRUE(Shows("Not saved"));
        full.Lift();
        Script("press \"Try again\"\nwait 0.05");
        EXPECT_FALSE(Shows("Not saved"));
    }
    CloseHatching();
    // The purchase is on disk by now. This second refusal hits only the save that Done makes on
    // the way back.
    RefusedWrites full(data.path(), "TankoData.gdn");
    Script("press OK\npress Borrim\npress Done\nwait 1");
    ContinuePastTheSaveError("Tanko_PetSelect_Original", "Tanko_PocketFish_Main_Original");
    // The file shows which save got through: the slot is there and 1200 - 1200 = 0 shells are
    // left, but Borrim, chosen after that, is not in it.
    const auto stored = platform::LoadRecord<TankoData>(GameData::localFilePath);
    EXPECT_EQ(stored->playerData->maxPetSlot, 4);
    EXPECT_EQ(stored->playerData->shells, 0);
    EXPECT_TRUE(stored->pocketFishData->selectedPets.empty());
}

TEST_F(PetSelectTest, WhileTheWayBacksSaveIsOnTheDiskTheScreenTakesNoMorePresses) {
    WinEveryPet();
    GameManager::gameplayMode = GamePlayMode::Virtual;
    Open();
    Script("until text \"ADD/REMOVE PETS\" 0\npress Borrim");
    // The frames have to go on while the file is held up. Waiting is turned off before the hold
    // begins and on again once it is over.
    session().WaitForWrites(false);
    HeldWrite held(data.path(), "TankoData.gdn");
    Script("press Done\nwait 0.4");
    EXPECT_TRUE(Shows("Saving..."));
    EXPECT_FALSE(session().CanPress("Done"));
    EXPECT_FALSE(session().CanPress("Quessa"));
    // Released in this way, the held write ends as a failure, so "Saving..." gives way to "Not
    // saved".
    held.Release();
    ASSERT_TRUE(session().RunUntil([&] { return Shows("Not saved"); }, 5));
    EXPECT_FALSE(Shows("Saving..."));
    session().WaitForWrites(true);
    ContinuePastTheSaveError("Tanko_PetSelect_Original", "Tanko_PocketFish_Main_Original");
}

TEST_F(PetSelectTest, TheHatchingPanelCoversThePetPanelAndTheMessagesCoverIt) {
    Open();
    // The panels are switched on directly, since only their order on the screen matters. Both stay
    // active, so the message has to lie above the hatching panel for its button to take a press.
    Named("HatchingPanel").SetActive(true);
    session().Frames(1);
    EXPECT_EQ(playtest::ObstacleTo(Named("Buttons0/Continue")), "is covered by " + Named("HatchingPanel").path());
    Named("NotEnoughShellPanel").SetActive(true);
    session().Run(0.3F);
    EXPECT_TRUE(session().CanPress("ClosePanel(NotEnoughShellPanel)"));
}

TEST_F(PetSelectTest, NoPetsWordsEndInALineOfOneWord) {
    Open();
    const auto panel = engine::Scenes::FindFirst<PetInfoPanel>();
    const Ref<engine::Text> card = Named("Card/Lines/Info").Get<engine::Text>();
    for (const auto& pet : engine::Scenes::FindAll<BtnSelectPetController>()) {
        for (const auto& [box, words] : {std::pair{card, pet->petInfo},
                                         {panel->txtPetInfo, pet->petInfo},
                                         {panel->txtAbilityDescription, pet->abilityDescription}}) {
            // Each text is put into the real box and broken into lines there, as the same words
            // can break differently in the card and in the panel. A text of a single line passes,
            // even with one word.
            box->text = words;
            const auto lines = box->lines();
            EXPECT_TRUE(lines.size() < 2 || lines.back().find(' ') != std::string::npos)
                << box->object().path() << " ends in \"" << lines.back() << '"';
        }
    }
}

TEST_F(PetSelectTest, TheSlotTutorialComesOnce) {
    player().unlockPetSlotInstruction = false;
    Open();
    // At 1.5 seconds OK must still be out of reach; the script adds 0.6 before pressing it.
    session().Run(1.5F);
    EXPECT_FALSE(IsUsable("NoticePanel/OK"));
    EXPECT_LT(engine::Distance(Named("LockedSlot").position(), Named("Slot4").position()), 0.01);
    Script("wait 0.6\npress OK\nwait 0.6\npress Borrim");
    StartAgain();
    Open();
    EXPECT_FALSE(Shows("Room for more"));
}

TEST_F(PetSelectTest, TheSlotTutorialPointsAtASlotThatIsStillLocked) {
    player().unlockPetSlotInstruction = false;
    // With four slots open the marker belongs on the fifth. With all five open there is nothing to
    // point at, yet the tutorial must still come to its end, which the script after the loop plays
    // in that last scene.
    for (const auto& [open, locked] : {std::pair{4, "Slot5"}, {5, ""}}) {
        player().maxPetSlot = open;
        Open();
        session().Run(0.6F);
        ASSERT_EQ(Named("LockedSlot").active(), *locked != 0) << open;
        if (*locked == 0) continue;
        EXPECT_LT(engine::Distance(Named("LockedSlot").position(), Named(locked).position()), 0.01);
        EXPECT_LT(engine::Distance(Named("Pointer").position(), Named(locked).position() + Vec2(1, -1)), 0.01);
    }
    Script("wait 1.5\npress OK\nwait 0.6\npress Borrim");
}

TEST_F(PetSelectTest, TheUpgradeTutorialComesBackUntilBorrimIsUpgraded) {
    WinEveryPet();
    // Takes back the upgrade that WinEveryPet gives, as it is what ends this tutorial.
    player().upgradePet[0] = false;
    // One pass through the tutorial. It lays copies of the real buttons over them, so each copy
    // has to stand exactly on its original, and the copy is what gets pressed.
    const auto follow = [&] {
        Open();
        for (const auto& [copy, real] :
             {std::pair{"BorrimButton", "Row1/Borrim"}, {"UpgradeButton", "Buttons1/Upgrade"}}) {
            session().Run(1.1F);
            EXPECT_LT(engine::Distance(Named(copy).position(), Named(real).position()), 0.01);
            EXPECT_LT(engine::Distance(Named("Pointer").position(), Named(copy).Child(0).position() + Vec2(1, -1)),
                      0.01);
            session().Press(copy);
        }
        Script("until text \"Roller skates\" 1\npress _UpgradeBorrim\nwait 1.1");
    };
    // The first pass ends without enough shells, so Borrim stays as he was and the second pass
    // meets the tutorial again.
    follow();
    EXPECT_TRUE(Shows("Not enough shells"));
    player().shells = 500;
    follow();
    EXPECT_TRUE(player().upgradePet[0]);
    EXPECT_EQ(Chosen(), Pets({Borrim}));
    // Once he is upgraded, an ordinary press has to reach the row of pets again.
    Open();
    Script("press Quessa");
}

}  // namespace
}  // namespace Tanko
