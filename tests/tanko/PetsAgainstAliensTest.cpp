/*
 * Sets single pets against aliens, their energy balls and their pizza, in an arena where chance is
 * taken out. Speeds, durations and success rates are overwritten on the live objects, so that one
 * known event happens, and the test then runs the game until its outcome can be seen. A Ref turns
 * false when its object is destroyed, and much is told from that: a ball, a marker or a lure is
 * fetched while it exists and checked for being gone later. A still fish often serves as the
 * victim that has to survive.
 */
#include "AlienTest.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Earshot.h"
#include "tanko/aliens/EnergyBall.h"
#include "tanko/aliens/FloorShooter.h"
#include "tanko/aliens/Pizza.h"
#include "tanko/aliens/Wobbel.h"
#include "tanko/aliens/Zones.h"
#include "tanko/level/items/Money.h"
#include "tanko/pets/Ball.h"
#include "tanko/pets/Corva.h"
#include "tanko/pets/Garvoth.h"
#include "tanko/pets/Hemrick.h"
#include "tanko/pets/Ornak.h"
#include "tanko/pets/Quessa.h"
#include "tanko/pets/Yostik.h"

namespace Tanko {
namespace {

using engine::Scenes::FindFirst;

/// Upgraded pets against the aliens and their weapons.
class PetsAgainstAliensTest : public AlienTest {
protected:
    template <class Pet>
    Ref<Pet> PlaceUpgradedPet(PetName name, Vec2 position) {
        // Marks all pets as upgraded, not just this one, and does so before AddPet, so that the
        // pet finds its upgrade when it enters the tank.
        GameData::playerData->upgradePet.fill(true);
        const auto pet = Tank().AddPet(name, position).Get<Pet>();
        session().Frames(1);
        return pet;
    }

    /// A Vandrel that stands at the left and throws once; returns when its ball is on its way.
    Ref<EnergyBall> ThrowOneBall(const std::string& kind = "Vandrel") {
        // Kept in the member, as the tests later read his health or kill him. Without speed and
        // with an endless moving phase he stays at the left, which gives the ball a known path.
        vandrel = PlaceAlien<Vandrel>(kind, {-6, -2.9F});
        vandrel->speed = 0;
        vandrel->movingDuration = engine::endless;
        // Takes the first ball found in the scene, so no other ball may be about when this is
        // called. Without a throw the test fails and an empty Ref comes back.
        EXPECT_TRUE(Until([] { return bool(FindFirst<EnergyBall>()); }));
        return FindFirst<EnergyBall>();
    }

