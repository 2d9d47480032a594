/*
 * Abilities are tapped in a running stage, and after timed waits the tests look at the player, at
 * other creatures and at the cooldowns. The EachLevel tests run at level 1 and at level 6, with
 * top() choosing the expected values. Creatures are held in a Ref, which turns empty when they are
 * destroyed, so a bare check of it tells whether something was eaten, burst or removed.
 */
#include "engine/render/Sheet.h"
#include "gulpa/AbilityTest.h"
#include "gulpa/creatures/BombController.h"
#include "gulpa/creatures/FuryFishController.h"
#include "gulpa/creatures/ItemController.h"
#include "gulpa/creatures/JellyFishController.h"
#include "gulpa/stage/AutoFollowGameObject.h"
#include "gulpa/stage/CameraController.h"

namespace Gulpa {
namespace {

using namespace engine;
using enum AbilityName;

/// Each ability at its first level and at its top one.
class EachLevel : public AbilityTest, public testing::WithParamInterface<int> {
protected:
    void Open(const Edit& edit = {}) { OpenWithAbilities(GetParam(), 28, edit); }
    // The 6 in the list of values below has to equal maxAbilityLv, or no run would take the
    // branches for the top level.
    static bool top() { return GetParam() == GameData::maxAbilityLv; }

    static Ref<BombController> AddMine(Vec2 at) {
        const auto mine = Instantiate(Prefabs().GetBombPrefab(1)).Get<BombController>();
        mine->Init(at);
        mine->SetPosition(at);
        return mine;
    }
};
INSTANTIATE_TEST_SUITE_P(Abilities, EachLevel, testing::Values(1, 6));

TEST_P(EachLevel, DashShootsAStillFishForwardAndAtTheTopThroughAPredator) {
    Open();
    // The fish is kept in a Ref because at level 1 the predator eats it, and the check below must
    // cope with its being gone.
    const Ref<PlayableFishController> fish = player();
    const auto predator = AddStillFish(FishName::Snapper, 3, {-2.4F, 0});
    predator->FlipFish(true);
    Tap(Dash);
    Wait(0.05F);
    // Forward is to the left here, hence the minus sign.
    EXPECT_FLOAT_EQ(fish->myBody->velocity.x, -fish->speed * (top() ? 3.5F : 2));
    Wait(0.3F);
    ASSERT_EQ(fish && !fish->isDestroyed, top());
    if (top()) {
        EXPECT_EQ(fish->speedChange, 1);
    }
}

TEST_P(EachLevel, SuckPullsInWhatIsAheadAndAtTheTopSparesBiggerFish) {
    Open();
    const auto ahead = AddStillFish(FishName::Sardine, 1, {-2.8F, 0});
    const auto behind = AddStillFish(FishName::Sardine, 1, {2.8F, 0.5F});
    const auto bigger = AddStillFish(FishName::Snapper, 4, {-4, -1});
    const auto mine = AddMine({-2.2F, 1.1F});
    const auto star = Instantiate(Prefabs().GetBubblePrefab(BubbleName::StarBubble)).Get<StarBubbleController>();
    star->StartMoveUp();
    star->SetPosition({-2, -0.6F});
    Tap(Suck);
    Wait(0.1F);
    EXPECT_TRUE(mine->isSucked);
    // The mine is taken away once it is seen to be pulled, before it can reach the player and go
    // off.
    mine->object().Destroy();
    Wait(0.7F);
    EXPECT_FALSE(ahead);
    EXPECT_FALSE(star);
    EXPECT_NEAR(behind->position().x, 2.8F, 0.01F);
    // At level 1 the bigger fish is drawn about 0.8 closer, from -4 to -3.2. At the top it stays
    // where it was.
    EXPECT_NEAR(bigger->position().x, top() ? -4 : -3.2F, 0.1F);
}

TEST_P(EachLevel, FlashStunsNearbyPreyAndAtTheTopEverything) {
    Open();
    const auto near = AddStillFish(FishName::Sardine, 1, {2.7F, 0});
    const auto far = AddStillFish(FishName::Sardine, 1, {7, 0});
    const auto bigger = AddStillFish(FishName::Snapper, 3, {-2.5F, 0});
    Tap(Flash);
    Wait(0.6F);
    // The stun comes at once at level 1, but at the top only after a delay, between 0.6 and 1.6
    // seconds.
    EXPECT_EQ(near->isStunning, !top());
    Wait(1);
    EXPECT_TRUE(near->isStunning);
    EXPECT_EQ(far->isStunning, top());
    EXPECT_EQ(bigger->isStunning, top());
    EXPECT_FALSE(player().isStunning);

    // A fish that appears after the flash is not stunned, so the effect strikes once and does not
    // linger.
    const auto latecomer = AddStillFish(FishName::Sardine, 1, {0, 2.5F});
    Wait(0.2F);
    EXPECT_FALSE(latecomer->isStunning);
}

TEST_P(EachLevel, SpeedHurriesThePlayerAndAtTheTopSlowsTheRest) {
    Open();
    const auto other = AddStillFish(FishName::Sardine, 1, {6, 3});
    Stage().AddSingleFishToGroup(other);
    Tap(Speed);
    Wait(0.5F);
    // At the top the player is slowed to 0.25 at first, like the rest, and only then hurries at
    // 1.5.
    EXPECT_FLOAT_EQ(player().speedChange, top() ? 0.25F : 1.4F);
    Wait(1);
    EXPECT_FLOAT_EQ(player().speedChange, top() ? 1.5F : 1.4F);
    EXPECT_FLOAT_EQ(other->speedChange, top() ? 0.25F : 1);
    Tap(Dash);
    // The dash adds to the running speed change: 1.5 + 3.5 = 5 at the top, 1.4 + 2 = 3.4 at level
    // 1.
    EXPECT_FLOAT_EQ(player().speedChange, top() ? 5 : 3.4F);

    // With the 1.5 seconds before, this is about 7.7 seconds at the top and 4.7 at level 1,
    // shortly before the effect ends. After the next 0.8 both speeds must be back at 1.
    Wait(top() ? 6.2F : 3.2F);
    EXPECT_TRUE(player().afterImageEffect->isPlaying());
    Wait(0.8F);
    EXPECT_EQ(player().speedChange, 1);
    EXPECT_EQ(other->speedChange, 1);
    EXPECT_FALSE(player().afterImageEffect->isPlaying());
}

TEST_P(EachLevel, PotionNeedsPoisonAndAtTheTopIsTakenByItself) {
    Open();
    Tap(Potion);
    // Without poison the tap is refused and costs no cooldown.
    EXPECT_EQ(bar().GetCoolDownTime(Potion), 0);

    player().BePoisoned(5);
    Wait(0.5F);
    EXPECT_EQ(player().poisonEffect->active(), !top());
    Tap(Potion);
    EXPECT_FALSE(player().poisonEffect->active());
    EXPECT_EQ(bar().GetCoolDownTime(Potion) > 17, !top());
}

TEST_P(EachLevel, FuryChargesAboutTheViewAndAtTheTopBringsTwoCopies) {
    Open([](LevelData& level) { level.playableFishName = PlayableFishName::Orca; });
    Tap(Fury);
    Wait(1);
    // After one second the fish still winds up on the spot; the charge and the copies come within
    // the next 0.3.
    EXPECT_EQ(player().position(), Vec2(0, 0));
    Wait(0.3F);
    const auto copies = Scenes::FindAll<FuryFishController>();
    ASSERT_EQ(copies.size(), top() ? 2 : 0);

    const auto [left, right, bottom, up] = Stage().GetCameraBound();
    // The view is widened by a thousandth to allow for rounding at its edges.
    const Bounds view{{left - 1e-3F, bottom - 1e-3F}, {right + 1e-3F, up + 1e-3F}};
    const auto drawnInView = [&](const PlayableFishController& fish) {
        const Bounds drawn = fish.spriteRenderer->bounds();
        return view.Contains(drawn.min) && view.Contains(drawn.max);
    };
    for (int frame = 0; frame < 180; ++frame) {
        session().Frames(1);
        ASSERT_NEAR(Length(player().myBody->velocity), player().speed * (top() ? 6 : 5), 0.01F);
        ASSERT_TRUE(drawnInView(player()));
        for (const auto& copy : copies) ASSERT_TRUE(drawnInView(*copy));
    }
    for (const auto& copy : copies) {
        EXPECT_EQ(copy->spriteRenderer->sprite.sequence().sheet, player().spriteRenderer->sprite.sequence().sheet);
        // The prey is put where the copy's mouth will be one step later, as the copy moves too
        // fast for a spot at its present place. The points of what a copy eats go to the player.
        const int before = player().currentPoint;
        AddStillFish(FishName::Sardine, 1, copy->fishMouth->bounds().center() + copy->myBody->velocity * Time::step())
            ->grownthPoint = 3;
        session().Frames(2);
        EXPECT_EQ(player().currentPoint, before + 3);
    }
    Grow();
    for (const auto& copy : copies) EXPECT_EQ(copy->fishLv, 2);

    AwaitEnd(Fury);
    // Protection lasts about 3 seconds beyond the charge, so the fish is not eaten the moment it
    // ends.
    EXPECT_NEAR(player().currentNotEatableDuration, 3, 0.1F);
    EXPECT_TRUE(Stage().myCamera->fish);
    Wait(1);
    EXPECT_FALSE(Scenes::FindFirst<FuryFishController>());
}

TEST_P(EachLevel, ShieldTakesOneBlastOrAtTheTopTwoAndHoldsItsCooldown) {
    Open();
    Tap(Shield);
    // The shield outlasts the wait, and its cooldown stays at the full 25 or 20 all that time. It
    // begins to run down only when the last blast has used the shield up.
    Wait(top() ? 30 : 5);
    for (int hit = 0; hit < (top() ? 2 : 1); ++hit) {
        ASSERT_TRUE(IsActive(Shield));
        EXPECT_EQ(bar().GetCoolDownTime(Shield), top() ? 25 : 20);
        const auto mine = AddMine(player().position());
        Await([&] { return !mine; });
        EXPECT_FALSE(player().isDestroyed);
    }
    Wait(1);
    EXPECT_FALSE(IsActive(Shield));
    EXPECT_LT(bar().GetCoolDownTime(Shield), top() ? 24.5F : 19.5F);
    // With the shield gone, the same blast destroys the player, which shows that it was the shield
    // that held before.
    AddMine(player().position());
    Await([] { return !Stage().playableFish; });
}

TEST_P(EachLevel, InvisibleEscapesBitesAndAtTheTopStings) {
    Open();
    Tap(Invisible);
    const auto predator = AddStillFish(FishName::Snapper, 3, {0.7F, 0});
    Wait(2.1F);
    ASSERT_TRUE(Stage().playableFish);
    EXPECT_FLOAT_EQ(player().spriteRenderer->color.a, 0.5F);
    // The predator has to go before the ability ends, or it would bite the fish once it is visible
    // again.
    predator->object().Destroy();

    const auto jelly = Instantiate(Prefabs().GetFishPrefab(FishName::JellyFish)).Get<JellyFishController>();
    jelly->Init(0);
    jelly->SetPosition(player().position());
    Wait(0.2F);
    EXPECT_EQ(player().isStunning, !top());
    AwaitEnd(Invisible, 20);
    Wait(2.1F);
    EXPECT_FLOAT_EQ(player().spriteRenderer->color.a, 1);
}

TEST_F(AbilityTest, AStunInterruptsSuckWhichThenStillPointsForward) {
    OpenWithAbilities(5);
    player().FlipFish(true);
    Tap(Suck);
    player().BeStunned(0.5F);
    Wait(0.1F);
    // The prey is to the right, where the flipped player looks. For the first 0.4 seconds the stun
    // of 0.5 holds and nothing is pulled; afterwards the suction goes on by itself, still to that
    // side.
    const auto prey = AddStillFish(FishName::Sardine, 1, {2.8F, 0});
    Wait(0.3F);
    EXPECT_FALSE(prey->isSucked);
    Wait(0.9F);
    EXPECT_FALSE(prey);
}

TEST_F(AbilityTest, FuryEndedInItsWindUpLeavesTheDepartingFishProtected) {
    OpenWithAbilities(1);
    Tap(Fury);
    Wait(0.5F);
    // Half a second is still within the wind-up. The end of Fury must not replace the endless
    // protection of a leaving fish with its own 3 seconds, nor switch its mouth on again.
    Stage().PlayableFishLeftScreen(StageMode::BonusStage);
    Wait(1);
    EXPECT_EQ(player().currentNotEatableDuration, endless);
    EXPECT_FALSE(player().fishMouth->object().active());
}

TEST_F(AbilityTest, NothingOfAnAbilityOutlivesTheFish) {
    OpenWithAbilities(6);
    for (const AbilityName name : {Shield, Flash, Fury}) Tap(name);
    Wait(1.5F);
    Tap(Suck);
    // This makes sure that there are copies and followers to remove; without it the last two
    // checks could pass on an empty stage.
    ASSERT_TRUE(Scenes::FindFirst<FuryFishController>() && Scenes::FindFirst<AutoFollowGameObject>());
    Stage().EndGameplay();
    Wait(1);
    EXPECT_FALSE(Scenes::FindFirst<FuryFishController>());
    EXPECT_FALSE(Scenes::FindFirst<AutoFollowGameObject>());
}

}  // namespace
}  // namespace Gulpa
