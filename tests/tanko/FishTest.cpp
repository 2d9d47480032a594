/*
 * Places fish and items in an emptied tank, sets hunger, speed or mode by hand, lets game time
 * pass with Wait and checks what became of them. Refs turn false once their object is destroyed,
 * so a test can tell a dead fish that is still sinking from one that has gone. HungryFish gives a
 * fish that looks for food at once, and BoughtFish ties one to a pocket record that the test can
 * read back. Tests that loop over cases clear the tank between them, because leftover fish or food
 * would change the next case's targets and counts.
 */
#include "data/tanko/PocketFishData.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "tanko/TankTest.h"
#include "tanko/level/fish/Breeder.h"
#include "tanko/level/fish/FloorFish.h"
#include "tanko/level/fish/Guppy.h"
#include "tanko/level/items/Food.h"
#include "tanko/level/items/Money.h"
#include "tanko/pets/Hemrick.h"

namespace Tanko {
namespace {

/// An empty tank without aliens.
class FishTest : public TankTest {
protected:
    void SetUp() override {
        OpenLevel();
        ClearTank();
    }

    Ref<Fish> HungryFish(const std::string& name, Vec2 position) {
        const auto fish = PlaceFish(name, position);
        // Low enough that the fish looks for food at once, yet enough to outlast the few seconds
        // of a case.
        fish->hungry = 16;
        return fish;
    }

    /// Sets the fish up as the pocket tank does with a bought one.
    static Ref<Fish> BoughtFish(const std::string& name, std::shared_ptr<PocketFish_FishPurchasedData> record) {
        // The mode is shared state and must be set before AddFish, so that the fish is created in
        // a virtual tank. It stays Virtual for the rest of the test.
        GameManager::gameplayMode = GamePlayMode::Virtual;
        const auto fish = Tank().AddFish(Template::Load("_Tanko/Templates/Fish/" + name), {0, 0}).Get<Fish>();
        // A caller that keeps its own pointer to the record sees the hunger and status that the
        // fish writes into it.
        fish->SetupVirtualFish(std::move(record), {}, true);
        return fish;
    }