    // Empty until ThrowOneBall has been called, and replaced by each further call.
    Ref<Vandrel> vandrel;
};

TEST_F(PetsAgainstAliensTest, AMippetBallBurstsOnTheFloorWhenItsAlienIsGoneAndInSmokeOnAnAlien) {
    // How often each of the two sounds must be heard, depending on whether the alien is still
    // there.
    struct Case {
        bool alienStays;
        long smoke, burst;
    };
    for (const Case& c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
        OpenArena(false);
        const Vec2 below{0, Tank().tank_minY + 1};
        const auto alien = PlaceAlien("Thurnok", below);
        alien->speed = 0;
        const auto ball =
            Instantiate(Template::Load("_Tanko/Templates/Pets/Props/Ball"), below + Vec2(0, 4)).Get<Ball>();
        // Starts to listen before the ball is sent off, so only what belongs to this ball is
        // counted. Each turn of the loop gets a new one.
        const Earshot heard;
        ball->Init(alien->object(), 0, 1, false);
        // The alien goes after the ball has been aimed at it, so the ball falls on without a
        // target and has to end at the floor.
        if (!c.alienStays) alien->object().Destroy();
        ASSERT_TRUE(Until([&] { return !ball; }, 3));
        EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/Explosion"), c.smoke);
        EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/PetBallBurst"), c.burst);
    }
}

TEST_F(PetsAgainstAliensTest, YostiksShieldTakesABallThatEntersItOrIsInsideWhenItComesUp) {
    for (const std::string kind : {"Vandrel", "ShieldingVandrel"}) {
        for (const bool startsUp : {true, false}) {
            SCOPED_TRACE(kind + (startsUp ? ", up" : ", down"));
            OpenArena(false);
            const auto yostik = PlaceUpgradedPet<Yostik>(PetName::Yostik, {0, 0});
            yostik->speed = 0;
            // Stands where Yostik does, so a ball that gets through the shield would kill it.
            const auto fish = PlaceStillFish({0, 0});
            const auto ball = ThrowOneBall(kind);
            // Fetched now because the ball cannot be asked any more once it is gone; its aiming
            // mark has to vanish with it.
            const auto marker = ball->aimEffect;
            const auto shield = yostik->shieldZone;
            // The durations are changed only once the shield is up, as its phase is known then. An
            // active time of 0 takes it down at once, and an endless inactive time keeps it down.
            ASSERT_TRUE(Until([&] { return shield->isActive; }));
            shield->activeDuration = startsUp ? engine::endless : 0;
            shield->inactiveDuration = engine::endless;
            if (!startsUp) {
                // Yostik is at the origin, so at less than 1.5 the ball is already close to him.
                // Only then are the durations turned round and the shield raised, with the ball
                // inside.
                ASSERT_TRUE(Until([&] { return !ball || engine::Length(ball->position()) < 1.5F; }));
                ASSERT_TRUE(ball);
                shield->activeDuration = engine::endless;
                shield->inactiveDuration = 0;
            }
            EXPECT_TRUE(Until([&] { return !ball; }));
            EXPECT_FALSE(fish->IsDead);
            EXPECT_FALSE(marker);

            // With the last alien dead the battle is over, and the shield has to go although its
            // active time is endless.
            vandrel->DiedDropItem();
            EXPECT_TRUE(Until([&] { return !shield->object().active(); }, 1));
        }
    }
}

TEST_F(PetsAgainstAliensTest, CorvaBouncesABallHarmlesslyOutOfTheTank) {
    OpenArena(false);
    const auto fish = PlaceStillFish({6, -2});
    // Halfway along the ball's path, between the thrower at -6 and the fish at 6.
    PlaceUpgradedPet<Corva>(PetName::Corva, {3, -2});
    const auto ball = ThrowOneBall();
    // The test for the ball itself comes first, since isPushed cannot be read from one that is
    // gone. The ASSERT then tells the two ways out apart.
    ASSERT_TRUE(Until([&] { return !ball || ball->isPushed; }));
    ASSERT_TRUE(ball);
    EXPECT_GT(ball->myBody->velocity.y, 0);
    EXPECT_NEAR(engine::Length(ball->myBody->velocity), ball->speedChange, 0.01);
    // Puts the target where the ball will be in 0.3 seconds, so that they are bound to meet: a
    // pushed ball must pass without doing harm.
    ball->target->SetPosition(ball->position() + ball->myBody->velocity * 0.3F);
    EXPECT_TRUE(Until([&] { return !ball; }, 5));
    EXPECT_FALSE(fish->IsDead);
}

TEST_F(PetsAgainstAliensTest, GarvothSendsABallBackOnceItsShieldsAreGone) {
    OpenArena(false);
    const auto fish = PlaceStillFish({8, 3});
    const auto ball = ThrowOneBall("ShieldingVandrel").As<EnergyBallLv2>();
    const auto garvoth = PlaceUpgradedPet<Garvoth>(PetName::Garvoth, {0, 0});
    // Waits out the old interval and sets the new one of 0.2 in the same step. By then he has had
    // his chance to look at the ball, and its shields must have kept him from acting.
    Wait(std::exchange(garvoth->checkAlienWeaponDuration, 0.2F) + 0.5F);
    ASSERT_TRUE(ball);
    EXPECT_FALSE(ball->activeGarvothSkill);

    while (ball->shieldLeft > 0) ball->DeplayWhenBeShoot(ball->position());
    EXPECT_TRUE(Until([&] { return !ball; }));
    // The ball comes back to the thrower and hits him once, with Garvoth's damage.
    EXPECT_EQ(vandrel->maxHP - vandrel->HP, garvoth->attackDamage);
    EXPECT_FALSE(fish->IsDead);
}

TEST_F(PetsAgainstAliensTest, ABallSentBackWhileItTouchesItsThrowerDoesNotStayInHim) {
    OpenArena(false);
    PlaceStillFish({8, 3});
    const auto ball = ThrowOneBall();
    // Until he can be damaged, the returning ball would cost him nothing and the check of his
    // health would mean nothing.
    ASSERT_TRUE(Until([&] { return vandrel->canDamage; }));
    // The frames let the contact begin before the ball is sent back. No new contact can start
    // after that, so the hit has to come from the one that exists.
    ball->SetPosition(vandrel->position());
    session().Frames(3);
    ASSERT_TRUE(ball->ActiveGarvothSkill(50));
    EXPECT_TRUE(Until([&] { return !ball; }, 3));
    EXPECT_EQ(vandrel->maxHP - vandrel->HP, 50);
}

TEST_F(PetsAgainstAliensTest, GarvothBlowsAPizzaAwayAndItsFishLoseInterest) {
    OpenArena(true);
    const auto garvoth = PlaceUpgradedPet<Garvoth>(PetName::Garvoth, {0, 2});
    garvoth->checkAlienWeaponDuration = 0.1F;
    // At -1 his try fails each time, which leaves the pizza alone until the fish has taken an
    // interest. Setting it to 1 below makes him succeed.
    garvoth->pizzaRate = -1;
    const auto wobbel = PlaceAlien<Wobbel>("Wobbel", {-6, 0});
    ASSERT_TRUE(Until([&] { return wobbel->pizza && wobbel->pizza->Get<Pizza>()->canActiveGarvothSkill; }));
    const auto pizza = wobbel->pizza->Get<Pizza>();
    const auto lure = pizza->attractZone;
    const auto fish = PlaceStillFish(pizza->position() + Vec2(2, 0));
    ASSERT_TRUE(Until([&] { return bool(fish->wobbelPizza); }, 0.3F));
    // Time for two of his checks at 0.1 seconds each, both of which must leave the pizza where it
    // is.
    Wait(0.2F);
    EXPECT_FALSE(pizza->activeGarvothSkill);

    garvoth->pizzaRate = 1;
    ASSERT_TRUE(Until([&] { return wobbel->playingLostPizzaAnimation; }, 0.3F));
    EXPECT_TRUE(Until([&] { return !fish->wobbelPizza; }, 0.2F));
    EXPECT_TRUE(Until([&] { return wobbel->canDamage; }, 5));
    EXPECT_FALSE(pizza);
    EXPECT_FALSE(lure);
}

TEST_F(PetsAgainstAliensTest, ARandomAttackThatGarvothPostponedComesAfterHeHasLeft) {
    OpenArena(false, {}, GamePlayMode::Random);
    const auto garvoth = PlaceUpgradedPet<Garvoth>(PetName::Garvoth, {0, 0});
    // Makes the delay certain, and 2 seconds long.
    garvoth->postponeSuccessRate = 1;
    garvoth->timeAttackPostponed = 2;
    Spawner().levelEnemies_appearRatio = {1};
    Spawner().SpawnEnemies(0);
    WaitForText("Attack postponed by the Roar of Power!");
    EXPECT_EQ(Tank().currentMode, Mode::Normal);
    // The attack is still pending here, so it has to come without the pet that put it off.
    garvoth->object().Destroy();
    ASSERT_TRUE(Until([] { return AlienCount() == 1; }));
    session().Frames(1);
    // Shortens the pause before the next attack, which has to be announced as usual after this one
    // is beaten.
    Spawner().timeDeplay = 1;
    Aliens().front()->DiedDropItem();
    EXPECT_TRUE(Until([] { return Tank().currentMode == Mode::Warning; }, 2)) << "the next attack comes";
}

TEST_F(PetsAgainstAliensTest, OrnaksLureFollowsHimInBattleAndPaysEachCoinOnce) {
    OpenArena(false);
    const auto ornak = PlaceUpgradedPet<Ornak>(PetName::Ornak, {0, 0});
    const auto lure = ornak->attractZone;
    ornak->speed = 0;
    PlaceAlien("Thurnok", {-7, 2})->speed = 0;
    // Moves him away from where his lure began. The coin at {0, 1} lies near that old place and
    // more than 4 from the new one, so it would be drawn in if the lure had stayed behind.
    ornak->SetPosition({4, 0});
    session().Frames(2);
    const int before = Tank().money;
    const auto tapped = PlaceItem("Gold", {5.7F, 0.3F}, Tank()._Coins).Get<Money>();
    const int worth = tapped->money;
    PlaceItem("Gold", {2.3F, 0.3F}, Tank()._Coins);
    const auto outOfReach = PlaceItem("Gold", {0, 1}, Tank()._Coins).Get<Money>();
    session().Frames(4);
    EXPECT_LT(tapped->position().x, 5.7F);
    // Tapped while it is already being pulled in. The two coins at 1.7 on either side of him must
    // bring 2 * worth; paying the tapped one twice would make it 3.
    Tank().CollectMoney(tapped->object());
    Wait(1.5F);
    EXPECT_EQ(Tank().money, before + 2 * worth);
    EXPECT_FALSE(outOfReach->isCollected);

    ornak->object().Destroy();
    session().Frames(2);
    EXPECT_FALSE(lure);
}

TEST_F(PetsAgainstAliensTest, HemrickKeepsEveryKindOfFishThroughAWholeWave) {
    OpenArena(false);
    const auto hemrick = PlaceUpgradedPet<Hemrick>(PetName::Hemrick, {0, 0});
    std::vector<Ref<Fish>> school;
    for (const char* kind :
         {"MediumGuppy", "KingGuppy", "Carnivore", "Glintmaw", "Chompette", "Shellgnash", "LargeBreeder", "Megamaw"}) {
        // The growing size spaces the eight fish out, at x from -4 to 3.
        school.push_back(PlaceFish(kind, {static_cast<float>(school.size()) - 4, -2}));
    }
    Attack({EnemyName::Krovax, EnemyName::Zentrak});
    for (int alien = 0; alien < 2; ++alien) {
        ASSERT_TRUE(Until([] { return AlienCount() == 1; }));
        // Joins in the middle of the wave and right beside him, so he has to take in fish that
        // were not there at the start.
        if (alien == 1) school.push_back(PlaceFish("SmallGuppy", hemrick->position()));
        Wait(8);
        EXPECT_EQ(hemrick->fishList.size(), school.size());
        EXPECT_FALSE(Tank().IsGameOver());
        Aliens().front()->DiedDropItem();
    }
    Wait(1);
    EXPECT_EQ(Tank().activeFishCount, std::ssize(school));
    for (const auto& fish : school) {
        ASSERT_TRUE(fish);
        // After the wave the fish must be back under the tank's own parent and must have let go of
        // him.
        EXPECT_EQ(fish->object().parent(), Tank()._Fishes) << fish->object().name;
        EXPECT_FALSE(fish->hemrick) << fish->object().name;
    }
}

TEST_F(PetsAgainstAliensTest, TheDeveloperOverlayWritesTheHealthAboveTheBar) {
    OpenArena(false);
    const auto alien = PlaceAlien("Thurnok", {4, -1});
    // A colour that serves to pick the digits out of everything else that is drawn.
    const engine::Color ink{1, 0, 1, 1};
    alien->ShowHPValue({ink, 28}, 230, 34);
    engine::DrawList list;
    list.Build();
    std::vector<Vec2> digits;
    for (const engine::Batch* batch : list.batches()) {
        for (const engine::Quad& quad : batch->quads) {
            // The middle of two opposite corners is the centre of the quad.
            if (quad.paint.tint == ink) digits.push_back((quad.points[0] + quad.points[2]) / 2.0F);
        }
    }
    ASSERT_EQ(digits.size(), std::to_string(alien->HP).size());
    const Vec2 bar = engine::Camera::main()->WorldToScreen(alien->healthBar->position());
    // The middle between the first and the last digit, measured from the bar. It may be 6 off to
    // either side and has to lie 2 to 22 above.
    const Vec2 offset = (digits.front() + digits.back()) / 2.0F - bar;
    EXPECT_NEAR(offset.x, 0, 6);
    EXPECT_NEAR(offset.y, 12, 10);
}

TEST_F(PetsAgainstAliensTest, QuessaHasARaftOnlyAtTheNewerSeats) {
    OpenArena(false);
    for (const bool classic : {false, true}) {
        // Set before the pet is added, as the raft is decided when Quessa takes her seat.
        GameManager::changeAsset = classic;
        const auto quessa = Tank().AddPet(PetName::Quessa, 1).Get<Quessa>();
        session().Frames(1);
        EXPECT_EQ(quessa->raft->active(), !classic);
    }
}

}  // namespace
}  // namespace Tanko
