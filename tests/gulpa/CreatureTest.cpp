/*
 * Puts hazards, items and bosses into an otherwise empty sea one at a time and checks what they do
 * to the player, to other fish and to the score. Most tests place a creature directly on a mouth,
 * a body or a mine, then wait with a time limit for the outcome. Boss tests go through MeetBoss,
 * which plays up to the boss's entrance and leaves it in the boss member that later steps and
 * bossHp rely on. References to creatures turn false when these are destroyed, which is how a test
 * sees that something was eaten.
 */
#include "engine/scene/Template.h"
#include "gulpa/StageTest.h"
#include "gulpa/creatures/BombController.h"
#include "gulpa/creatures/BombGroupsManager.h"
#include "gulpa/creatures/BossFishController.h"
#include "gulpa/creatures/ItemController.h"
#include "gulpa/creatures/JellyFishController.h"
#include "gulpa/creatures/OysterController.h"
#include "gulpa/creatures/PufferFishController.h"

namespace Gulpa {
namespace {

using namespace engine;

/// The stage's hazards, items and bosses, met one at a time.
class Creatures : public StageTest {
protected:
    // The player's body collider is off during the opening grace, so nothing can touch it before
    // this returns.
    void OutlastGrace() {
        Await([] { return player().fishBody->enabled(); });
    }

    static Ref<BombController> AddMine(Vec2 at) {
        const auto mine = Instantiate(Prefabs().GetBombPrefab(1)).Get<BombController>();
        // Init gets the same point as the position, so the mine starts at its place and need not
        // travel there.
        mine->Init(at);
        mine->SetPosition(at);
        return mine;
    }

    static Ref<PufferFishController> AddPuffedPuffer(Vec2 at) {
        const auto puffer = AddStillFish(FishName::PufferFish, 1, at).As<PufferFishController>();
        // Its own routines are stopped first, since they could otherwise change the puffed state
        // in the middle of a test.
        puffer->StopAllRoutines();
        puffer->StartPuffing();
        return puffer;
    }

    /// Returns when the boss has come in, with the player out of its way.
    void MeetBoss(FishName kind, const Edit& edit = {}) {
        OpenEmptySea(18, [&](LevelData& level) {
            const auto rule = std::make_shared<BossFishData>();
            rule->fishName = kind;
            // Each kind of hit used here takes 10, so a mine, a puffer and a bite bring it from 30
            // to 20, 10 and 0.
            rule->maxHp = 30;
            level.maxLv = 1;
            level.bossStageData.bossStageAvailable = true;
            level.bossStageData.bossFishList = {rule};
            if (edit) edit(level);
            // Comes after the edit, so that changes made there to the boss rules are taken into
            // account.
            level.bossStageData.SetBossFishMaxHp();
        });
        // With a single level in the stage, growing once completes it and calls the boss.
        Grow();
        Await(
            [&] {
                // The assignment is meant: it keeps the boss found by the last poll. The playable
                // fish is tested before player() is used, as there may be none for a while during
                // the boss's entrance.
                return (boss = Scenes::FindFirst<BossFishController>()) && boss->checkBoundLimit &&
                       Stage().playableFish && player().canControl;
            },
            60);
        // Long enough to cover a whole test, so the boss cannot eat the player while the two are
        // brought together.
        player().SetNotEatableDuration(1000);
        player().SetPosition({0, player().maxY});
        boss->SetPosition({0, -1});
    }

    // Reads the stage's rule and not the boss object, so it stays usable after the boss is gone.
    int bossHp() const { return Level().bossStageData.bossFishList[0]->remainHP; }

