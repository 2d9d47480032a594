/*
 * Runs one scenario per pet, once plain and once upgraded, and checks what the pet does to the
 * tank around it. The test body opens an empty tank and calls the scenario found in a table of
 * member function pointers at the pet's enum index. A scenario places the pet, gives it something
 * to react to, lets game time pass and compares the result with the expected effect, often taken
 * from the pet's own tuning. The tank is shared state: scenarios read and change its mode, money
 * and child lists, and several clear it or end the battle between phases.
 */
#include <gmock/gmock.h>

#include "PetTest.h"
#include "support/Earshot.h"
#include "tanko/aliens/Projectile.h"
#include "tanko/aliens/Zones.h"
#include "tanko/level/fish/Guppy.h"
#include "tanko/pets/Ball.h"
#include "tanko/pets/Bomb_AttackAlien.h"
#include "tanko/pets/Borrim.h"
#include "tanko/pets/Corva.h"
#include "tanko/pets/Davlo.h"
#include "tanko/pets/Dorbel.h"
#include "tanko/pets/Ebrun.h"
#include "tanko/pets/Folgar.h"
#include "tanko/pets/Garvoth.h"
#include "tanko/pets/Harro.h"
#include "tanko/pets/Hemrick.h"
#include "tanko/pets/Kavim.h"
#include "tanko/pets/Kettu.h"
#include "tanko/pets/Luppa.h"
#include "tanko/pets/Melbin.h"
#include "tanko/pets/Mippet.h"
#include "tanko/pets/Movrik.h"
#include "tanko/pets/Ornak.h"
#include "tanko/pets/Pavena.h"
#include "tanko/pets/Pertwick.h"
#include "tanko/pets/Quessa.h"
#include "tanko/pets/Sollen.h"
#include "tanko/pets/Tessik.h"
#include "tanko/pets/Yostik.h"
#include "tanko/pets/Zidel.h"

namespace Tanko {
namespace {

using testing::ElementsAre;

/// Has one check for each pet, which watches it do its own thing, plain or upgraded.
class PetEffectTest : public PetTest, public testing::WithParamInterface<std::tuple<PetName, bool>> {
public:
    const PetName name = std::get<PetName>(GetParam());
    const bool upgraded = std::get<bool>(GetParam());

    void BorrimRunsToCoins() {
        const auto pet = PlacePet<Borrim>(name, {-4, Tank().tank_minY});
        const int money = Tank().money;
        PlaceItem("Gold", {2, 0}, Tank()._Coins);
        ASSERT_TRUE(Within(1, [&] { return pet->SeenCoin; }));
        EXPECT_EQ(pet->speed, upgraded ? Tuning(pet).speed_Upgrade : Tuning(pet).speed);
        // The coin lies to the right of the pet, at x 2 against -4, so a negative x scale means
        // looking right. Other scenarios use the same sign to find the pet's front.
        EXPECT_LT(pet->object().localScale().x, 0) << "it faces the coin";
        EXPECT_TRUE(Within(6, [&] { return Tank().money > money; }));
    }

    void QuessaGrowsPearls() {
        const auto pet = PlacePet<Quessa>(name);
        EXPECT_FALSE(pet->TakePearl());
        ASSERT_TRUE(Within(pet->timePearl + 1, [&] { return pet->hadPearl; }));
        const int money = Tank().money;
        // The second tap is made only if a pearl is still there. The plain pet is empty after one
        // and earns one pearl's worth, while the upgraded pet earns two.
        for (int tap = 0; tap < 2; ++tap) {
            if (pet->hadPearl) TapAt(pet->position());
            Wait(1);
        }
        EXPECT_EQ(Tank().money - money, (upgraded ? 2 : 1) * pet->Pearls->Get<Money>()->money);
        EXPECT_FALSE(pet->hadPearl);
    }

