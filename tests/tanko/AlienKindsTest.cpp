/*
 * Plays single aliens and their weapons through a running level and checks what they do to fish,
 * coins and each other. Every test clears a level with OpenArena, sets the scene with PlaceAlien
 * and PlaceStillFish, then lets game time pass with Wait, Until or Frames before it looks at the
 * result. Shoot calls the alien's own shot handler and returns its answer, while TapAt goes
 * through the input, so it also tests what lies under the finger. Speeds set to zero and durations
 * set to endless hold the scene still, so that one behaviour can be seen alone. The Refs held by a
 * test turn false when their object is gone, which is how many deaths are checked.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "support/Earshot.h"
#include "tanko/AlienTest.h"
#include "tanko/aliens/Dravoloth.h"
#include "tanko/aliens/DravolothParts.h"
#include "tanko/aliens/DravolothSeparatedHead.h"
#include "tanko/aliens/EnergyBall.h"
#include "tanko/aliens/FloorShooter.h"
#include "tanko/aliens/Krovax.h"
#include "tanko/aliens/Missile.h"
#include "tanko/aliens/Pizza.h"
#include "tanko/aliens/Quorlix.h"
#include "tanko/aliens/Thurnok.h"
#include "tanko/aliens/Wobbel.h"
#include "tanko/aliens/Zones.h"

namespace Tanko {
namespace {

using AlienKindsTest = AlienTest;
using engine::Scenes::FindAll;
using engine::Scenes::FindFirst;

// Start of the throwers. The fish in their tests stand above and to the right, so a weapon has
// some way to fly before it strikes.
const Vec2 onFloor{-6, -2.9F};

// The Krovax stands 6 from the near fish and 10 from the far one. While the Thurnok lives it must
// have no target at all, and once the Thurnok is gone the near fish has to be the first to die.
TEST_F(AlienKindsTest, AKrovaxHuntsTheNearestFishButNotBesideAThurnok) {
    OpenArena(false);
    const auto far = PlaceStillFish({8, 0});
    const auto near = PlaceStillFish({4, 0});
    const auto thurnok = PlaceAlien("Thurnok", {-8, 0});
    const auto krovax = PlaceAlien("Krovax", {-2, 0});
    // With both aliens standing still, no fish can be met by chance during the three seconds, so
    // an empty target is the Krovax's own choice.
    thurnok->speed = krovax->speed = 0;
    Wait(3);
    EXPECT_FALSE(krovax->target);
    thurnok->DiedDropItem();
    krovax->speed = 3;
    EXPECT_TRUE(Until([&] { return !near; }));
    EXPECT_TRUE(far);
}

// The mode is switched after OpenArena, which opens the level in Adventure by default. Fish and
// coin are both put right on the alien, so neither outcome depends on its hunting.
TEST_F(AlienKindsTest, InTimeModeAnAlienStealsCoinsAndSparesFish) {
    OpenArena(false);
    GameManager::gameplayMode = GamePlayMode::Time;
    PlaceAlien("Krovax", {0, 0})->speed = 0;
    Wait(2.5F);
    const auto fish = PlaceStillFish({0, 0});
    // Read before the coin is placed, so that the loss of 20 can come from that coin alone.
    const int money = Tank().money;
    PlaceItem("Silver", {0, 0}, Tank()._Coins);
    Wait(0.2F);
    EXPECT_EQ(Tank().money, money - 20);
    EXPECT_TRUE(fish);
}

// Half its health in one hit sends an alien through a portal. Three outcomes are played in turn:
// it arrives and is hungry again, it is killed while still stunned, or it leaves the fight with
// the portal open.
TEST_F(AlienKindsTest, ATeleportEndsHungryOrWithTheAliensDeath) {
    OpenArena(true);
    const auto early = PlaceAlien("Krovax", {0, 0});
    Shoot(*early, early->maxHP / 2);
    EXPECT_FALSE(Shoot(*early, 1));
    // After 3 seconds the alien is still full, and 1.3 seconds later it can be hurt and wants to
    // eat. Both flags have to come back, or it would stay harmless for good.
    Wait(3);
    EXPECT_TRUE(early->isFull);
    Wait(1.3F);
    EXPECT_TRUE(early->canDamage);
    EXPECT_FALSE(early->isFull);

    const auto stunned = PlaceAlien("Thurnok", {0, 0});
    stunned->StunAlien(5);
    // The first blow is due to start a teleport, but the 5 second stun is still running when the
    // second one kills. The search for a portal covers the whole scene, so the first alien's trip
    // must be over by now.
    stunned->PetAttack(stunned->maxHP / 2);
    stunned->PetAttack(stunned->maxHP);
    Wait(2);
    EXPECT_FALSE(engine::Scenes::Find("Portal"));

    // One that leaves the fight while its portal is open, as all do when the final boss falls, closes it.
    const auto away = PlaceAlien("Thurnok", {0, 0});
    // The stun is shorter than the wait below, so this time the teleport does begin and a portal
    // is there to be closed.
    away->StunAlien(0.5F);
    away->PetAttack(away->maxHP / 2);
    Wait(1);
    ASSERT_TRUE(engine::Scenes::Find("Portal"));
    away->DiedDropItem();
    Wait(2);
    EXPECT_FALSE(engine::Scenes::Find("Portal"));
}

// Damage of activeSkillCondition makes the Thurnok swell instead of hurting it. While it is big, a
// shot raises its speed to speedChange, and afterwards size, speed and the power to be hurt all
// return.
TEST_F(AlienKindsTest, ASwollenThurnokIsOnlySpurredOnByShots) {
    OpenArena(true);
    const auto thurnok = PlaceAlien<Thurnok>("Thurnok", {0, 0});
    const float pace = thurnok->speed;
    EXPECT_FALSE(Shoot(*thurnok, thurnok->activeSkillCondition));
    Wait(1.2F);
    EXPECT_GT(thurnok->object().localScale().y, 1.2F);
    EXPECT_FALSE(Shoot(*thurnok, 100));
    EXPECT_EQ(thurnok->speed, thurnok->speedChange);
    // The whole skillDuration is waited for although 1.2 seconds of it have passed, so the check
    // falls safely after the end.
    Wait(thurnok->skillDuration);
    EXPECT_EQ(thurnok->object().localScale().y, 1);
    EXPECT_EQ(thurnok->speed, pace);
    EXPECT_TRUE(Shoot(*thurnok, 100));
    // Three shots were fired but just the last 100 is missing, so the one that set off the
    // swelling and the one during it cost no health.
    EXPECT_EQ(thurnok->HP, thurnok->maxHP - 100);
}

TEST_F(AlienKindsTest, AWobbelIsFedWhenAloneAndShotInCompany) {
    OpenArena(false);
    PlaceItem("FoodLv1", {5, 2}, Tank()._Foods);
    const auto wobbel = PlaceAlien<Wobbel>("Wobbel", {0, 0});
    // The food was put there before the Wobbel, and its arrival has to clear it away. Otherwise a
    // leftover piece could feed it and spoil the exact health check below.
    EXPECT_EQ(Tank()._Foods->childCount(), 0);
    EXPECT_FALSE(Shoot(*wobbel, 100));
    Wait(2.1F);
    // The same tap that would shoot other aliens drops food on a lone Wobbel, and eating it costs
    // hpLost for that kind of food.
    TapAt(wobbel->position());
    Wait(0.2F);
    EXPECT_EQ(wobbel->HP, wobbel->maxHP - wobbel->hpLost[Wobbel::plainFood]);
    // A second alien of another kind is enough to end the feeding rule, and shots count again.
    PlaceAlien("Krovax", {5, 0});
    EXPECT_TRUE(Shoot(*wobbel, 100));
}

TEST_F(AlienKindsTest, APizzaLuresItsShareAndIsEatenEvenFromUnderTheWobbel) {
    OpenArena(true);
    const auto wobbel = PlaceAlien<Wobbel>("Wobbel", {0, 0});
    // Without speed or throwing force the pizza comes down under the Wobbel itself, the awkward
    // place the test is about.
    wobbel->speed = wobbel->throwForce = 0;
    wobbel->object().SetY(-3);
    // The five fish stand half a unit apart from -1 to 1, more than the pizza may lure, so the
    // count below shows that it stops at 3.
    for (int i = 0; i < 5; ++i) PlaceStillFish({static_cast<float>(i - 2) / 2, -1.4F});
    ASSERT_TRUE(Until([&] {
        // The pizza must have both used up its share and come to rest. The Ref is tested first
        // because there is no pizza until the Wobbel throws one.
        return wobbel->pizza && wobbel->pizza->Get<Pizza>()->remainFish == 0 && wobbel->pizza->gravityScale == 0;
    }));
    EXPECT_FALSE(wobbel->canDamage);
    EXPECT_EQ(std::ranges::count_if(FindAll<Fish>(), [](const Ref<Fish>& fish) { return bool(fish->wobbelPizza); }), 3);
    EXPECT_TRUE(Until([&] { return wobbel->canDamage; }, 1));
    // Gives destroyed objects time to leave the scene before the search for leftover zones.
    session().Frames(2);
    EXPECT_TRUE(engine::Scenes::root().GetAllInChildren<AttractZone>(true).empty());
}

TEST_F(AlienKindsTest, APizzaCanBeKnockedAwayOnceItHasStopped) {
    OpenArena(true);
    const auto wobbel = PlaceAlien<Wobbel>("Wobbel", {0, 0});
    ASSERT_TRUE(Until([&] { return bool(wobbel->pizza); }));
    const auto pizza = wobbel->pizza->Get<Pizza>();
    // A pizza still in flight refuses the blow. The same call is accepted 0.8 seconds later, when
    // it has stopped.
    EXPECT_FALSE(pizza->ActiveGarvothSkill(8));
    Wait(0.8F);
    EXPECT_TRUE(pizza->ActiveGarvothSkill(8));
    Wait(4);
    EXPECT_FALSE(pizza);
    // Losing the pizza does not make the Wobbel vulnerable at once. That follows within the next
    // 0.7 seconds, together with its upgraded speed.
    EXPECT_FALSE(wobbel->canDamage);
    Wait(0.7F);
    EXPECT_TRUE(wobbel->canDamage);
    EXPECT_EQ(wobbel->speed, wobbel->speed_Upgraded);
}

// Three missiles meet three ends: the first is shot down, the second is sent back and costs the
// Zentrak 300, and the third kills its fish, which leaves 3 - 1 = 2 fish.
TEST_F(AlienKindsTest, MissilesKillOrAreShotDownOrSentBack) {
    OpenArena(false);
    for (int i = 0; i < 3; ++i) PlaceStillFish({3 + i, 2});
    const auto zentrak = PlaceAlien<Zentrak>("Zentrak", onFloor);
    // More attacks than there are fish, so the count of 3 below shows that a volley holds one
    // missile for each fish.
    zentrak->attackNumber = 5;
    zentrak->movingDuration = engine::endless;
    ASSERT_TRUE(Until([] { return bool(FindFirst<Missile>()); }));
    Wait(1);
    const auto missiles = FindAll<Missile>();
    ASSERT_EQ(missiles.size(), 3U);
    ASSERT_TRUE(engine::Scenes::Find("Aim"));
    missiles[0]->HP = 3;
    // Damage is not taken from a missile's HP one for one: a hit of 5 leaves one with 3 HP flying,
    // and it takes a further hit to bring it down.
    missiles[0]->Damaged(5);
    EXPECT_FALSE(missiles[0]->object().isDoomed());
    missiles[0]->Damaged(6);
    EXPECT_TRUE(missiles[1]->ActiveGarvothSkill(300));
    ASSERT_TRUE(Until([] { return !FindFirst<Missile>(); }));
    EXPECT_EQ(zentrak->HP, zentrak->maxHP - 300);
    EXPECT_EQ(Tank()._Fishes->childCount(), 2);
    EXPECT_FALSE(engine::Scenes::Find("Aim"));
}

// A missile is drawn over its Zentrak, and a shot at it is silent.
TEST_F(AlienKindsTest, AMissileOverItsZentrakTakesTheShotWithoutASound) {
    OpenArena(false);
    Tank().ChangeMode(Mode::Battle, false);
    PlaceStillFish({8, 3});
    const auto zentrak = PlaceAlien<Zentrak>("Zentrak", onFloor);
    zentrak->speed = 0;
    zentrak->movingDuration = engine::endless;
    // Made by hand rather than awaited from a volley, so that it lies exactly over its Zentrak
    // and, with no speed, stays there.
    const auto missile = Instantiate(Template::Load("_Tanko/Templates/Aliens/Weapons/Missile"), zentrak->position(),
                                     Tank()._EnemyWeapons)
                             .Get<Missile>();
    missile->Init(*zentrak, false);
    missile->speed = 0;
    missile->HP = 3;
    session().Frames(1);

    const Earshot heard;
    TapAt(missile->position());
    EXPECT_EQ(missile->HP, 2);
    // One tap strikes one target. The missile loses 1 and the Zentrak beneath it must keep its
    // full health.
    EXPECT_EQ(zentrak->HP, zentrak->maxHP);
    EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/Shoot"), 0);

    // Far enough from the missile to miss it but still on the Zentrak, which proves that it could
    // have been hit and that a shot at it is heard.
    TapAt(zentrak->position() + Vec2(1, 1));
    EXPECT_LT(zentrak->HP, zentrak->maxHP);
    EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/Shoot"), 1);
}

// The same missile is fired at the same fish with the shield up and then down, so the fish's fate
// can depend on the shield alone.
TEST_F(AlienKindsTest, YostiksShieldStopsMissilesWhileItIsUpAndGoesWithHim) {
    for (const bool isUp : {true, false}) {
        OpenArena(false);
        GameData::playerData->upgradePet.fill(true);
        const Ref<Object> yostik = Tank().AddPet(PetName::Yostik, Vec2(4, 0));
        const auto fish = PlaceStillFish({4, 0});
        const auto zentrak = PlaceAlien<Zentrak>("Zentrak", onFloor);
        zentrak->movingDuration = engine::endless;
        ASSERT_TRUE(Until([] { return bool(FindFirst<ShieldZone>()); }));
        const auto shield = FindFirst<ShieldZone>();
        // The keep marker leaves the first value as it was. The second one decides here whether
        // the shield is up, 100 or 0.
        shield->SetParameter({keepParameter, isUp ? 100.0F : 0.0F, 100});
        ASSERT_TRUE(Until([] { return bool(FindFirst<Missile>()); }));
        ASSERT_TRUE(Until([&] {
            // Yostik would swim off, so he is put back on the fish at each check to keep it under
            // his shield.
            yostik->SetPosition({4, 0});
            return !FindFirst<Missile>();
        }));
        EXPECT_EQ(fish->IsDead, !isUp);
        yostik->Destroy();
        session().Frames(2);
        EXPECT_FALSE(shield);
    }
}

TEST_F(AlienKindsTest, AShieldedBallTakesItsShotsAndThenHurtsItsThrower) {
    OpenArena(false);
    PlaceStillFish({8, 2});
    const auto vandrel = PlaceAlien<Vandrel>("ShieldingVandrel", onFloor);
    vandrel->speed = 0;
    vandrel->movingDuration = engine::endless;
    ASSERT_TRUE(Until([] { return bool(FindFirst<EnergyBall>()); }));
    EXPECT_EQ(vandrel->myAni->state(), "attack");
    // The shot comes while the Vandrel is in its attack and must cost it no health, as the sum at
    // the end of the test relies on.
    EXPECT_FALSE(Shoot(*vandrel, 100));
    Wait(2);
    const auto ball = FindFirst<EnergyBallLv2>();
    // A point half a unit beyond the ball as seen from the Vandrel, so that the tap drives it back
    // to him. It is worked out anew for each tap because the ball moves.
    const auto fromBehind = [&] {
        return ball->position() + engine::Normalized(ball->position() - vandrel->position()) * 0.5F;
    };
    EXPECT_FALSE(ball->ActiveGarvothSkill(300));
    // Exactly as many taps as the three layers hold together. The ball must still count as not
    // shot afterwards, and the next tap is the one that turns it.
    for (int shot = 0; shot < ball->shieldHp_1 + ball->shieldHp_2 + ball->shieldHp_3; ++shot) TapAt(fromBehind());
    EXPECT_FALSE(ball->isShooted);
    const Earshot heard;
    TapAt(fromBehind());
    EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/Shoot"), 0) << "a shot at a ball is silent";
    ASSERT_TRUE(Until([&] { return !ball; }));
    EXPECT_EQ(vandrel->HP, vandrel->maxHP - 200);
}

// Its own set has no throw to play, so it is lent the Vandrel's.
TEST_F(AlienKindsTest, AZentraksVolleyAsksForNoThrow) {
    OpenArena(false);
    PlaceStillFish({8, 2});
    const auto zentrak = PlaceAlien<Zentrak>("Zentrak", onFloor);
    zentrak->movingDuration = engine::endless;
    zentrak->myAni->SwapSet(engine::AnimatorSet::Load("_Tanko/Animators/Aliens/Vandrel"));
    zentrak->myAni->SwapSheet(engine::Sprite::Load("_Tanko/Sprites/Original/Aliens/Vandrel#swim"));
    // A Vandrel goes to \"attack\" when it throws. With that state now available, a Zentrak that
    // asked for it would be caught there instead of in \"swim\".
    ASSERT_TRUE(Until([] { return bool(FindFirst<Missile>()); }));
    session().Frames(1);
    EXPECT_EQ(zentrak->myAni->state(), "swim");
}

// A second Stun is refused while the first lasts. Of two StunAlien calls the longer one wins:
// after 2 and then 0.1 seconds it is still stunned at 1.8 and free at 2.2, so times are neither
// cut short nor added.
TEST_F(AlienKindsTest, AVandrelStunnedInMidThrowRecovers) {
    OpenArena(false);
    const auto vandrel = PlaceAlien<Vandrel>("Vandrel", onFloor);
    EXPECT_TRUE(vandrel->Stun(1, 0, {}, {}, 50));
    EXPECT_FALSE(vandrel->Stun(1, 0, {}, {}, 50));
    vandrel->StunAlien(2);
    vandrel->StunAlien(0.1F);
    Wait(1.8F);
    EXPECT_TRUE(vandrel->isStunned);
    Wait(0.4F);
    EXPECT_FALSE(vandrel->isStunned);
}

// Head 2 begins as the active one, and a shot at the idle head costs the boss nothing. When head 1
// has its turn, HPLostLimit is enough to make it lose that head, and head 2 takes over for good.
TEST_F(AlienKindsTest, APlainDravolothSwapsItsHeadsUntilItLosesOne) {
    OpenArena(false);
    const auto boss = PlaceAlien<Dravoloth>("Dravoloth", {0, 0});
    EXPECT_EQ(boss->currentHead, boss->head2);
    Shoot(*boss->head1, 500);
    EXPECT_EQ(boss->HP, boss->maxHP);
    Wait(boss->changeHeadTime + 0.1F);
    EXPECT_EQ(boss->currentHead, boss->head1);
    Shoot(*boss->head1, boss->HPLostLimit);
    Wait(boss->changeHeadTime);
    EXPECT_FALSE(boss->head1);
    EXPECT_EQ(boss->currentHead, boss->head2);
}

// A hit of HPSkillLimit makes the boss throw its head, and the boss itself cannot be hurt
// meanwhile. Killing the loose head costs one of the 4 segments, and the head on the body must
// then work again.
TEST_F(AlienKindsTest, AThrownHeadCostsASegmentAndComesBackAwakeAlsoWhenItIsTheOnlyOne) {
    for (const bool hasBothHeads : {true, false}) {
        OpenArena(true);
        const auto part = std::make_shared<AlienData>(EnemyName::Other, Vec2(0, 0));
        const auto record = std::make_shared<DravolothData>(Vec2(0, 0), 4000, 0, true);
        record->head1 = part;
        // Left out of the record, head 2 does not exist, so the turn has to pass back to head 1.
        if (hasBothHeads) record->head2 = part;
        record->bodyParts.assign(4, part);
        const auto boss = PlaceAlien<Dravoloth>("Dravoloth", {0, 0}, record);
        // The head is stunned before it is thrown, so a stun left over from before the throw would
        // show in the checks after its return.
        boss->StunAlien(1);
        EXPECT_FALSE(Shoot(*boss->head1, boss->HPSkillLimit));
        EXPECT_FALSE(boss->Damaged(100));
        const auto loose = boss->separatedHead;
        // The loose head cannot be hurt at first, and a shot fired too early would be wasted.
        ASSERT_TRUE(Until([&] { return loose->canDamage; }));
        const Earshot heard;
        Shoot(*loose, loose->HP);
        Wait(1.5F);
        EXPECT_EQ(boss->partNumber(), 3);
        EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/SegmentExplode"), 1);
        EXPECT_EQ(boss->currentHead, hasBothHeads ? boss->head2 : boss->head1);
        EXPECT_FALSE(boss->head1->isStunned);
        EXPECT_FALSE(boss->head1->isFull);
        Wait(boss->changeHeadTime);
        EXPECT_TRUE(boss->head1->CanPetAttack());
    }
}

TEST_F(AlienKindsTest, APlainQuorlixHealsOnShotsUpToTwiceHerHealth) {
    OpenArena(false);
    const auto queen = PlaceAlien<Quorlix>("Quorlix", {0, 0});
    Shoot(*queen, queen->HPLostLimit);
    EXPECT_TRUE(queen->attackMode);
    // The limit itself still leaves her attacking, and a single point more turns her to healing,
    // where even a pet's attack is refused.
    Shoot(*queen, 1);
    EXPECT_FALSE(queen->PetAttack(100));
    const Earshot heard;
    // Enough shots to reach the ceiling of twice maxHP. Each one sounds, also those that find her
    // at the ceiling.
    for (int shot = 0; shot < 100; ++shot) Shoot(*queen, 100);
    EXPECT_EQ(queen->HP, 2 * queen->maxHP);
    EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/AlienHeal"), 100) << "each healing shot";
    WaitForText("Stop shooting! Alien regains health!");
    Wait(queen->healingTime + 0.5F);
    EXPECT_TRUE(queen->attackMode);
}

TEST_F(AlienKindsTest, AnUpgradedQuorlixFeedsOnHerBroodUntilItIsGone) {
    OpenArena(true);
    // Out of the brood's reach for the length of the test. Were it eaten too, her health would no
    // longer be exactly 1000 plus one meal.
    PlaceStillFish({9, 2});
    // Stored in the plain form, so without a list of squids.
    const auto queen =
        PlaceAlien<Quorlix>("Quorlix", {-8, -2}, std::make_shared<QuorlixData>(Vec2(), 1000, 0, false, 0, 0));
    // A second past her healing time she still does not attack, since for an upgraded queen the
    // living brood, not the clock, keeps the phase going.
    Wait(queen->healingTime_Upgraded + 1);
    EXPECT_FALSE(queen->attackMode);
    const auto brood = Aliens<MiniSquid>();
    ASSERT_EQ(brood.size(), 3U);
    const Earshot heard;
    // Set right on a squid, so it is eaten at once, and one meal heals the queen by twice the
    // bullet damage.
    Tank().AddFish(FishName::Guppy, brood[0]->position());
    Wait(0.1F);
    EXPECT_EQ(queen->HP, 1000 + 2 * Tank().bulletDamage);
    EXPECT_EQ(heard.Count("_Tanko/Sound/Effects/AlienHeal"), 1);
    queen->DiedDropItem();
    session().Frames(2);
    EXPECT_EQ(Tank().currentMode, Mode::Normal);
}

TEST_F(AlienKindsTest, ParametersKeepTheirOrderAndTheKeepMarker) {
    OpenArena(false);
    const auto wobbel = PlaceAlien<Wobbel>("Wobbel", {0, 0});
    const float speed = wobbel->speed;
    // The values differ from one another, so two swapped places would show. The marker keeps the
    // old speed, 77.9 becomes the whole number 77, and 16 in tenth place reaches
    // hpLost[superFood].
    wobbel->SetParameter({keepParameter, 77.9F, 1, 10, 11, 12, 13, 14, 15, 16, 2, 3, 4});
    EXPECT_EQ(wobbel->GetParameter(), (Parameters{speed, 77, 1, 10, 11, 12, 13, 14, 15, 16, 2, 3, 4}));
    EXPECT_EQ(wobbel->hpLost[Wobbel::superFood], 16);
    const auto boss = PlaceAlien<Dravoloth>("Dravoloth", {0, 0});
    const int partHP = boss->head1->maxHP;
    // The order is speed, health, eating delay. Speed and delay are handed on to heads and body
    // parts, but 5000 stays with the boss.
    boss->SetParameter({9, 5000, 4});
    EXPECT_EQ(boss->maxHP, 5000);
    for (const Ref<DravolothPart> part :
         {Ref<DravolothPart>(boss->head1), Ref<DravolothPart>(boss->bodyParts.back())}) {
        EXPECT_EQ(part->speed, 9);
        EXPECT_EQ(part->delayEatingDuration, 4);
        EXPECT_EQ(part->maxHP, partHP) << "the boss's health is the root's";
    }
}

TEST_F(AlienKindsTest, ADravolothLeavesItsTreasureAtItsActiveHeadOrElseAtItsFirstPart) {
    for (const bool hasActiveHead : {true, false}) {
        OpenArena(false);
        const auto boss = PlaceAlien<Dravoloth>("Dravoloth", {0, 0});
        Wait(1);
        // Both heads are still there, but none is active, so the place has to come from the first
        // child instead.
        if (!hasActiveHead) boss->currentHead = {};
        // Taken before the death, because the parts may be gone afterwards.
        const Vec2 spot = hasActiveHead ? boss->head2->position() : boss->object().Child(0).position();
        boss->DiedDropItem();
        ASSERT_EQ(Tank()._Coins->childCount(), 1);
        EXPECT_EQ(Tank()._Coins->Child(0).position(), spot);
    }
}

}  // namespace
}  // namespace Tanko
