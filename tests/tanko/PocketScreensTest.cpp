/*
 * Walks through the pocket tank's screens: the store with its offers, locks and free shells, the
 * fish collection and the choice of area. The suites are other names for one fixture, so they
 * share its helpers and differ only in what they report under. Time is moved by the script's
 * "clock", which counts in hours and adds up within a test; the locks of six hours and the half
 * days of the offers are tested just before and just at their end. Other tests refuse or hold the
 * write of the save file and follow what the screen says meanwhile.
 */
#include <set>

#include "platform/records/RecordFile.h"
#include "support/Earshot.h"
#include "support/HeldWrite.h"
#include "support/RefusedWrites.h"
#include "tanko/PocketTest.h"
#include "tanko/scenes/pocket/FreeShellsPanel.h"
#include "tanko/scenes/pocket/StoreOffers.h"

namespace Tanko {
namespace {

using PocketStore = PocketTest;
using PocketCollection = PocketTest;
using PocketAreas = PocketTest;
using FreeShells = PocketTest;

TEST_F(PocketStore, OffersReachBothEndsOfTheirRanges) {
    // The prices seen for each kind of fish, by type, level and whether it is coloured.
    std::map<std::tuple<FishName, int, bool>, std::set<int>> prices;
    std::set<int> kingColors, foods;
    // Food of level 4 is in use and its 9 pellets are the most there can be, so only a change to
    // another kind is left to offer: 1, 2 or 3.
    Save().currentFoodLv = 4;
    Save().currentFoodQuantity = 9;
    // Enough draws to meet both ends of each range. A draw that left out the upper end would miss
    // the 800 in the list of 500 to 800.
    for (int i = 0; i < 3000; ++i) {
        for (const auto& offer : {StoreOffers::RandomStoreItemFish(i % 2), StoreOffers::RandomStoreItemSpecialFish()}) {
            prices[{offer->fishType, offer->fishLevel, offer->fishColor > 0}].insert(offer->purchasePrice);
            if (offer->fishLevel == 4) kingColors.insert(offer->fishColor);
        }
        foods.insert(StoreOffers::RandomStoreItemFood()->foodLevel);
    }
    // Counted before the lookups below, since operator[] adds an empty entry for a key that is not
    // there.
    EXPECT_EQ(prices.size(), 18U);
    EXPECT_EQ((prices[{FishName::Guppy, 1, false}]), (std::set{500, 600, 700, 800}));
    EXPECT_EQ((prices[{FishName::Glintmaw, 1, true}]), (std::set{1000, 1100}));
    EXPECT_EQ((prices[{FishName::Other, 1, true}]), (std::set{4000, 4200, 4400, 4600, 4800}));
    EXPECT_EQ(kingColors, (std::set{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(foods, (std::set{1, 2, 3}));
}

TEST_F(PocketStore, ABoughtFishIsNamedAndItsOfferLocksForSixHours) {
    Shells() = 9000;
    // The offers change 3 hours after the start and then every 12. Opened at hour 4, the store
    // keeps its offers until hour 15, so the lock that ends at hour 10 is not cut short by new
    // ones.
    Script("clock 4");
    Open("FishStore");
    const auto offer = Save().storeItems->at(4);
    Press("Coloured2");
    // The form cannot be confirmed while the name is empty.
    EXPECT_FALSE(IsUsable("Yes"));
    // Cut after 15 letters, accents included: the limit counts letters and not the bytes they take
    // up.
    TypeName("Ünïcödé Bübblés the Third");
    Press("Buy");
    Wait(0.5F);

    const Purchased& fish = *Save().fishPurchased.at(0);
    EXPECT_EQ(fish.name, "Ünïcödé Bübblés");
    EXPECT_EQ(std::pair(fish.fishType, fish.fishColor), std::pair(offer->fishType, offer->fishColor));
    EXPECT_EQ(Shells(), 9000 - offer->purchasePrice);
    EXPECT_TRUE(Shows("05:59:59"));

    // 5.9 hours are not enough; the 0.1 that follows completes the six.
    Script("clock 5.9");
    Open("FishStore");
    EXPECT_FALSE(IsUsable("Coloured2"));
    Script("clock 0.1\nwait 0.1");
    EXPECT_TRUE(IsUsable("Coloured2"));

    Kill();
    Boot();
    EXPECT_EQ(Save().fishPurchased.size(), 1U);
}

// A stamp made by a clock a year ahead holds a lock for its own time from when the clock is right, and no longer.
TEST_F(PocketStore, ALockStampedByAClockAheadLastsItsOwnTimeFromNowAndCountsItDown) {
    Shells() = 9000;
    // 365 days of 24 hours. The purchase below is stamped with this time, and then the clock goes
    // back by the same amount.
    Script("clock 8760");
    Open("FishStore");
    Press("Coloured2");
    TypeName("Pip");
    Press("Buy");
    Settle();
    // The first item of an empty ring waits for its six hours from the last round.
    GameData::classicVerData->freeShellsDailyWatchAdTime.at(0) = platform::Clock::Now();
    // An empty stock makes the free shells wait as well, so two locks with stamps from the future
    // are tested side by side.
    platform::Settings::SetInt(FreeShellsPanel::stockValueName, 0);

    Script("clock -8760\nwait 0.1");
    EXPECT_TRUE(Shows("05:59:59"));
    EXPECT_FALSE(IsUsable("Coloured2"));
    // The store's lock began again when the clock was set right and has lost an hour since. The
    // one for the free shells begins again only now, when its panel is opened, so the two stay an
    // hour apart.
    Script("clock 1\npress \"Free shells\"\nwait 0.1");
    EXPECT_TRUE(Shows("04:59:5") && Shows("05:59:59"));
    // The stamp itself has been moved, not just the time that is shown.
    EXPECT_LE(Save().storeItems->at(4)->purchaseDay, platform::Clock::Now());

    // 5.9 hours in all: about 6 minutes remain for the fish and an hour more for the free shells.
    Script("clock 4.9\nwait 0.1");
    EXPECT_TRUE(Shows("00:05:5") && Shows("01:05:5"));
    Script("clock 0.1\nwait 0.1");
    EXPECT_TRUE(IsUsable("Coloured2"));
    EXPECT_FALSE(IsUsable("Watch"));

    // Nor do the offers wait a year for their next half day, nor the fish a year to grow.
    const auto offer = Save().storeItems->at(4);
    // The store is left and opened again a day later, as it looks for a new half day when it
    // opens.
    Open("FishCollection");
    Script("clock 24");
    Open("FishStore");
    EXPECT_NE(Save().storeItems->at(4), offer);
    EXPECT_LT(Save().fishPurchased.at(0)->purchaseDay, platform::Clock::Now());
}

// A lock moved back to now by a clock set right stays where it was moved to, across a restart.
TEST_F(FreeShells, ALockStartedAgainByAClockSetRightKeepsItsNewStartAcrossARestart) {
    Script("clock 8760");
    Open("FishStore");
    GameData::classicVerData->freeShellsDailyWatchAdTime.at(0) = platform::Clock::Now();
    platform::Settings::SetInt(FreeShellsPanel::stockValueName, 0);
    // Puts the stamp from the future on disk, as a player would have it who closed the game before
    // setting the clock right.
    GameData::SaveTankoData_Local();
    Script("clock -8760\nwait 0.1");
    Open("FishStore");
    Script("press \"Free shells\"\nwait 0.1");
    EXPECT_TRUE(Shows("05:59:59"));

    Kill();
    Boot();
    // 6 - 4 = 2 hours must remain. Had the new start been lost in the restart, the lock would
    // begin once more at nearly six.
    Script("clock 4");
    Open("FishStore");
    Script("press \"Free shells\"\nwait 0.1");
    EXPECT_TRUE(Shows("02:00:00") || Shows("01:59:5")) << "the lock counts from when it was started again";
}

// A purchase that the disk takes at once flashes no "Saving..." up between the name form and the store; one that the
// disk holds says so after a moment, and the store takes no presses meanwhile.
TEST_F(PocketStore, APurchasesSavingPanelShowsOnlyOnceItsSaveTakesAMoment) {
    Shells() = 9000;
    Open("FishStore");
    // Lets the frames go on while a write is under way; otherwise the moment before the panel
    // appears could not be seen.
    session().WaitForWrites(false);
    for (const bool isHeld : {false, true}) {
        SCOPED_TRACE(isHeld ? "held" : "at once");
        // Holds the file in the second turn only, and has to be in place before Buy is pressed.
        std::optional<HeldWrite> held;
        if (isHeld) held.emplace(data.path(), "TankoData.gdn");
        Script(isHeld ? "press Coloured3\npress NameField\ntype Bo\npress Buy"
                      : "press Coloured2\npress NameField\ntype Pip\npress Buy");
        // The first frames look the same in both turns, since nothing can yet tell a quick save
        // from a slow one.
        for (int frame = 0; frame < 4; ++frame) {
            EXPECT_FALSE(Shows("Saving...")) << frame;
            Wait(1 / 60.0F);
        }
        // Coloured2 is locked by this purchase, so Coloured3 tells when the store takes presses
        // again, and it is what the second turn buys.
        if (!isHeld) {
            ASSERT_TRUE(session().RunUntil([&] { return session().CanPress("Coloured3"); }));
            continue;
        }
        // The store is shut to presses from the start of the save, even before the panel says why.
        EXPECT_FALSE(session().CanPress("Back"));
        Wait(0.3F);
        EXPECT_TRUE(Shows("Saving..."));
        held->Release();
        ASSERT_TRUE(session().RunUntil([&] { return Shows("Not saved"); }, 5));
    }
    session().WaitForWrites(true);
}

TEST_F(PocketStore, EachKeyThatChangesTheNameTicks) {
    struct Case {
        std::string_view keys;
        long ticks;
    };
    Shells() = 9000;
    Open("FishStore");
    Press("Coloured2");
    Press("NameField");
    // The longest name has 15 letters; a key on an empty field erases nothing.
    for (const Case& c : {Case{"Pip", 3}, Case{"\b\b\b\b", 3}, Case{"abcdefghijklmnopq", 15}}) {
        const Earshot heard;
        for (const char key : c.keys) session().Type(std::string(1, key));
        EXPECT_EQ(heard.Count("Sound/Type"), c.ticks) << c.keys;
    }
    const Earshot heard;
    Press("Cancel");
    EXPECT_EQ(heard.Count("Sound/Type"), 0) << "the form empties itself in silence";
}

TEST_F(PocketStore, RefusesWithoutShellsOrRoom) {
    // A debt is not carried on: opening the store sets it to 0.
    Shells() = -40;
    Open("FishStore");
    EXPECT_EQ(Shells(), 0);
    Script("press Plain1\nuntil text \"need more shells to purchase this fish.\" 1\npress OK");
    Script("press FoodOffer\npress Buy\nuntil text \"Sorry\" 1\npress OK");
    Script("press AreaOffer\npress Buy\nuntil text \"purchase this backdrop.\" 1\npress OK");
    // Now there are shells enough, so with 20 fish in the tank the refusal can only be for want of
    // room.
    Shells() = 9000;
    for (int i = 0; i < 20; ++i) Own(FishName::Guppy);
    Script("press SpecialOffer\nuntil text \"Tank full\" 1");
    EXPECT_EQ(Shells(), 9000);
    EXPECT_EQ(Save().backgroundPurchased, 1);
}

TEST_F(PocketStore, OffersChangeEachHalfDayAndForAnAd) {
    // Compares the offer itself before and after, so a new one counts as renewed even if it were
    // for the same fish. The step runs first, as the store decides about its offers when it opens.
    const auto isRenewedAfter = [&](const char* step) {
        const auto before = Save().storeItem_specialFish;
        Script(step);
        Open("FishStore");
        return Save().storeItem_specialFish != before;
    };
    // The first visit has no offers yet and makes them. The next change comes 3 hours after the
    // start, hence 2.9 and then 0.1.
    EXPECT_TRUE(isRenewedAfter("clock 0"));
    EXPECT_FALSE(isRenewedAfter("clock 2.9"));
    EXPECT_TRUE(isRenewedAfter("clock 0.1"));

    Shells() = 20000;
    Press("Plain1");
    TypeName("A");
    Press("Buy");
    Settle();
    // An ad that fails brings no new offers, so the fish just bought stays locked until the retry
    // has played to its end.
    Script("ads failed\npress \"New offers\"\nuntil text \"No reward\"\nads finished");
    EXPECT_FALSE(IsUsable("Plain1"));
    WatchAd("Retry");
    Press("Plain1");
    TypeName("B");
    Press("Buy");
    EXPECT_NE(Save().storeItems->at(0)->purchaseDay, 0) << "the button must point at the new offer";

    // The offers that came with the ad do not move the half day: the next change is 12 hours after
    // the last one.
    EXPECT_FALSE(isRenewedAfter("clock 11.9"));
    EXPECT_TRUE(isRenewedAfter("clock 0.1"));
}

TEST_F(PocketStore, MoreFoodEndsAtNinePelletsAndThenAKindIsOffered) {
    Shells() = 800;
    Open("FishStore");
    // Level 0 stands for more of the food in use. It is set by hand because the offer is drawn at
    // random, and the store is opened again to show it.
    Save().storeItem_food->foodLevel = 0;
    Save().currentFoodQuantity = 8;
    Open("FishStore");
    EXPECT_TRUE(Shows("x9"));
    // The hours at the end open the lock on the food offer again. With 9 pellets there is no room
    // for more, so the next offer is for another kind.
    Script("press FoodOffer\nuntil text \"buy more food\" 1\npress Buy\nwait 1\nclock 6");
    EXPECT_EQ(Save().currentFoodQuantity, 9);
    Script("wait 0.1\npress FoodOffer\nuntil text \"CHANGE THE FOOD\" 1\npress Buy");
    EXPECT_NE(Save().currentFoodLv, 1);
    // The two purchases together cost the 800 shells exactly.
    EXPECT_EQ(Shells(), 0);
}

TEST_F(PocketStore, APurchaseThatTheDiskHoldsUpSaysNotSavedAfterTheWaitAndNoMoreOnceItIsWritten) {
    Shells() = 15000;
    Open("FishStore");
    session().WaitForWrites(false);
    HeldWrite held(data.path(), "TankoData.gdn");
    // Still saving after 9.5 seconds; the message has to come within about a second after that.
    Script("press AreaOffer\npress Buy\nwait 9.5");
    EXPECT_TRUE(Shows("Saving..."));
    Script("until text \"Not saved\" 1");
    EXPECT_FALSE(Shows("Saving..."));
    // The write goes through after all, long after the screen gave it up. The message must then go
    // by itself, with no press on "Try again".
    EXPECT_NE(held.Release(HeldWrite::Ending::Lands), "");
    session().WaitForWrites(true);
    Wait(0.5F);
    EXPECT_FALSE(Shows("Not saved"));
    // 15000 - 5000 for the backdrop: the late write holds the purchase.
    EXPECT_EQ(platform::LoadRecord<TankoData>(GameData::localFilePath)->playerData->shells, 10000);
}

TEST_F(PocketStore, SellsEachAreaOnceAndAFailedSaveCanBeRetriedOrClosed) {
    Shells() = 15000;
    Open("FishStore");
    // Without a net the retry fails too. Closing the message keeps the purchase, so the offer
    // locks like any other.
    Script(
        "net off\npress AreaOffer\npress Buy\npress \"Try again\"\nuntil text \"Not saved\" 1\npress Close\nnet "
        "on");
    EXPECT_FALSE(IsUsable("AreaOffer"));
    // Six hours open the lock for each of the two areas left. Three at 5000 use up the 15000
    // shells.
    for (int i = 0; i < 2; ++i) Script("clock 6\nwait 0.1\npress AreaOffer\npress Buy\nwait 1");
    EXPECT_EQ(Save().backgroundState, (std::array{true, true, true, true}));
    EXPECT_EQ(Shells(), 0);
    // With all four areas owned the offer is taken out of the store, not just locked.
    EXPECT_FALSE(engine::Scenes::Find("AreaOffer"));
}

TEST_F(PocketCollection, FishAgeAndAreRenamedAndSold) {
    for (int i = 0; i < 12; ++i) Own(FishName::Guppy);
    Script("clock 25");
    Open("FishCollection");
    // Looks a cell up by its path, since both grids use the same cell names.
    const auto cell = [](std::string_view path) -> Object& { return *engine::Scenes::root().Find(path); };
    EXPECT_FALSE(IsUsable("Sell"));
    // The left grid takes ten fish, so twelve of them end at Cell1 of the right one, and Cell2 is
    // empty.
    EXPECT_FALSE(cell("RightGrid/Cell2").Get<engine::Button>()->interactable);

    // The twelfth fish. The names count from 0, hence Fish11. A day and an hour have made it
    // "Normal", worth 750.
    session().Press(cell("RightGrid/Cell1"));
    EXPECT_TRUE(Shows("Fish11") && Shows("Jan 07 2030") && Shows("Normal") && Shows("750"));
    Press("Rename");
    TypeName("Pip");
    Press("OK");
    Settle();
    EXPECT_TRUE(Shows("Pip"));

    session().Press(cell("LeftGrid/Cell3"));
    Script(
        "press Sell\nuntil text \"Resale value: 750 shells\" 1\npress \"Sell it\"\nuntil text \"+ 750 shells\" 1\nwait "
        "1.1");
    EXPECT_FALSE(Shows("+ 750") || IsUsable("Sell"));
    // Selling the fourth fish moves all behind it up by one, so Pip goes from the second cell on
    // the right to the first.
    session().Press(cell("RightGrid/Cell0"));
    EXPECT_TRUE(Shows("Pip"));

    Kill();
    Boot();
    EXPECT_EQ(Shells(), 750);
    // Place 3 held Fish3, the one that was sold; Fish4 has moved into it.
    EXPECT_EQ(Save().fishPurchased.at(3)->name, "Fish4");
    EXPECT_EQ(Save().fishPurchased.back()->name, "Pip");
}

TEST_F(PocketAreas, OnlyOwnedAreasAreShownAndTheLastCannotBeSold) {
    const auto area = [] { return platform::Settings::GetInt("CurrentBackground", -1); };
    // There are four areas, so 7 is none of them, and the screen has to fall back to the first.
    platform::Settings::SetInt("CurrentBackground", 7);
    Save().backgroundState = {true, false, true, false};
    Save().backgroundPurchased = 2;
    Open("AreaSetup");
    EXPECT_EQ(area(), 0);
    EXPECT_FALSE(IsUsable("Previous"));
    // Area 1 is not owned and is passed over.
    Press("Next");
    EXPECT_EQ(area(), 2);
    EXPECT_FALSE(IsUsable("Next"));

    Script("press Previous\npress \"Sell area\"\nuntil text \"Refund value: 3000 shells\" 1\npress \"Sell it\"");
    // The area on show was sold, so the other one takes its place. It is now the only one, which
    // leaves nothing to go to and nothing to sell.
    EXPECT_EQ(area(), 2);
    EXPECT_EQ(Shells(), 3000);
    EXPECT_FALSE(IsUsable("Sell") || IsUsable("Previous") || IsUsable("Next"));
}

TEST_F(FreeShells, ThreeRoundsEmptyTheStockWhichSixHoursRefill) {
    Open("FishStore");
    const auto offer = Save().storeItem_specialFish;
    Press("Free shells");
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(Shows("STOCK (" + std::to_string(3 - round) + ")"));
        for (int item = 0; item < 5; ++item) WatchAd("Watch");
        // An hour passes between rounds and after the last one, which is why the six hours of the
        // empty stock show just under five below.
        Script("clock 1");
    }
    EXPECT_EQ(Shells(), 3 * 700);
    EXPECT_EQ(engine::Scenes::root().Find("Shells/Value")->Get<engine::Text>()->text, "2100");
    // Ads for shells must not renew the offers as the store's own ad does.
    EXPECT_EQ(Save().storeItem_specialFish, offer);
    Wait(0.1F);
    EXPECT_TRUE(Shows("04:59:5"));
    EXPECT_FALSE(Shows("STOCK") || IsUsable("Watch"));
    Script("clock 5\nuntil text \"STOCK (3)\" 1");
    EXPECT_TRUE(IsUsable("Watch"));
}

TEST_F(FreeShells, TheMainMenuPlaysItsOwnAdsAndTheRingSurvivesARestart) {
    session().LoadScene("Tanko_MainMenu_Original");
    // An ad that was skipped pays nothing; the retry that runs to its end pays the 60 of the first
    // item.
    Script("wait 2\nads skipped\npress \"Free shells\"\npress Watch\nuntil text \"No reward\"\nads finished");
    EXPECT_EQ(Shells(), 0);
    WatchAd("Retry");
    EXPECT_EQ(engine::Scenes::root().Find("ShellCounter/Value")->Get<engine::Text>()->text, "60");

    Kill();
    Boot();
    Open("FishStore");
    Press("Free shells");
    // The first item was paid before the restart, so the ring goes on with the second.
    session().WaitForText("2 of 5");
    EXPECT_EQ(Shells(), 60);
}

TEST_F(FreeShells, AnItemPaysOnceAndStaysHiddenWhenItsOldCountdownEnds) {
    Open("FishStore");
    Press("Free shells");
    WatchAd("Watch");
    WatchAd("Watch");
    // Reports a watched ad once more without one having played. The shells must stay at 140, 60
    // for the first item and 80 for the second.
    engine::Scenes::FindFirst<FreeShellsPanel>()->WatchedAds();
    Script("clock 7\nwait 0.1");
    EXPECT_EQ(Shells(), 140);
    EXPECT_TRUE(Shows("3 of 5"));
    EXPECT_FALSE(Shows("1 of 5") || Shows("2 of 5") || engine::Scenes::Find("Lock"));

    // Stamps the fourth item as just watched before the third is paid. When its turn comes it is
    // locked, with nearly five minutes to go.
    GameData::classicVerData->freeShellsDailyWatchAdTime.at(3) = platform::Clock::Now();
    WatchAd("Watch");
    EXPECT_TRUE(Shows("4 of 5") && Shows("00:04:5"));
    EXPECT_FALSE(IsUsable("Watch"));
}

TEST_F(FreeShells, AnAdsRewardThatCannotBeWrittenSaysSoInTheStoreUntilATryIsWritten) {
    Open("FishStore");
    Press("Free shells");
    // Placed before the ad, so the save of its reward is the first to be refused.
    RefusedWrites full(data.path(), "TankoData.gdn");
    WatchAd("Watch");
    EXPECT_TRUE(Shows("Not saved"));
    full.Lift();
    Press("Try again");
    Settle();
    EXPECT_FALSE(Shows("Not saved"));
    // Read from the disk, since the 60 shells in memory would be there even if the retry had
    // written nothing.
    EXPECT_EQ(platform::LoadRecord<TankoData>(GameData::localFilePath)->playerData->shells, 60);
}

}  // namespace
}  // namespace Tanko