    void DavloButts() {
        const auto pet = PlacePet<Davlo>(name, {-5, -2});
        const auto alien = PlaceAlien("Thurnok", {4, 1});
        EXPECT_EQ(NextHit(alien), upgraded ? Tuning(pet).AttackDamage_Upgrade : Tuning(pet).AttackDamage);
        // Stops just short of the attack delay: with a delay of 2 seconds it watches for 1.95 and
        // must see no damage. The next call then has to catch the second hit.
        EXPECT_EQ(NextHit(alien, pet->delayAttackTime - 0.05F), 0);
        EXPECT_GT(NextHit(alien), 0);
    }

    void MelbinBreeds() {
        const auto pet = PlacePet<Melbin>(name);
        // One whole breeding cycle plus half a second of slack. The tank started empty, so the
        // child count is the number of newborns.
        Wait(pet->delayTime + pet->breedTime + 0.5F);
        EXPECT_EQ(Tank()._Fishes->childCount(), upgraded ? 2 : 1);
    }

    void KettuFeedsTheHungry() {
        const auto fish = PlaceStillFish("LargeGuppy", {7, 2});
        const auto pet = PlacePet<Kettu>(name);
        const Earshot heard;
        fish->hungry = static_cast<float>(fish->LIMITED_HUNGRY - 1);
        ASSERT_TRUE(Within(1, [&] { return Tank()._KettuFoods->childCount() > 0; }));
        EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/PetThrow"), 1) << "one serving, however many pellets";
        const float from = pet->position().x;
        // Positive when the pet looks right, negative when it looks left, so the check below holds
        // for either side: at a scale of 1, a pellet 1.5 to the left gives -1.5 * -1 = 1.5.
        const float facing = -pet->object().localScale().x;
        Wait(1.2F);
        EXPECT_EQ(Tank()._KettuFoods->childCount(), upgraded ? 3 : 1);
        EXPECT_GT((Tank()._KettuFoods->Child(0).position().x - from) * facing, 1);
        fish->speed = 2;
        EXPECT_TRUE(Within(10, [&] { return !fish->IsHungry(); }));
    }

    void OrnakFetchesCoins() {
        const auto pet = PlacePet<Ornak>(name);
        const int money = Tank().money;
        // With the pet pinned, a coin collected within 0.6 seconds can't be the result of swimming
        // to it.
        pet->speed = 0;
        const auto near = PlaceItem("Gold", {1.7F, 0.5F}, Tank()._Coins).Get<Money>();
        EXPECT_EQ(Within(0.6F, [&] { return near->isCollected; }), upgraded) << "only the lure reaches it";
        const int worth = near->money;
        pet->speed = Tuning(pet).speed;
        PlaceItem("Gold", {3, 3}, Tank()._Coins);
        // Both variants end at two coins: the upgraded pet has one already and fetches the second,
        // while the plain pet still has both to fetch.
        EXPECT_TRUE(Within(8, [&] { return Tank().money == money + 2 * worth; }));
    }

    void LuppaSheds() {
        const auto pet = PlacePet<Luppa>(name);
        pet->specialDropChance = 3;
        // Equal bounds take the chance out of the interval. Drops fall at 0.5, 1.0 and so on up to
        // 3.0 seconds, six in all, and 3.3 ends the count before a seventh at 3.5.
        pet->currentDropItemTime = pet->dropItemMin = pet->dropItemMax = 0.5F;
        const Earshot heard;
        const auto drops = DropsWithin(3.3F);
        ASSERT_EQ(drops.size(), 6U);
        EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/SpawnItem"), 6);
        EXPECT_EQ(drops[2], upgraded ? MoneyType::Pearl : MoneyType::Gold);
        EXPECT_EQ(drops[5], upgraded ? MoneyType::Treasure : MoneyType::Gold);
        Tank().currentMode = Mode::Battle;
        EXPECT_TRUE(DropsWithin(2).empty());
    }

    void TessikDrills() {
        const auto pet = PlacePet<Tessik>(name, {-4, Tank().tank_minY});
        const float floor = pet->position().y;
        EXPECT_EQ(NextHit(PlaceAlien("Thurnok", {3, 1.5F}), 5) > 0, upgraded) << "only a flier gets up there";
        EndBattle();
        Wait(25);
        EXPECT_NEAR(pet->position().y, floor, 0.1);
        EXPECT_EQ(NextHit(PlaceAlien("Thurnok", {0, -3})), pet->attackDamage);
    }

