/*
 * Stocks a tank, closes the app, deletes one copy of the save and checks that the tank comes back
 * from the other. What lies in the tank is listed with its places before the app is killed and
 * again after it has booted, and the two lists are matched entry by entry. The parameterized tests
 * bring the tank into some state, make that round trip, and then check what the lists leave out,
 * such as the mode. The last test loses no file and uses the plain fixture.
 */
#include <fmt/format.h>

#include <filesystem>

#include "data/tanko/TankData.h"
#include "engine/physics/Collider.h"
#include "tanko/PocketTest.h"
#include "tanko/aliens/Enemies.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/level/Pet_Fish.h"
#include "tanko/level/fish/Fish.h"
#include "tanko/level/items/Food.h"
#include "tanko/level/items/Money.h"
#include "tanko/scenes/pocket/GunManager.h"
#include "tanko/scenes/pocket/PocketFishTankController.h"

namespace Tanko {
namespace {

using engine::NameOf;
using engine::Scenes::FindAll;

/// What is in the tank, and where.
using Census = std::multimap<std::string, Vec2>;

// The key holds the state that has to survive, such as an alien's health, so a wrong value shows
// up as one entry missing and one too many. Equal things stay separate entries under one key.
Census TakeCensus() {
    Census all;
    for (const auto& fish : Tank()._Fishes->GetAllInChildren<Fish>()) {
        const auto& record = fish->virtualFishData;
        all.emplace(fmt::format("{} {}", NameOf(fish->fishName), record ? record->name : "unbought"), fish->position());
    }
    for (const auto& pellet : FindAll<Food>()) all.emplace(NameOf(pellet->foodType), pellet->position());
    for (const auto& pet : FindAll<Pet_Fish>()) all.emplace(NameOf(pet->petName), pet->position());
    for (const auto& item : FindAll<Money>()) {
        // A Garvoth's snot in flight is the pet's, not the tank's.
        if (!item->isCollected && !item.As<Snot>())
            all.emplace(fmt::format("{} {}", NameOf(item->type), item->worth()), item->position());
    }
    for (const auto& alien : Tank()._Enemies->GetAllInChildren<Enemies>()) {
        if (!alien->IsDead) all.emplace(fmt::format("{} {}", NameOf(alien->alienType), alien->HP), alien->position());
    }
    return all;
}

// Pairs each earlier entry with the nearest later one of the same key and removes it from the
// copy, so one thing can't stand in for two. With two equal pellets before and one after, the
// second search gets an empty range and reports a missing pellet.
void ExpectSame(const Census& before, Census after) {
    constexpr float aFewFramesOfSwimming = 0.35F;
    for (const auto& [what, place] : before) {
        const auto [first, last] = after.equal_range(what);
        const auto distance = [&](const auto& entry) { return engine::Distance(entry.second, place); };
        const auto nearest = std::ranges::min_element(first, last, {}, distance);
        if (nearest == last) {
            ADD_FAILURE() << what << " is missing";
            continue;
        }
        // The distance has to be read before the erase, which makes the iterator invalid.
        EXPECT_LT(distance(*nearest), aFewFramesOfSwimming) << what;
        after.erase(nearest);
    }
    for (const auto& entry : after) ADD_FAILURE() << entry.first << " was not there before";
}

/// The parameter is the file that is lost while the app is closed, which leaves only the other copy of the save.
class PocketStoredTank : public PocketTest, public testing::WithParamInterface<const char*> {
protected:
    static int AlienHealth() {
        int total = 0;
        for (const auto& alien : Tank()._Enemies->GetAllInChildren<Enemies>()) total += alien->HP;
        return total;
    }

    /// One tap at an alien: a shot, or a pellet for a Wobbel.
    void Attack() {
        for (const auto& zone : Tank()._Enemies->GetAllInChildren<Collider>()) {
            if (!zone->HasTag("ShootingZone") || zone->position().y > Tank().tank_maxY) continue;
            session().TapWorld(zone->position());
            break;
        }
        Wait(0.25F);
    }

    // Stops at the first change of health in either direction, after at most 100 taps. ASSERT
    // leaves by a plain return, so a failure here ends this helper while the calling test goes on.
    void WoundAlien() {
        ASSERT_TRUE(session().RunUntil([] { return Tank().currentMode == Mode::Battle; }));
        Wait(0.5F);
        const int health = AlienHealth();
        for (int taps = 0; taps < 100 && AlienHealth() == health; ++taps) Attack();
        ASSERT_NE(AlienHealth(), health);
    }

