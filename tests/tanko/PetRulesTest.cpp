/*
 * Checks rules that reach beyond one pet's own act: forms taken and undone, effects that must not
 * pile up or outlast a battle, tuning values, and leaving a level in mid-battle. Most tests open a
 * level or an empty tank, set modes, forms or fields by hand, and let game time pass until the
 * rule can be seen. Tank() holds the state they share with the pets, above all the current mode
 * and the child lists. The planner test at the end needs no tank and compares computed paths with
 * a table.
 */
#include "PetTest.h"
#include "PocketTest.h"
#include "data/testing/TestingController.h"
#include "engine/render/SpriteRenderer.h"
#include "tanko/aliens/EnemiesSpawner.h"
#include "tanko/aliens/Zones.h"
#include "tanko/level/Behaviours.h"
#include "tanko/level/fish/FishBound.h"
#include "tanko/pets/Davlo.h"
#include "tanko/pets/Ebrun.h"
#include "tanko/pets/EscapePlanner.h"
#include "tanko/pets/Harro.h"
#include "tanko/pets/Hemrick.h"
#include "tanko/pets/Kavim.h"
#include "tanko/pets/Melbin.h"
#include "tanko/pets/Movrik.h"
#include "tanko/pets/Sollen.h"

namespace Tanko {
namespace {

TEST_F(PetTest, KavimTakesEveryFormAndUndoesItWhileABattleRages) {
    OpenLevel({.pets = {PetName::Kavim}, .upgraded = true});
    const auto kavim = Tank().FindPet<Kavim>();
    const auto figure = kavim->kavimBody->Get<engine::SpriteRenderer>();
    const int fish = Tank()._Fishes->childCount();
    PlaceAlien("Thurnok", {4, -2});
    for (const PetName form : engine::ValuesOf<PetName>()) {
        if (form == PetName::Kavim) continue;
        SCOPED_TRACE(engine::NameOf(form));
        kavim->TransformPet(form);
        Wait(3);
        const auto pet = kavim->GetTransformedPet()->Get<Pet_Fish>();
        EXPECT_EQ(pet->petName, form);
        EXPECT_LT(engine::Distance(pet->position(), kavim->position()), 0.5);
        // Kavim's own figure is hidden while a form stands in for it, and must show again once the
        // form is dropped.
        EXPECT_EQ(figure->color.a, 0);

        kavim->TransformPet(PetName::Kavim);
        Wait(1.2F);
        // Pets are spread over two parents, so both are counted. One in total means that only
        // Kavim itself is left.
        EXPECT_EQ(Tank()._Pets->childCount() + Tank()._Pets_Garvoth->childCount(), 1);
        EXPECT_EQ(figure->color.a, 1);
        EXPECT_EQ(Tank()._Fishes->childCount(), fish) << "a Hemrick gives its fish back";
        EXPECT_FALSE(engine::Scenes::FindFirst<AttractZone>());
    }
}

TEST_F(PetTest, KavimTurnsRoundAtEveryNewHeadingThatCrossesTheUprightEvenWhenItsFacingStays) {
    OpenEmptyTank(false);
    const auto kavim = PlacePet<Kavim>(PetName::Kavim, {0, 1});
    for (int heading = 0; heading < 6; ++heading) {
        // Zero marks the old heading as spent, so the next nonzero value is known to be new, and
        // the turn must be playing when it appears.
        kavim->FishMovement = {0, 0};
        ASSERT_TRUE(Within(3, [&] { return kavim->FishMovement != Vec2(0, 0); }));
        EXPECT_EQ(kavim->myAni->state(), "turn");
    }
}

TEST_F(PetTest, APunchUndoesAnyFormButEbrunsOwn) {
    OpenEmptyTank(false);
    const auto ebrun = PlacePet<Ebrun>(PetName::Ebrun, {0, 1});
    const auto kavim = PlacePet<Kavim>(PetName::Kavim, {6, 1});
    ebrun->speed = kavim->speed = 0;
    kavim->TransformPet(PetName::Ebrun);
    Wait(0.5F);
    EXPECT_TRUE(kavim->GetTransformedPet()->Get<Ebrun>()->Punch());
    Wait(1.5F);
    EXPECT_EQ(kavim->currentForm, PetName::Ebrun);

    kavim->TransformPet(PetName::Lurenna);
    Wait(0.5F);
    // Puts the form 1.4 in front of the puncher, whose front is opposite to the sign of its x
    // scale: a scale of 1 gives -1.4.
    kavim->GetTransformedPet()->SetPosition({-1.4F * ebrun->object().localScale().x, 1});
    ebrun->StopAllRoutines();  // It keeps facing that way.
    TapAt(ebrun->position());
    Wait(1.5F);
    EXPECT_EQ(kavim->currentForm, PetName::Kavim);
    EXPECT_FALSE(kavim->kavimButton->interactable) << "the lock runs on";
}

TEST_F(PetTest, EachHarroFormDiscountsTheRandomItemsOnce) {
    OpenLevel({.tank = 2, .pets = {PetName::Kavim}, .upgraded = true, .mode = GamePlayMode::Random});
    const auto pricesAs = [&](PetName form) {
        Tank().FindPet<Kavim>()->TransformPet(form);
        Wait(1.2F);
        std::vector<int> prices;
        for (const auto& item : Tank().shopItemManager->shopItemButtons) prices.push_back(item ? item->price : 0);
        return prices;
    };
    const auto full = pricesAs(PetName::Kavim);
    const auto discounted = pricesAs(PetName::Harro);
    // Vectors compare by the first element that differs, so this asks that the first changed price
    // went down.
    EXPECT_LT(discounted, full);
    // Leaving for another form and coming back must give the same prices again; a discount taken
    // off discounted prices would come out lower.
    pricesAs(PetName::Borrim);
    EXPECT_EQ(pricesAs(PetName::Harro), discounted);
}

TEST_F(PetTest, NoBuffIsHandedOutAfterABattleThatEndedDuringMovriksShow) {
    OpenLevel({.pets = {PetName::Movrik, PetName::Davlo}, .upgraded = true});
    Tank().currentMode = Mode::Battle;
    Wait(1);
    ASSERT_TRUE(Tank().FindPet<Movrik>()->isShowingSkill);
    // The battle ends while the show is still running, so the buff due from it must be dropped.
    // The six seconds below give a late one time to appear.
    Tank().currentMode = Mode::Normal;
    EXPECT_FALSE(Within(6, [] { return Tank().FindPet<Davlo>()->movrikBuff > 1; }));
}

TEST_F(PetTest, APelletFeedsOneSollenWhoseDropStaysWithinItsItems) {
    OpenEmptyTank(true);
    for (int i = 0; i < 2; ++i) {
        const auto sollen = PlacePet<Sollen>(PetName::Sollen);
        sollen->isHungry = true;
        sollen->feedFoodNumber = 1;
        // Two items against five drop rates: a pick made from the rates alone could point past the
        // end of the list.
        sollen->ItemHold.resize(2);
        sollen->dropRate_Upgraded = {100, 0, 0, 0, 0};
    }
    PlaceItem("FoodLv1", {0, 1.5F}, Tank()._Foods);
    // Both pets are hungry and one pellet would fill either, so two drops would mean that the
    // pellet was eaten twice.
    EXPECT_EQ(DropsWithin(2).size(), 1U);
}

TEST_F(PetTest, HemrickGivesTheFirstFartherFishsPlaceToANearerOneAndRefillsThePlaceOfADeadOne) {
    OpenEmptyTank(false);
    const auto first = PlaceStillFish("SmallGuppy", {5, 0});
    const auto second = PlaceStillFish("SmallGuppy", {8, 0});
    const auto third = PlaceStillFish("SmallGuppy", {3, 0});
    const auto hemrick = PlacePet<Hemrick>(PetName::Hemrick);
    hemrick->capacity = 2;
    Tank().currentMode = Mode::Battle;
    Wait(0.1F);
    // With two places, the fish at x 5 and 8 come first. The one at 3 is nearer than the first and
    // takes its place, though the one at 8 is farther still.
    EXPECT_EQ(hemrick->targets, std::vector({third, second}));
    second->Die();
    // No time passes between the death and this check, so the free place must be refilled within
    // Die() itself.
    EXPECT_EQ(hemrick->targets, std::vector({third, first}));
}

TEST_F(PetTest, LeavingALevelWithEveryPetInMidBattleGoesQuietly) {
    const auto all = engine::ValuesOf<PetName>();
    OpenLevel({.pets = {all.begin(), all.end()}, .upgraded = true});
    PlaceAlien("Zentrak", {4, -3});
    // Waiting for a full Hemrick makes sure that the level is left while fish are still inside a
    // pet.
    ASSERT_TRUE(Within(10, [] { return Tank().FindPet<Hemrick>()->hasFish; }));
    OpenLevel();
    EXPECT_EQ(Tank()._Pets->childCount(), 0);
}

TEST_F(PetTest, Long_ThePetsAloneBeatEveryKindOfAlien) {
    const auto all = engine::ValuesOf<PetName>();
    for (const std::string kind :
         {"Krovax", "Thurnok", "Wobbel", "Zentrak", "Quorlix", "Vandrel", "ShieldingVandrel", "Dravoloth"}) {
        OpenLevel({.tank = 5, .pets = {all.begin(), all.end()}, .upgraded = true});
        // No further aliens may join, or the empty enemy list awaited below might not come.
        Tank().enemiesSpawner->StopAllRoutines();
        for (int i = 0; i < 30; ++i) Tank().AddFish(FishName::Guppy);
        Tank().currentMode = Mode::Battle;
        Instantiate(Template::Load("_Tanko/Templates/Aliens/" + kind), {3, -2}, Tank()._Enemies);
        EXPECT_TRUE(Within(60, [] { return Tank()._Enemies->childCount() == 0; })) << kind;
        Wait(3);
    }
}

TEST_F(PetTest, EveryTunableCanBeWrittenAndReadBackOrKept) {
    OpenEmptyTank(false);
    for (const PetName name : engine::ValuesOf<PetName>()) {
        SCOPED_TRACE(engine::NameOf(name));
        const Parameters tuned = Tank().petPrefabs.at(engine::Index(name))->Get<Pet_Fish>()->GetParameter();
        const auto pet = Tank().AddPet(name, Vec2(0, 0)).Get<Pet_Fish>();
        ASSERT_GE(tuned.size(), 2U);
        pet->SetParameter(Parameters(tuned.size(), keepParameter));
        EXPECT_EQ(pet->GetParameter(), tuned);

        Parameters changed = tuned;
        // Writes 1, 2, 3 and so on. Since the values differ, two tunables swapped between writing
        // and reading would show up.
        for (std::size_t i = 0; i < tuned.size(); ++i) changed[i] = static_cast<float>(i + 1);
        pet->SetParameter(changed);
        // The switches always read as 0.
        if (name == PetName::Corva || name == PetName::Zidel) changed.back() = 0;
        if (name == PetName::Ebrun) changed.at(4) = 0;
        EXPECT_EQ(pet->GetParameter(), changed);
        // Corva has a switch as well but gets no DraggableObject from it.
        EXPECT_EQ(static_cast<bool>(pet->Get<DraggableObject>()), name == PetName::Zidel || name == PetName::Ebrun);
    }
    Wait(1);  // They live on with those odd values; the session fails on any exception.
}

TEST_F(PetTest, TheDeveloperToolsOverridesReachAPetAsItIsCreated) {
    // Has to be set before the tank opens, because the TestingController is used straight after
    // that.
    options.developer = true;
    OpenEmptyTank(true);
    TestingController& tools = *TestingController::instance;
    constexpr float keep = keepParameter;
    tools.testingData->SetParameter(PetName::Davlo, {keep, keep, keep, keep, 77.9F, keep});
    tools.testingData->SetParameter(PetName::Zidel, {keep, keep, keep, keep, keep, keep, 1});
    tools.testingData->SetParameter(PetName::Corva, {keep, keep, keep, keep, keep, 0.5F, 1});
    float guideLine = 0;
    const auto subscription = tools.OnGuideLine.Subscribe([&](float y) { guideLine = y; });

    EXPECT_EQ(PlacePet<Davlo>(PetName::Davlo)->AttackDamage, 77);
    EXPECT_TRUE(PlacePet(PetName::Zidel)->Get<DraggableObject>());
    const auto bound = PlacePet(PetName::Corva)->Get<FishBound>();
    Wait(0.1F);
    EXPECT_EQ(bound->GetScale_maxY(), 0.5F);
    EXPECT_EQ(guideLine, bound->GetMaxY(true));
}

using PocketPetTest = PocketTest;

TEST_F(PocketPetTest, EveryPetLivesInThePocketTankWhereMelbinKeepsOneGuppy) {
    GameData::playerData->upgradePet.fill(true);
    Save().selectedPets = engine::ValuesOf<PetName>();
    Own(FishName::Guppy);
    Open("Main");
    // Three and a half breeding cycles leave time for several births, yet only two fish may be
    // there: the guppy it started with and a single newborn.
    Wait(3.5F * (Tank().FindPet<Melbin>()->delayTime + Tank().FindPet<Melbin>()->breedTime));
    EXPECT_EQ(Tank()._Fishes->GetAllInChildren<Fish>().size(), 2U);

    Tank().FindPet<Harro>()->object().Destroy();  // There is no shop to lock again.
    Press("KavimButton");
    Press("LuppaForm");
    Wait(1);
    EXPECT_EQ(Tank().FindPet<Kavim>()->currentForm, PetName::Luppa);
}

TEST(EscapePlannerTest, FindsTheWayAlongTheWalls) {
    struct Case {
        const char* what;
        Vec2 yostik;
        std::vector<Vec2> aliens, path;
    };
    // The cases share a tank from (-10, -5) to (10, 5), and a path lists the points still to
    // reach, without the start. In the first, the alien is at the lower left, so the goal is the
    // top right: up to (-4, 5), then along to (10, 5). In the last two, the nearer alien is 2.6 or
    // 2.5 below the start, and only at 2.5 does it block the side lane too.
    const std::vector<Case> cases{
        {"away to the alien's opposite quarter, along the top", {-4, 2}, {{-4, -2}}, {{-4, 5}, {10, 5}}},
        {"the centre counts as top right", {0, 0}, {{-4, -2}}, {{10, 5}}},
        {"along a side wall", {4, 2}, {{-4, 2}}, {{10, 2}, {10, -5}}},
        {"an alien between it and the side wall", {-4, -2}, {{-6, -1}}, {{-4, -5}, {10, -5}}},
        {"an alien between it and the floor", {-4, -2}, {{-3, -4}}, {{-10, -2}, {-10, 5}}},
        {"an alien inward, mostly above", {-4, -4}, {{-3, -1}}, {{-4, -5}, {10, -5}}},
        {"both lanes open and equal", {-4, 4}, {{-8, 4}, {-7, 3}}, {{-4, -5}}},
        {"both lanes open, fewer aliens beside", {-4, 4}, {{-8, 4}, {-7, 3}, {-9, -3}}, {{10, 4}}},
        {"the lane down is blocked", {-4, 4}, {{-8, 4}, {-3, 1.4F}}, {{10, 4}}},
        {"both lanes are blocked, one only just", {-4, 4}, {{-9, 4}, {-3, 1.5F}}, {{-4, 5}, {10, 5}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EscapePlanner({{-10, -5}, {10, 5}}, c.yostik, c.aliens).Plan(), c.path) << c.what;
}

}  // namespace
}  // namespace Tanko