    void FolgarDrops() {
        const auto pet = PlacePet<Folgar>(name);
        EXPECT_THAT(DropsWithin(Tuning(pet).dropItemTime + 0.5F, Tank()._SpecialMoney), ElementsAre(MoneyType::Bomb));
        const int damage = pet->ItemHold_BattleMode->Get<Bomb_AttackAlien>()->attackDamage;
        EXPECT_EQ(NextHit(PlaceAlien("Thurnok", {4, -1})), upgraded ? damage : 0);
        EXPECT_EQ(Tank()._SpecialMoney->childCount(), 0);
    }

    void HemrickShelters() {
        const auto pet = PlacePet<Hemrick>(name);
        // Two fish more than the plain pet can hold. With a capacity of 5 the school is 7: the
        // plain pet swallows 5 and leaves 2, the upgraded one swallows all 7.
        const int school = Tuning(pet).capacity + 2;
        for (int i = 0; i < school; ++i) PlaceFish("SmallGuppy", {static_cast<float>(i) - 4, 2});
        const Earshot heard;
        Tank().currentMode = Mode::Warning;
        Wait(6);
        EXPECT_EQ(Tank()._Fishes->childCount(), upgraded ? 0 : 2);
        EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/PetBite"), upgraded ? school : school - 2) << "one gulp a fish";
        // The upgraded pet has emptied the fish list, but sheltered fish must not count as a lost
        // game.
        EXPECT_FALSE(Tank().IsGameOver());
        Tank().currentMode = Mode::Normal;
        Wait(1);
        EXPECT_EQ(std::ssize(Tank()._Fishes->GetAllInChildren<Fish>()), school);
        EXPECT_EQ(Tank().activeFishCount, school);
        EXPECT_EQ(pet->speed, Tuning(pet).speed);
    }

    void PavenaSings() {
        const auto guppy = PlaceStillFish("LargeGuppy", {4, 2}).As<Guppy>();
        const auto pet = PlacePet<Pavena>(name);
        // The next song is due in a second, so two silent seconds under warning come from the mode
        // and not from the delay.
        pet->currentDelayTime = 1;
        Tank().currentMode = Mode::Warning;
        EXPECT_TRUE(DropsWithin(2).empty());
        Tank().currentMode = Mode::Normal;
        EXPECT_EQ(DropsWithin(4).size(), upgraded ? guppy->speedUpExtraItems.size() : 1);
    }

    void DorbelSlows() {
        const auto gold = PlaceItem("Gold", {4, 3}, Tank()._Coins).Get<Money>();
        const auto treasure = PlaceItem("Treasure", {6, 3}, Tank()._Coins).Get<Money>();
        // Measures a second of falling as a share of the item's own speed: 1 is unhindered, and an
        // item with speed 2 that sinks by 1 gives 0.5. Each call lets a second pass, so both items
        // sink on.
        const auto fall = [&](Ref<Money> item) {
            const float from = item->position().y;
            Wait(1);
            return (from - item->position().y) / item->speed;
        };
        session().Frames(1);
        const auto pet = PlacePet<Dorbel>(name);
        EXPECT_NEAR(fall(gold), pet->speedChange, 0.05);
        EXPECT_NEAR(fall(treasure), upgraded ? pet->speedChange : 1, 0.05);
        pet->object().Destroy();
        EXPECT_NEAR(fall(gold), 1, 0.05);
    }

    void YostikLeadsAway() {
        const auto guppy = PlaceFish("SmallGuppy", {0, 0});
        const auto pet = PlacePet<Yostik>(name, {2, 1});
        const Ref<Object> shield = pet->shieldZone->object();
        PlaceAlien("Thurnok", {5, -2});
        Wait(8);
        // The alien sits at the lower right, so the pet should have ended near the opposite
        // corner, the top left, with the guppy close behind.
        EXPECT_LT(engine::Distance(pet->position(), {Tank().tank_minX, Tank().tank_maxY}), 1.5);
        EXPECT_LT(engine::Distance(pet->position(), guppy->position()), 1);
        EXPECT_FALSE(shield->active());
        PlaceAlien("Zentrak", {5, -3});
        EXPECT_EQ(Within(0.5F, [&] { return shield->active(); }), upgraded);
        EndBattle();
        Wait(0.5F);
        EXPECT_FALSE(shield->active());
    }