    Ref<BossFishController> boss;
};

TEST_F(Creatures, APuffedPufferCannotBeEatenAndBouncesThePlayerAtACost) {
    OpenEmptySea();
    OutlastGrace();
    Stage().UpdateScore(100);
    const auto puffer = AddPuffedPuffer({4, 0});
    Wait(1);
    // The puffer sits slightly to the left of the player, so the bounce must send the player to
    // the right. It costs 40 points, from 100 to 60.
    puffer->SetPosition(player().position() + Vec2(-0.2F, 0));
    Wait(2);
    EXPECT_GT(player().position().x, 0.2F);
    EXPECT_EQ(Stage().currentScore, 60);

    puffer->StopPuffing();
    // Listening starts before both puffers inflate. The one at x = 40 is out of sight and must be
    // silent, so the count of 1 belongs to the other.
    const Heard heard;
    AddPuffedPuffer({40, 0});
    puffer->StartPuffing();
    EXPECT_EQ(heard("Inflate"), 1) << "only a puffer in sight puffs up aloud";
    puffer->StopPuffing();
    Wait(1);
    // No longer puffed, it is ordinary prey at the player's mouth.
    puffer->SetPosition(player().fishMouth->bounds().center());
    Await([&] { return !puffer; }, 1);
}

TEST_F(Creatures, OnlyThePlayerEatsAPoisonFishAndIsPoisoned) {
    OpenEmptySea();
    const auto hunter = AddStillFish(FishName::Tuna, 3, {5, 3});
    // A level 1 fish at the mouth of a level 3 fish would normally be eaten, so its survival shows
    // that hunters refuse poison.
    const auto poison = AddStillFish(FishName::PoisonFish, 1, hunter->mouth().Get<Collider>()->bounds().center());
    Wait(0.5F);
    ASSERT_TRUE(poison);
    poison->SetPosition(player().fishMouth->bounds().center());
    Await([&] { return !poison; }, 1);
    EXPECT_GT(player().currentPoisonedDuration, 0);
}

TEST_F(Creatures, JellyFishRiseAndSting) {
    OpenEmptySea(7, [](LevelData& level) { level.fishList[0] = {Rule(FishName::JellyFish, 1, 1)}; });
    OutlastGrace();
    Await([] { return static_cast<bool>(Scenes::FindFirst<JellyFishController>()); });
    // Placed 2 units below the player, it can sting only by rising.
    Scenes::FindFirst<JellyFishController>()->SetPosition(player().position() - Vec2(0, 2));
    Await([] { return player().isStunning; }, 5);
}

TEST_F(Creatures, EveryPlayerCanTakeAPearlButOneThatTouchesTheShellIsSwallowed) {
    OpenEmptySea(4, [](LevelData& level) {
        level.maxLv = 4;
        level.oysterData = {{false, true}, {1}, 2, 2, 0.5F, 0.5F};  // Fewer places and rates than there are.
    });
    OutlastGrace();
    // Two places are listed but the first is switched off, so one oyster appears.
    ASSERT_EQ(Scenes::FindAll<OysterController>().size(), 1U);
    const auto oyster = Scenes::FindFirst<OysterController>();
    for (int size = 1; size <= 4; ++size) {
        player().fishLv = size;
        // Applies the new level to the fish's size, and so to where its mouth is; the reach below
        // has to be measured after it.
        player().SetSize();
        player().SetPosition({oyster->position().x, 0});
        Await([&] { return oyster->itemController && oyster->itemController->Get<Collider>()->enabled(); });
        const auto pearl = oyster->itemController;
        const Vec2 reach = player().fishMouth->bounds().center() - player().position();
        // Subtracting the reach positions the mouth and not the body: it ends up 0.4 above the
        // centre of the pearl at each size, clear of the shell underneath.
        player().SetPosition(pearl->Get<Collider>()->bounds().center() + Vec2(0, 0.4F) - reach);
        Wait(0.5F);
        EXPECT_FALSE(pearl) << size;
        ASSERT_FALSE(player().isDestroyed) << size;
    }
    // Now the body goes onto the shell itself, which must cost one life.
    player().SetPosition(oyster->Get<Collider>()->bounds().center());
    Await([] { return Stage().remainLife == GameData::maxLife - 1; }, 5);
}

TEST_F(Creatures, MinesSettleApartUpToTheirLimitAndKillWhatTouchesThem) {
    OpenEmptySea(15, [](LevelData& level) { level.bombList = {{1, 4, 4, 0.2F, 0.2F, 0.1F, 0.16F, 0.1F, 0.9F}}; });
    Wait(20);
    const auto mines = Scenes::FindAll<BombController>();
    // The rule's limit is 4, and 20 s is enough to reach it.
    ASSERT_EQ(mines.size(), 4U);
    for (size_t i = 1; i < mines.size(); ++i) {
        // Each mine has to be near its target, and apart from the one before it in the list.
        EXPECT_LT(Distance(mines[i]->position(), mines[i]->GetTargetPos()), 0.2F);
        EXPECT_FALSE(mines[i]->Get<Collider>()->IsTouching(*mines[i - 1]->Get<Collider>()));
    }
    // Fish and player get a mine each, so neither depends on a mine that the other has set off.
    const auto fish = AddStillFish(FishName::Tuna, 1, mines[0]->position());
    player().SetPosition(mines[1]->position());
    Await([] { return Stage().remainLife == GameData::maxLife - 1; }, 5);
    EXPECT_FALSE(fish);
}

/// Each boss in turn.
class Bosses : public Creatures, public testing::WithParamInterface<FishName> {};

TEST_P(Bosses, AMineAPufferAndABiteAfterPoisonBeatIt) {
    MeetBoss(GetParam());
    // Only these kinds have a boss of their own; the general one comes as a Barracuda.
    const bool hasItsOwn = GetParam() != FishName::BossFish;
    EXPECT_EQ(boss->fishName, hasItsOwn ? GetParam() : FishName::Barracuda) << "others come as the general one";
    EXPECT_TRUE(screen().bossHp->running());
    EXPECT_EQ(boss->BeEaten(player().fishBody), FishController::notEaten) << "no oyster may take it";
    AddMine(boss->position());
    Await([&] { return bossHp() == 20; }, 1);

    // Puffed up at a distance and moved in afterwards, so that the hit comes from a fully inflated
    // puffer.
    const auto puffer = AddPuffedPuffer({0, -5});
    Wait(0.6F);
    puffer->SetPosition(boss->position());
    Await([&] { return bossHp() == 10; }, 1);
    // Removed so that it cannot hit a second time and upset the count.
    puffer->object().Destroy();
    Wait(0.5F);

    for (int meal = 0; meal < 4; ++meal) {
        // Checked before each meal, so it shows that the first three poison fish have no effect
        // yet. The bite below follows the fourth.
        EXPECT_EQ(boss->currentPoisonedDuration, 0);
        AddStillFish(FishName::PoisonFish, 1, boss->mouth().Get<Collider>()->bounds().center());
        Wait(0.1F);
    }
    player().SetPosition(boss->position());
    Await([&] { return bossHp() == 0; }, 1);
    // No health left does not end the stage at once: the boss has to finish dying first.
    EXPECT_FALSE(Stage().isOver());
    Await([] { return Stage().isOver(); }, 20);
    session().WaitForText("Map", 60);
}

INSTANTIATE_TEST_SUITE_P(Each, Bosses,
                         testing::Values(FishName::Barracuda, FishName::Shark, FishName::Orca, FishName::Marlin,
                                         FishName::BossFish),
                         [](const auto& choice) { return std::string(NameOf(choice.param)); });

TEST_F(Creatures, ThreeTailBitesAngerTheBossWhichIsThenUntouchableUntilItReturns) {
    MeetBoss(FishName::Shark);
    for (int bite = 0; bite < 3; ++bite) EXPECT_TRUE(boss->BeEatedTail(player().object()));
    // The third bite used up the tail, so a fourth finds nothing to bite.
    EXPECT_FALSE(boss->BeEatedTail(player().object()));
    Await([&] { return boss->isAngryMode; }, 2);
    Await([&] { return Distance(boss->position(), player().position()) < 1; }, 5);
    Await([&] { return !boss->isAngryMode; }, 12);
    // The rage is over, but the boss cannot be touched until it is back with its tail.
    EXPECT_FALSE(boss->Get<Collider>()->enabled());
    Await([&] { return boss->Get<Collider>()->enabled() && boss->fishTail->active(); }, 20);
}

TEST_F(Creatures, ABossPoisonedInItsLeadInSwimsOnAfterwards) {
    MeetBoss(FishName::Shark);
    boss->MaxAngryBar();
    Wait(0.5F);
    // Half a second falls within the lead-in to the rage. The poison must not leave the boss stuck
    // there: it still has to drop its bounds and swim off.
    boss->BePoisoned();
    Await([&] { return !boss->checkBoundLimit; }, 20);
}

TEST_F(Creatures, ABossThatFinishesDyingAfterTheGameIsLostWinsNothing) {
    MeetBoss(FishName::Shark);
    // Far more than its 30 points, so the boss starts to die before the game is lost.
    boss->UpdateHpBar(-99);
    Stage().GameOver();
    Await([] { return screen().gameoverPanel->active(); });
    // Time is set going behind the game over panel so that the boss can finish swimming out to
    // maxX.
    Time::SetScale(1);
    Await([&] { return boss->position().x >= boss->maxX; }, 20);
    Wait(1);
    // Level 18 is the one being played; a win would have unlocked the next.
    EXPECT_EQ(GameData::currentModeProgress->unlockedLevel, 18);
}

TEST_F(Creatures, AChallengeIsWonWithItsLastRequirementEvenAfterTheBossHasGone) {
    MeetBoss(FishName::Shark, [](LevelData& level) {
        level.bossStageData.requirementStarBubbleNumber = 1;
        level.bossStageData.bubbleList = {{}};
    });
    // Parked in a corner with its mount state off, so that the player does not pick up the
    // required bubble by chance.
    player().SetPosition({player().minX, player().minY});
    player().SetFishMountState(false);
    boss->UpdateHpBar(-99);
    // A pause in the middle of the death, which must neither end the stage nor keep the boss from
    // leaving.
    Time::SetScale(0);
    Wait(5);
    Time::SetScale(1);
    Await([&] { return boss->position().x >= boss->maxX; }, 20);
    Wait(1);
    // The boss is gone but the star bubble is still owed, so the win has to wait for it.
    EXPECT_FALSE(Stage().isOver());

    player().SetFishMountState(true);
    player().SetPosition({0, 0});
    Scenes::FindFirst<StarBubbleController>()->SetPosition(player().fishMouth->bounds().center());
    Await([] { return Stage().isOver(); }, 1);
}

}  // namespace
}  // namespace Gulpa