    static int Count(MoneyType type) {
        // Searches for money by component rather than in one of the tank's lists, so a drop counts
        // whichever list holds it.
        return static_cast<int>(
            std::ranges::count_if(engine::Scenes::FindAll<Money>(), [&](auto item) { return item->type == type; }));
    }
};

TEST_F(FishTest, StarvesOnlyInPeaceThenSinksAndGoes) {
    const auto fish = PlaceFish("SmallGuppy", {0, 0});
    Tank().currentMode = Mode::Battle;
    // Longer than the roughly 21 seconds that this fish lasts in peace, so it would be dead by now
    // if battle made it hungry.
    Wait(30);
    Tank().currentMode = Mode::Normal;
    Wait(20.5F);
    EXPECT_FALSE(fish->IsDead);
    // A tank without living fish counts as lost. The second guppy keeps the game going while the
    // first one starves.
    PlaceFish("SmallGuppy", {0, 0});
    Wait(1);
    // Death moves the fish to another list but leaves the object alive, so the Ref still holds
    // here and turns false after the sinking.
    EXPECT_EQ(fish->object().parent(), Tank()._DeadFishes);
    Wait(9);
    EXPECT_FALSE(fish);
}

TEST_F(FishTest, EachFoodLastsItsOwnTime) {
    struct Case {
        std::string food;
        int lasts, hungryBelow, growth;
    };
    for (const Case& meal : {Case{"FoodLv1", 22, 17, 1}, {"FoodLv2", 25, 18, 2}, {"SuperFood", 32, 20, 5}}) {
        SCOPED_TRACE(meal.food);
        ClearTank();
        const auto fish = HungryFish("LargeGuppy", {-2, 0});
        // The pellet lies away from the fish, which has to swim to it within the three seconds
        // below.
        PlaceItem(meal.food, {2, 2}, Tank()._Foods);
        Wait(3);
        EXPECT_EQ(fish->MAX_HUNGRY, meal.lasts);
        EXPECT_EQ(fish->LIMITED_HUNGRY, meal.hungryBelow);
        // The fish is new in each case, so its growth is that of this single meal, such as 2 for
        // FoodLv2.
        EXPECT_EQ(fish->growth, meal.growth);
    }
}

TEST_F(FishTest, APelletFeedsOneFishWhichThenGrowsAndOpensTheShop) {
    const auto first = HungryFish("SmallGuppy", {0, 0});
    const auto second = HungryFish("SmallGuppy", {0, 0});
    // One short of growing: the pellet's 1 brings the growth to the 3 at which a small guppy
    // becomes a medium one.
    first->growth = second->growth = 2;
    EXPECT_FALSE(ShopItem(0)->button->interactable);
    PlaceItem("FoodLv1", {0, 0}, Tank()._Foods);
    Wait(0.2F);
    // Growing replaces the fish with a new object, so the Ref of the one that ate is false and the
    // other still holds. If both had eaten, both would be false.
    EXPECT_NE(bool(first), bool(second));
    // The grown fish joins at the end of the list, behind the one that went hungry.
    EXPECT_EQ(Tank()._Fishes->Child(1).Get<Guppy>()->guppyLevel, 2);
    EXPECT_TRUE(ShopItem(0)->button->interactable);
}

TEST_F(FishTest, TakesTheNearestPelletUnlessThereAreTooMany) {
    for (const int pellets : {25, 26}) {
        ClearTank();
        const auto fish = HungryFish("KingGuppy", {-6, 0});
        // The far pellets go in first and the near one last. With 25 the near one has index 24 and
        // is chosen by distance; with 26 the fish takes index 0, although it is farther away.
        for (int i = 1; i < pellets; ++i) PlaceItem("FoodLv1", {6, 2}, Tank()._Foods);
        PlaceItem("FoodLv1", {-3, 2}, Tank()._Foods);
        Wait(0.1F);
        EXPECT_EQ(fish->target->siblingIndex(), pellets == 25 ? 24 : 0);
    }
}

// Kettu's pellets are looked for only when the tank has none, and a crowded tank takes the first of them.
TEST_F(FishTest, APelletThatKettuShotIsTakenWhenTheTankHasNone) {
    for (const int potions : {25, 26}) {
        SCOPED_TRACE(potions);
        ClearTank();
        const auto fish = HungryFish("KingGuppy", {-6, 0});
        // A king does not take star potions, so these merely bring the tank's food to 25 or 26
        // pieces and leave the fish to look among Kettu's pellets. There the nearer one is second,
        // at index 1.
        for (int i = 0; i < potions; ++i) PlaceItem("StarPotion", {6, 2}, Tank()._Foods);
        PlaceItem("FoodLv1", {6, 2}, Tank()._KettuFoods);
        PlaceItem("FoodLv1", {-3, 2}, Tank()._KettuFoods);
        Wait(0.1F);
        ASSERT_TRUE(fish->target);
        EXPECT_EQ(fish->target->parent(), Tank()._KettuFoods);
        EXPECT_EQ(fish->target->siblingIndex(), potions == 25 ? 1 : 0);
    }
}

TEST_F(FishTest, TheStarPotionSuitsOnlyALargeGuppy) {
    const auto drink = [&](const std::string& name) {
        ClearTank();
        // Keeps a living fish in the tank when the potion kills the drinker.
        PlaceFish("Megamaw", {7, 0});
        const auto fish = HungryFish(name, {0, 0});
        PlaceItem("StarPotion", {0, 0}, Tank()._Foods);
        Wait(0.2F);
        return fish;
    };
    EXPECT_TRUE(drink("MediumGuppy")->IsDead);
    EXPECT_FALSE(drink("KingGuppy")->IsDead);
    // Must come before the next drink, which clears the tank: the potion that the king left is
    // still there.
    EXPECT_EQ(Tank()._Foods->childCount(), 1);
    // The large guppy is not dead but replaced by another fish, which is why its Ref is false.
    // That fish then drops the star counted below.
    EXPECT_FALSE(drink("LargeGuppy"));
    Wait(6.5F);
    EXPECT_EQ(Count(MoneyType::Star), 1);
}

TEST_F(FishTest, EveryHunterCatchesItsPrey) {
    struct Case {
        std::string hunter, prey;
        bool preyIsFish;
        Vec2 preyAt;
    };
    for (const Case& hunt : {Case{"Carnivore", "SmallGuppy", true, {2, 0}},
                             {"Megamaw", "Carnivore", true, {2, 0}},
                             {"Chompette", "SmallGuppy", true, {2, -1.5F}},
                             {"Shellgnash", "Beetle", false, {2, -3}},
                             {"Glintmaw", "Star", false, {2, 0}}}) {
        SCOPED_TRACE(hunt.hunter);
        ClearTank();
        // All hunters start at the bottom, where the floor fish among them belong.
        const auto hunter = HungryFish(hunt.hunter, {-2, Tank().tank_minY});
        const Ref<Object> prey = hunt.preyIsFish ? PlaceFish(hunt.prey, hunt.preyAt)->object()
                                                 : PlaceItem(hunt.prey, hunt.preyAt, Tank()._SpecialMoney);
        // Prey that stands still stays where the case put it, within the hunter's reach.
        if (hunt.preyIsFish) prey->Get<Fish>()->speed = 0;
        Wait(4);
        EXPECT_FALSE(prey);
        // A full stomach of 30 shows that the hunter itself had the meal and the prey did not
        // vanish in some other way.
        EXPECT_EQ(hunter->MAX_HUNGRY, 30);
        // A floor fish rises to snatch its prey and must be back down by now; 0.6 is the tolerance
        // for its resting height.
        if (hunter->IsFloorFish()) {
            EXPECT_LT(hunter->position().y, Tank().tank_minY + 0.6F);
        }
    }
    // The Glintmaw is the last case and no clearing follows it, so its diamond is still there
    // after the loop.
    EXPECT_EQ(Count(MoneyType::Diamond), 1) << "the Glintmaw pays for its star";
}

TEST_F(FishTest, TheCountOfLivingFishFollowsEveryChangeAtOnce) {
    struct Case {
        std::string change;
        std::function<void(Fish&)> befall;
    };
    const Case cases[] = {
        {"explodes", [](Fish& fish) { fish.Explode(true); }},
        {"starves", [](Fish& fish) { fish.hungry = 0.01F; }},
        {"is eaten", [&](Fish& fish) { HungryFish("Carnivore", fish.position()); }},
        {"is revived", [](Fish& fish) { fish.Explode(false), fish.Revive(false); }},
        {"turns into a pet", [](Fish& fish) { fish.hungry = 1, dynamic_cast<Guppy&>(fish).GarvothTransform(); }},
        {"grows while the tank counts",
         [](Fish& fish) {
             // With growth at 2, the meal of 1 makes the fish grow, which swaps one object for
             // another.
             fish.growth = 2;
             fish.FeedFood(1, FoodType::Lv1);
             // Asked in the same call as the growth, before a frame has passed, so the count is
             // taken in the middle of the swap.
             EXPECT_FALSE(Tank().IsGameOver());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Wait(1);  // For the checks that the last case put off.
        ClearTank();
        EXPECT_TRUE(Tank().IsGameOver()) << "which counts afresh the fish that the clearing took away";
        // This fish stays out of reach of what befalls the other, so the expected count is 1 after
        // a death and 2 after a revival or growth.
        PlaceFish("LargeGuppy", {-6, 3});
        const auto fish = PlaceFish("SmallGuppy", {4, 0});
        fish->speed = 0;
        c.befall(*fish);
        Wait(0.3F);  // Less than the game over check waits after a death.
        // Counts from the list itself as the yardstick for the tank's running count. A dead fish
        // may still be in the list and is skipped.
        const auto living = std::ranges::count_if(Tank()._Fishes->childList(),
                                                  [](const auto& one) { return !one->template Get<Fish>()->IsDead; });
        EXPECT_EQ(Tank().activeFishCount, living);
    }
}

TEST_F(FishTest, DropsWaitForPeaceAndAPunchHurriesThem) {
    const auto fish = PlaceFish("LargeGuppy", {0, 2});
    Tank().currentMode = Mode::Battle;
    Wait(10);
    EXPECT_EQ(Count(MoneyType::Gold), 0);
    Tank().currentMode = Mode::Normal;
    // The punch comes after the return to peace, and the gold must follow within a tenth of a
    // second.
    EXPECT_TRUE(fish->TouchEbrunPunch());
    Wait(0.1F);
    EXPECT_EQ(Count(MoneyType::Gold), 1);
}

TEST_F(FishTest, ABreederGivesBirthUnlessItIsDead) {
    PlaceFish("LargeBreeder", {-3, 2}).As<Breeder>()->ChangeSpawnItemTime(1);
    const auto dead = PlaceFish("LargeBreeder", {3, 2}).As<Breeder>();
    dead->ChangeSpawnItemTime(1);
    dead->Explode(false);
    // Time for one birth at about 1 second but not for a second one at 2. A guppy from the dead
    // breeder would make the count 2.
    Wait(1.5F);
    EXPECT_EQ(Tank()._Fishes->GetAllInChildren<Guppy>().size(), 1);
}

TEST_F(FishTest, ABombSparesAKingAndKillsAnyOther) {
    const auto king = PlaceFish("KingGuppy", {-4, 0});
    const auto large = PlaceFish("LargeGuppy", {4, 0});
    // Both bombs touch a fish from the start. The king's must stay without going off and then
    // disappear by itself within the next five seconds.
    const Ref<Object> dud = PlaceItem("Bomb", king->position(), Tank()._Coins);
    const Ref<Object> bomb = PlaceItem("Bomb", large->position(), Tank()._Coins);
    Wait(0.1F);
    EXPECT_TRUE(dud && !king->IsDead);
    EXPECT_TRUE(!bomb && large->IsDead);
    Wait(5);
    EXPECT_FALSE(dud);
}

TEST_F(FishTest, ABoughtFishKeepsItsSavedHungerAndCannotDie) {
    const auto record = std::make_shared<PocketFish_FishPurchasedData>();
    record->hungryPoint = 4;
    const auto fish = BoughtFish("LargeGuppy", record);
    Wait(1);
    EXPECT_NEAR(record->hungryPoint, 3, 0.1F);
    // Eleven seconds have now drained a hunger of 4, which must stop at 0 and not run on to -7.
    Wait(10);
    fish->Explode(true);
    EXPECT_FALSE(fish->BeEaten() || fish->IsDead);
    EXPECT_EQ(record->hungryPoint, 0);
    EXPECT_LT(record->status, 59.5F);
    EXPECT_EQ(Count(MoneyType::Gold), 0) << "a starving fish holds its drop";
}

TEST_F(FishTest, AReleasedPocketGlintmawDropsAgain) {
    const auto record = std::make_shared<PocketFish_FishPurchasedData>();
    record->hungryPoint = -1;
    const auto fish = BoughtFish("Glintmaw", record);
    Wait(0.1F);
    // Switched off, so that the drop and the return to the floor both depend on the release
    // bringing the fish back.
    fish->object().SetActive(false);
    Tank().StartReleaseFish({fish->object()}, {}, {0, 0}, false, 0);
    // Taken from the fish's own drop interval, with a little extra for the frame in which the
    // diamond appears.
    Wait(fish->time_Max + 0.1F);
    EXPECT_EQ(Count(MoneyType::Diamond), 1);
    EXPECT_LT(fish->position().y, Tank().tank_minY + 0.6F);
}

TEST_F(FishTest, APocketFishRevivedDuringThePizzaPauseSwimsOn) {
    GameManager::gameplayMode = GamePlayMode::Virtual;
    const auto fish = Tank().AddFish(FishName::Guppy, {0, 0}).Get<Fish>();
    fish->SetupVirtualFish(PocketFish_FishData());
    const float speed = fish->speed;
    Object& pizza = Object::Create("Pizza");
    fish->SetPizza(pizza);
    // From here the fish is put in the state of one that died while held by the pizza: attacked,
    // without movement and with the pizza already gone. Nothing but Revive is left to set it
    // swimming again.
    fish->Attacked = true;
    fish->Explode(false);
    fish->wobbelPizza = {};
    fish->FishMovement = {0, 0};
    ASSERT_TRUE(fish->Revive(true));
    EXPECT_EQ(fish->hungry, 19);
    Wait(0.1F);
    EXPECT_EQ(fish->speed, speed);
    EXPECT_FALSE(fish->Attacked);
    EXPECT_GT(engine::Length(fish->myBody->velocity), 0);
}

// The pellet that it touches came while it was full, so only its own search can find that it touches it.
TEST_F(FishTest, AFishThatLosesItsPelletEatsTheOneItAlreadyTouches) {
    for (const char* name : {"KingGuppy", "SmallGuppy"}) {  // The small one looks for a star potion first.
        const auto fish = HungryFish(name, {0, 0});
        // Without speed it neither reaches the far pellet nor drifts off the near one.
        fish->speed = 0;
        Object& far = PlaceItem("FoodLv1", {6, 2}, Tank()._Foods);
        Wait(0.05F);
        ASSERT_EQ(fish->target, &far);
        // A full fish ignores the pellet that now appears on top of it, so the moment of first
        // contact passes without a meal.
        fish->hungry = 100;
        const Ref<Object> near = PlaceItem("FoodLv1", fish->position(), Tank()._Foods);
        Wait(0.05F);
        fish->hungry = 16;
        Wait(0.05F);
        // Hungry again, it still holds on to the far target and leaves the near pellet alone.
        // Without this check the final one could pass because of an earlier bite.
        ASSERT_TRUE(near);
        ASSERT_EQ(fish->target, &far);
        far.Destroy();
        Wait(0.05F);
        EXPECT_FALSE(near) << name;
        ClearTank();
    }
}

// Unlike a fish after pellets, a Chompette that changes prey goes on with the hunt it has seen.
TEST_F(FishTest, AChompetteThatChangesPreyDoesNotSnapAtOnceAtTheOneItTouches) {
    const auto chompette = HungryFish("Chompette", {-2, Tank().tank_minY});
    chompette->speed = 0;
    const auto first = PlaceFish("SmallGuppy", {1, Tank().tank_minY + 1});
    first->speed = 0;
    Wait(0.1F);
    ASSERT_EQ(chompette->target, &first->object());
    EXPECT_FALSE(chompette->canAutoChangeMovement);

    // Full just while the second guppy is placed, so that its arrival on the same spot is not
    // taken as a catch.
    chompette->hungry = 100;
    const auto second = PlaceFish("SmallGuppy", chompette->position());
    second->speed = 0;
    chompette->hungry = 16;
    // Lifts the first guppy to the top of the tank, which makes the one beside the Chompette the
    // prey to choose.
    first->object().SetPosition({1, Tank().tank_maxY - 1});
    Wait(0.05F);
    ASSERT_TRUE(second);
    EXPECT_EQ(chompette->target, &second->object());
}

TEST_F(FishTest, AFloorFishThatLosesItsShelterSinksBack) {
    const auto fish = PlaceFish("Glintmaw", {0, 2});
    Object& shelter = Object::Create("Hemrick");
    // Off before the Hemrick is added, so the fish holds a shelter that exists but is not active,
    // and has to sink from height 2 by itself.
    shelter.SetActive(false);
    fish->hemrick = shelter.Add<Hemrick>();
    Wait(2.5F);
    EXPECT_LT(fish->position().y, Tank().tank_minY + 0.6F);
}

}  // namespace
}  // namespace Tanko