    void HarroRunsTheShop() {
        const auto fish = PlaceStillFish("SmallGuppy", {4, 0});
        const auto item = ShopItem(0);
        const int price = item->price;
        ASSERT_FALSE(item->button->interactable);
        const auto pet = PlacePet<Harro>(name);
        Wait(pet->autoUnlockTime + 0.1F);
        EXPECT_TRUE(item->button->interactable);
        EXPECT_EQ(item->price < price, upgraded);
        EXPECT_TRUE(fish->hungryPointer);
        // The unlocked item, the lower price and the hunger pointer all depend on the pet, and its
        // removal must take them back.
        pet->object().Destroy();
        Wait(0.1F);
        EXPECT_FALSE(item->button->interactable);
        EXPECT_EQ(item->price, price);
        EXPECT_FALSE(fish->hungryPointer);
    }

    void PertwickBounces() {
        PlaceStillFish("Glintmaw", {-2, Tank().tank_minY});
        const auto fish = PlaceStillFish("LargeGuppy", {2, -3});
        const auto pet = PlacePet<Pertwick>(name, {-4, Tank().tank_minY});
        EXPECT_TRUE(Within(6, [&] { return fish->position().y == Tank().tank_maxY / 2; }));
        // The first child is the Glintmaw, placed first, which must have stayed low while the
        // guppy was thrown up.
        EXPECT_LT(Tank()._Fishes->Child(0).position().y, -3);
        ClearTank();
        EXPECT_EQ(NextHit(PlaceAlien("Zentrak", {6, -3}), 8), upgraded ? pet->attackDamage : 0);
    }

    void CorvaBats() {
        const auto pet = PlacePet<Corva>(name, {0, -3});
        const Ref<Object> coin = PlaceItem("Gold", {3, 1}, Tank()._Coins);
        EXPECT_LT(pet->maxY, Tank().tank_maxY / 2);
        EXPECT_FALSE(Within(12, [&] { return !coin; }));
        ClearTank();
        PlaceStillFish("LargeGuppy", {-8, -3});
        PlaceAlien("Zentrak", {8, -3});
        EXPECT_EQ(Within(10, [&] { return pet->target && pet->target->Get<Projectile>()->isPushed; }), upgraded);
    }

    void ZidelBlasts() {
        const auto king = PlaceStillFish("KingGuppy", {-6, 2});
        PlaceStillFish("SmallGuppy", {6, 2});
        const auto pet = PlacePet<Zidel>(name);
        pet->speed = 0;
        EXPECT_FALSE(pet->LevelUp());
        Tank().currentMode = Mode::Warning;  // Nobody starves meanwhile.
        ASSERT_TRUE(Within(pet->rechargeTime + 1, [&] { return pet->level == 1; }));

        const auto alien = PlaceAlien("Thurnok", pet->position());
        EXPECT_EQ(NextHit(alien, 1), upgraded ? pet->AttackDamage : 0);
        EXPECT_EQ(alien->zidel == pet, upgraded);
        EXPECT_FALSE(pet->LevelUp());
        EndBattle();
        Wait(0.1F);

        // Uses up the level gained above. It returns to 0 and leaves four items or one; the king
        // survives, and the small guppy must be gone.
        for (int tap = 0; tap < 3; ++tap) TapAt(pet->position());
        EXPECT_EQ(DropsWithin(3).size(), upgraded ? 4U : 1U);
        EXPECT_THAT(Tank()._Fishes->children(), ElementsAre(Ref<Object>(king->object())));
        EXPECT_EQ(pet->level, 0);
    }