    void LeaveAndComeBack() {
        Press("PauseButton");
        Wait(0.5F);
        const Census before = TakeCensus();
        Press("Main menu");
        session().WaitForScene("Tanko_MainMenu_Original");
        Kill();
        // The file goes only after Kill, when the app can't write it again, and before Boot reads
        // the save. As remove returns false for a file that doesn't exist, this also proves that
        // the copy had been written.
        ASSERT_TRUE(std::filesystem::remove(data.path() / GetParam()));
        Boot();
        Open("Main");
        session().Frames(2);  // Floor walkers come back at the floor's height, and then stand up.
        ExpectSame(before, TakeCensus());
    }
};

TEST_P(PocketStoredTank, APlayerBuysFeedsFightsLeavesAndFindsAllInPlace) {
    Shells() = 5000;
    Save().selectedPets = {PetName::Quessa, PetName::Luppa, PetName::Garvoth};
    Save().currentFoodQuantity = 3;
    Open("FishStore");
    // The stock is changed once the store has been open, and the store is then left and entered
    // again, so that the purchase is made from a shop opened with this Guppy in it.
    Save().storeItems->at(0)->fishType = FishName::Guppy;
    Go("Back", "Main");
    Go("Store", "FishStore");
    Press("Plain1");
    TypeName("Pip");
    Press("Buy");
    Settle();
    Go("Back", "Main");

    const Ref<Fish> pip = PocketTank().fishPurchased.at(0);
    ASSERT_TRUE(session().RunUntil([&] { return pip->IsHungry(); }, 60));
    // The wait in the loop's step runs after each tap, so the fish has a second to eat before its
    // hunger is looked at again.
    for (int taps = 0; taps < 20 && pip->IsHungry(); ++taps, Wait(1)) session().TapWorld({pip->position().x, 2.5F});
    EXPECT_FALSE(pip->IsHungry());

    session().TapWorld({5, 3});
    WatchAd("Call alien");
    Press("OK");
    EXPECT_FALSE(IsUsable("CallAlien"));
    WoundAlien();
    LeaveAndComeBack();
    EXPECT_EQ(Tank().currentMode, Mode::Battle);
    EXPECT_EQ(PocketTank().fishPurchased.at(0)->virtualFishData->name, "Pip");
    EXPECT_EQ(FindAll<Pet_Fish>().size(), 3U);
}

TEST_P(PocketStoredTank, EveryKindOfWoundedAlienComesBack) {
    for (int kind = 0; kind <= engine::Index(EnemyName::Haldrex); ++kind) {
        SCOPED_TRACE(NameOf(static_cast<EnemyName>(kind)));
        Open("Main");
        Tank().enemiesSpawner->AddEnemy(kind);
        WoundAlien();
        for (int taps = 0; taps < 4; ++taps) Attack();
        LeaveAndComeBack();
        Wait(3);
        // Empties the stored tank, so that the next kind doesn't start beside this alien.
        Save().tankData = {};
    }
}

TEST_P(PocketStoredTank, AVisitLeftWhileItIsAnnouncedIsAnnouncedAgain) {
    Open("Main");
    WatchAd("Call alien");
    Press("OK");
    ASSERT_EQ(Tank().currentMode, Mode::Warning);
    const auto called = Tank().enemiesSpawner->GetCalledAlien();
    ASSERT_TRUE(called);
    LeaveAndComeBack();
    EXPECT_EQ(Tank().currentMode, Mode::Warning);
    EXPECT_FALSE(IsUsable("CallAlien"));
    ASSERT_TRUE(session().RunUntil([] { return Tank()._Enemies->childCount() > 0; }, 10));
    EXPECT_EQ(Tank()._Enemies->Child(0).Get<Enemies>()->alienType, *called);
    ASSERT_TRUE(session().RunUntil([] { return IsUsable("CallAlien"); }, 5));

    // Once it is through, it is stored as the alien it has become, and comes back only as that.
    LeaveAndComeBack();
    EXPECT_EQ(Tank().currentMode, Mode::Battle);
    EXPECT_FALSE(Tank().enemiesSpawner->GetCalledAlien());
    EXPECT_TRUE(IsUsable("CallAlien"));
}

TEST_P(PocketStoredTank, PelletsValuablesFeedAndAnAliensRewardComeBack) {
    Own(FishName::Shellgnash)->hungryPoint = 5;
    Own(FishName::Chompette, 2);
    Save().currentFoodLv = 4;
    Open("Main");
    Tank().AddFish(FishName::Guppy, {-3, 2});
    Wait(0.1F);
    Tank().enemiesSpawner->DropItemVirtualMode(EnemyName::Zentrak, false, {0, 0});
    EXPECT_TRUE(engine::Scenes::FindFirst<GunBubble>());
    for (const Template& item : PocketTank().moneyPrefabs) {
        // Live food is on the Food layer, as the check near the end shows, so it is passed over
        // here and comes in through its own button instead.
        if (item->layer == engine::Index(LayerName::Money)) Instantiate(item, {-6, 0}, Tank()._Coins);
    }
    session().TapWorld({6, 2});
    Press("Live food");
    LeaveAndComeBack();
    EXPECT_EQ(Tank()._Foods->childCount(), 1);
    EXPECT_EQ(Tank()._SpecialMoney->Child(0).layer, engine::Index(LayerName::Food));
    EXPECT_NEAR(Tank()._Fishes->Child(2).Get<Fish>()->hungry, 20.8F, 0.2F);
}

// Each run is named after the copy that is left, not the one lost: index 0 loses TankoData.gdn and
// is FromTheCloud. Reordering the values would swap the names.
INSTANTIATE_TEST_SUITE_P(PocketSaves, PocketStoredTank, testing::Values("TankoData.gdn", "cloud.sqlite"),
                         [](const auto& lost) { return lost.index == 0 ? "FromTheCloud" : "FromTheFile"; });

using PocketQuitting = PocketTest;

TEST_F(PocketQuitting, StoresTheTankWithTheFishInsideAHemrick) {
    Save().selectedPets = {PetName::Hemrick};
    Open("Main");
    Tank().AddFish(FishName::Guppy, Tank()._Pets->Child(0).position() + Vec2{1, 0});
    Tank().enemiesSpawner->AddEnemy(engine::Index(EnemyName::Zentrak));
    // The swallowed fish is no longer a child of _Fishes, so storing only that container's
    // children would lose it. The count of 1 after the restart shows that it was stored all the
    // same.
    ASSERT_TRUE(session().RunUntil([] { return Tank()._Fishes->childCount() == 0; }));
    Restart();
    Kill();
    Boot();
    Open("Main");
    EXPECT_EQ(Tank()._Fishes->childCount(), 1);
}

}  // namespace
}  // namespace Tanko