    void MovrikFences() {
        const auto pet = PlacePet<Movrik>(name);
        // The pet has to be hungry before the fish arrive, so that the plain one eats the small
        // guppy within 8 seconds. The upgraded pet must leave it alive.
        Wait(pet->hungryTime);
        const auto guppy = PlaceStillFish("SmallGuppy", {4, 2});
        PlaceStillFish("LargeGuppy", {-4, 2});
        EXPECT_EQ(Within(8, [&] { return !guppy; }), !upgraded);

        const auto ally = PlacePet(PetName::Mippet);
        ally.As<Mippet>()->attackNumber = 0;
        const float buff = upgraded ? pet->GetBuffValue(name) : 1;
        EXPECT_EQ(NextHit(PlaceAlien("Thurnok", {3, -1})), engine::ToInt(static_cast<float>(pet->AttackDamage) * buff));
        Wait(2);
        EXPECT_EQ(ally->movrikBuff > 1, upgraded);
        EndBattle();
        Wait(0.1F);
        EXPECT_EQ(ally->movrikBuff, 1);
    }

    void LurennaRevives() {
        PlaceStillFish("LargeGuppy", {-6, 2});
        const auto fish = PlaceStillFish("SmallGuppy", {4, 2});
        PlacePet(name);
        fish->Die();
        ASSERT_TRUE(Within(4, [&] { return !fish->IsDead; }));
        // The fish comes back just above the danger limit, by 9 for an upgraded pet and by 3 for a
        // plain one.
        EXPECT_NEAR(fish->hungry, fish->LIMITED_HUNGRY_DANGER + (upgraded ? 9 : 3), 0.1);
        EXPECT_EQ(fish->object().parent(), Tank()._Fishes);
    }

    void KavimChanges() {
        // Davlo is marked as upgraded in both runs. The plain Kavim must still yield a plain
        // Davlo, which shows that the form follows Kavim's own upgrade.
        GameData::playerData->upgradePet.at(engine::Index(PetName::Davlo)) = true;
        const auto pet = PlacePet<Kavim>(name);
        Press("KavimButton");
        EXPECT_EQ(Time::scale() == 0, upgraded);
        EXPECT_FALSE(engine::Scenes::Find("EbrunForm")) << "that bonus pet is not unlocked";
        Press("DavloForm");
        Wait(0.5F);
        ASSERT_TRUE(Tank().FindPet<Davlo>());
        EXPECT_EQ(Tank().FindPet<Davlo>()->isUpgraded, upgraded);
        // Half a second has passed since the form was chosen, so this waits out the rest: a lock
        // of 10 seconds leaves 9.5. The button must still be off then and come free within the
        // next half second.
        Wait((upgraded ? Tuning(pet).disableButtonTime_Upgraded : Tuning(pet).disableButtonTime) - 0.5F);
        EXPECT_FALSE(pet->kavimButton->interactable);
        EXPECT_TRUE(Within(0.5F, [&] { return pet->kavimButton->interactable; }));
    }

    void SollenPaysForMeals() {
        const auto pet = PlacePet<Sollen>(name);
        Wait(pet->hungryTime);
        // With no hunger delay and one pellet per meal, each pellet in the loop counts as a meal.
        pet->hungryTime = 0;
        pet->feedFoodNumber = 1;
        pet->SetParameter({keepParameter, keepParameter, 6, 3, 2, 5, keepParameter, 100, 0, 0, 0, 0});
        std::vector<MoneyType> drops;
        for (int meal = 0; meal < 8; ++meal) {
            PlaceItem("FoodLv1", pet->position() * 0.8F, Tank()._Foods);
            std::ranges::copy(DropsWithin(1.5F), std::back_inserter(drops));
        }
        using enum MoneyType;
        // Eight meals bring eight gold from the upgraded pet, one each, while the plain pet gives
        // only six items for them.
        EXPECT_EQ(drops,
                  upgraded ? std::vector(8, Gold) : std::vector({Diamond, Pearl, Diamond, Star, Treasure, Diamond}));
    }

    void GarvothSneezes() {
        const auto pet = PlacePet<Garvoth>(name);
        ASSERT_TRUE(Within(pet->dropItemTime + 1, [] { return static_cast<bool>(engine::Scenes::FindFirst<Snot>()); }));
        for (const float y : {-2.0F, 0.0F, 2.0F}) PlaceStillFish("LargeGuppy", {-8, y});
        EXPECT_EQ(NextHit(PlaceAlien("Zentrak", {8, -3}), 20) > 0, upgraded);
    }

    void MippetThrows() {
        const auto pet = PlacePet<Mippet>(name, {-5, 0});
        const auto alien = PlaceAlien("Thurnok", {3, -1});
        // An endless delay allows just one volley, so the total loss is the number of balls times
        // the damage of one: 3 balls of 10 would cost 30.
        pet->delayAttackTime = engine::endless;
        Wait(7);
        const Ball& ball = *pet->ballPrefab->Get<Ball>();
        EXPECT_EQ(alienHealth - alien->HP, upgraded ? Tuning(pet).attackNumber_Upgraded * ball.attackDamage_Upgraded
                                                    : Tuning(pet).attackNumber * ball.attackDamage);
        const auto marker = pet->targetEffect;
        EXPECT_LT(engine::Distance(marker->position(), alien->position()), 0.1);
        pet->object().Destroy();
        Wait(0.1F);
        EXPECT_FALSE(marker);
    }

    void EbrunPunches() {
        const auto pet = PlacePet<Ebrun>(name);
        pet->speed = 0;
        // Runs one time more than punchLimit: with a limit of 3 the pet punches four times, awake
        // before each, and is asleep after the last.
        for (int punch = 0; punch <= pet->punchLimit; ++punch) {
            EXPECT_FALSE(pet->isSleeping);
            // Placed 1.5 in front of the pet. The side is worked out anew each round because the
            // pet may have turned.
            const auto fish = PlaceStillFish("LargeGuppy", {-1.5F * pet->object().localScale().x, 0});
            TapAt(pet->position());
            EXPECT_EQ(DropsWithin(pet->cooldownTime + 0.1F).size(), 1U);
            EXPECT_GT(std::abs(fish->position().x), 2) << "it is shoved away";
            ClearTank();
        }
        EXPECT_TRUE(pet->isSleeping);
        EXPECT_FALSE(pet->Punch());
        // A rate of 1 leaves nothing to chance. The pet has just refused to punch, yet an upgraded
        // one must still hit and stun the alien.
        pet->stunRate = 1;
        const auto alien = PlaceAlien("Thurnok", {5, 1});
        EXPECT_EQ(NextHit(alien, 4), upgraded ? pet->attackDamage : 0);
        EXPECT_EQ(alien->isStunned, upgraded);
    }
};

TEST_P(PetEffectTest, DoesItsOwnThing) {
    using Test = PetEffectTest;
    // Entries must stand in the order of PetName, since the enum index picks the check; a swapped
    // pair would run the wrong check for both pets. An index past the end makes at() throw.
    constexpr std::array checksByPet{
        &Test::BorrimRunsToCoins,   &Test::QuessaGrowsPearls, &Test::DavloButts,      &Test::MelbinBreeds,
        &Test::KettuFeedsTheHungry, &Test::OrnakFetchesCoins, &Test::LuppaSheds,      &Test::TessikDrills,
        &Test::FolgarDrops,         &Test::HemrickShelters,   &Test::PavenaSings,     &Test::DorbelSlows,
        &Test::YostikLeadsAway,     &Test::HarroRunsTheShop,  &Test::PertwickBounces, &Test::CorvaBats,
        &Test::ZidelBlasts,         &Test::MovrikFences,      &Test::LurennaRevives,  &Test::KavimChanges,
        &Test::SollenPaysForMeals,  &Test::GarvothSneezes,    &Test::MippetThrows,    &Test::EbrunPunches};
    // The checks work on Tank() from the start, so it has to be open before one is called.
    OpenEmptyTank(upgraded);
    (this->*checksByPet.at(engine::Index(name)))();
}

INSTANTIATE_TEST_SUITE_P(AllPets, PetEffectTest,
                         testing::Combine(testing::ValuesIn(engine::ValuesOf<PetName>()), testing::Bool()),
                         [](const auto& test) {
                             return std::string(engine::NameOf(std::get<PetName>(test.param))) +
                                    (std::get<bool>(test.param) ? "Upgraded" : "");
                         });

}  // namespace
}  // namespace Tanko
