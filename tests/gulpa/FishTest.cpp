/*
 * Checks who eats whom, how spawners and schools keep their numbers, and how the player's fish is
 * drawn, poisoned and rewarded. Tests either place still fish at chosen points or write spawn
 * rules into the first list of the level and start them with AddFishes(1). Spawned then collects
 * the results from the fish manager. As spawners refill what is lost, tests that count fish or
 * points pause them first or allow for it.
 */
#include <algorithm>
#include <set>

#include "engine/render/Camera.h"
#include "gulpa/StageTest.h"
#include "gulpa/creatures/YummyBubbleController.h"
#include "gulpa/stage/EatFxController.h"
#include "gulpa/stage/FishGroupController.h"
#include "gulpa/stage/FishGroupsManager.h"
#include "gulpa/stage/FishSchoolController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {
namespace {

using engine::Ref;
using engine::Vec2;
using StageFish = StageTest;

// Builds a fresh list on each call, so fish that appear or vanish later do not change a list
// already taken.
template <class T>
std::vector<Ref<T>> Spawned() {
    return Stage().fishManager->_Fishes->GetAllInChildren<T>();
}

// The minimum may be larger than the maximum, or both may be zero, which some tests use on
// purpose. One school per rule keeps the numbers countable.
std::shared_ptr<FishData> School(int fewest, int most) {
    const auto rule = Rule(FishName::Sardine, 1, most);
    rule->minNumber = fewest;
    rule->maxSchoolNumber = 1;
    return rule;
}

TEST_F(StageFish, ThePlayerEatsItsOwnLevelAndIsEatenByTheNextOnceItsGraceIsOver) {
    OpenEmptySea();
    const auto prey = AddStillFish(FishName::Sardine, 1, {0, 0});
    // Close enough to touch the player from the start, so only the grace keeps it from biting. No
    // life is lost by 2.5 s, and one is by 3.5 s.
    const auto predator = AddStillFish(FishName::SurgeonFish, 2, {0.45F, 0});
    Wait(2.5F);
    EXPECT_FALSE(prey);
    EXPECT_TRUE(predator);
    // Just the predator is left: the eaten fish must leave the count too.
    EXPECT_EQ(Stage().fishManager->GetTotalFishCount(), 1);
    EXPECT_EQ(Stage().currentGrowthPoint, 1);
    EXPECT_EQ(Stage().remainLife, 3);
    Wait(1);
    EXPECT_EQ(Stage().remainLife, 2);
}

TEST_F(StageFish, OtherFishEatOnlyLowerLevelsAndOnlyWithTheirMouths) {
    OpenEmptySea();
    AddStillFish(FishName::Snapper, 3, {5, 2});
    const auto equal = AddStillFish(FishName::ParrotFish, 3, {4, 2});
    // This one lies 0.8 behind the Snapper and lives, while the next lies 0.8 in front of the
    // ParrotFish and is eaten. The two big fish are of equal level and leave each other alone.
    const auto atTail = AddStillFish(FishName::Sardine, 1, {5.8F, 2});
    const auto atMouth = AddStillFish(FishName::Sardine, 1, {3.2F, 2});
    Wait(0.5F);
    EXPECT_TRUE(equal);
    EXPECT_TRUE(atTail);
    EXPECT_FALSE(atMouth);
}

TEST_F(StageFish, OnlyPreyFleesFromThePlayer) {
    OpenEmptySea();
    Wait(3.1F);
    const auto prey = AddStillFish(FishName::Sardine, 1, {0, 0.9F});
    const auto bigger = AddStillFish(FishName::SurgeonFish, 2, {0, -1});
    Wait(1.2F);
    // It started at 0.9, so it must have moved at least 0.4 away from the player. The bigger fish
    // must not have moved at all, hence the exact comparison.
    EXPECT_GT(prey->position().y, 1.3F);
    EXPECT_EQ(bigger->position(), Vec2(0, -1));
}

TEST_F(StageFish, AnAlertFishWaitsCrossesAndTurnsOnWhoeverBitesItsTail) {
    OpenEmptySea();
    const auto rule = std::make_shared<AlertFishData>();
    rule->fishName = FishName::Shark;
    rule->limitX_Max = 0.4F;
    Stage().fishManager->AddAlertFish(rule, StageMode::NormalStage);
    const auto shark = Spawned<FishController>().at(0);
    Wait(3);
    // Still exactly at the edge after 3 s, then more than 2 units in within the next second: it
    // waits first and then crosses fast.
    EXPECT_EQ(shark->position().x, shark->minX);
    Wait(1);
    EXPECT_GT(shark->position().x, shark->minX + 2);

    // Swimming to the right, the shark has its tail towards the player, who bites it at once.
    shark->SetPosition({1.6F, 0});
    Wait(0.1F);
    EXPECT_EQ(shark->chaseFish, nullptr) << "it has to turn first";
    EXPECT_FALSE(shark->fishTail->active());
    Wait(1.8F);
    EXPECT_FALSE(shark->facesRight());
    // The points are for the tail alone; even an eater of level 99 cannot swallow the shark.
    EXPECT_EQ(Stage().currentScore, 100);
    EXPECT_EQ(shark->BeEaten(FishName::PlayableFish, 99, {}, {}), FishController::notEaten);
}

TEST_F(StageFish, SpawnersKeepTheirNumberInTheirBandUntilStopped) {
    OpenEmptySea();
    Level().fishList[0] = {Rule(FishName::Sardine, 1, 5)};
    Level().fishList[0][0]->limitY_Max = 0.3F;
    Stage().bgScaleOffset = 0.79999995F;  // A narrow sea's quotient, a hair short of 0.8, still holds 4 of 5.
    Stage().fishManager->AddFishes(1);
    std::size_t most = 0;
    for (int i = 0; i < 60; ++i) {
        Wait(0.5F);
        // Keeps the highest number seen over 30 s, so the final check fails both when the spawner
        // exceeds 4 and when it never gets there.
        most = std::max(most, Spawned<FishController>().size());
        for (const auto& fish : Spawned<FishController>()) ASSERT_LT(fish->position().y, fish->limitY_Max + 0.6F);
    }
    EXPECT_EQ(most, 4U);

    // Clears the sea, asks the spawners to go on and reports whether it stayed empty. After Pause
    // they resume and refill it; after Stop, Continue must have no effect.
    const auto emptied = [&] {
        for (const auto& fish : Spawned<FishController>()) fish->Exploded();
        Stage().fishManager->Continue();
        Wait(0.3F);
        return Spawned<FishController>().empty();
    };
    Stage().fishManager->Pause();
    EXPECT_FALSE(emptied());
    Stage().fishManager->Stop();
    EXPECT_TRUE(emptied());
}

TEST_F(StageFish, AnAlertRuleWithSchoolsMakesSingleFishThatObeyOrders) {
    OpenEmptySea();
    Level().fishList[0] = {School(1, 1)};
    // The swim type wins over the school settings: a single fish is made, and it must obey the
    // slowing and stunning orders that are given to all fish.
    Level().fishList[0][0]->swimType = SwimType::Alert;
    Stage().fishManager->AddFishes(1);
    Stage().StartSpeedAbilityMaxSkill(0.25F);
    Stage().StunAllFish(1);
    EXPECT_TRUE(Spawned<FishSchoolController>().empty());
    EXPECT_EQ(Spawned<FishController>().at(0)->speedChange, 0.25F);
    EXPECT_TRUE(Spawned<FishController>().at(0)->isStunning);
}

TEST_F(StageFish, ASchoolHasItsMinimumSizeOrIsNotBuilt) {
    OpenEmptySea();
    // A minimum of 4 beats a maximum of 2, so the first rule gives four fish and the second gives
    // none.
    Level().fishList[0] = {School(4, 2), School(0, 0)};
    Stage().fishManager->AddFishes(1);
    EXPECT_EQ(Spawned<FishController>().size(), 4U);
    Wait(1);  // The session fails on any exception, such as one from a school of none.
}

TEST_F(StageFish, ASchoolFollowsANewLeaderAndPaysItsBonusOnlyWhenWhole) {
    OpenEmptySea();
    Level().fishList[0] = {School(3, 3), School(3, 3)};
    Stage().fishManager->AddFishes(1);
    // No new schools may come in, or the places and the score below would no longer be certain.
    Stage().fishManager->Pause();
    const auto whole = Spawned<FishSchoolController>().at(0);
    const auto broken = Spawned<FishSchoolController>().at(1);

    // The leader is lost, so the fish at index 1 takes over. It is put far to the right of the
    // last fish, which must then swim right to follow it.
    broken->fishList[0]->Exploded();
    broken->fishList[1]->SetPosition({6, 3});
    broken->fishList[2]->SetPosition({0, 3});
    // Loops over a copy, since eating its members may change the school's own list.
    for (const auto& fish : std::vector(whole->fishList)) player().Eat(fish);
    Wait(0.1F);
    EXPECT_EQ(broken->mainFishIndex, 1);
    EXPECT_GT(broken->fishList[2]->targetVelocity.x, 0.65F);

    for (const auto& fish : std::vector(broken->fishList)) player().Eat(fish);
    Wait(2);
    // Five fish eaten, three from the whole school and two from the broken one, at 5 points each,
    // plus a single bonus of 200. The broken school pays none although its last fish were eaten
    // too.
    EXPECT_EQ(Stage().currentScore, 5 * 5 + 200);
}

TEST_F(StageFish, EachGrowthLevelLooksBiggerThanItsPreyAndSmallerThanItsPredators) {
    OpenEmptySea();
    // The geometric mean of the sprite's sides times the scale for the level, so long and tall
    // fish can be compared by one number. A level without a scale makes at() throw.
    const auto bulk = [](const engine::Template& fish, int index) {
        const Vec2 size = fish->Get<engine::SpriteRenderer>()->sprite.box().size();
        return std::sqrt(size.x * size.y) * fish->Get<FishController>()->lvSize.at(index);
    };
    for (const auto& hero : Prefabs().playableFishes) {
        for (const auto& other : Prefabs().fishes) {
            // Passes over empty entries and prefabs that are not fish.
            if (!other || !other->Get<FishController>()) continue;
            for (int lv = 0; lv < LevelData::growthLevels; ++lv) {
                SCOPED_TRACE(hero.name() + " and " + other.name() + " at level " + std::to_string(lv + 1));
                EXPECT_GT(bulk(hero, lv), bulk(other, lv));
                // The predator is one level up and must look more than a tenth bigger, so that the
                // player can tell them apart.
                EXPECT_LT(bulk(hero, lv) * 1.1F, bulk(other, lv + 1));
            }
        }
    }
}

// Steered into each wall and corner of the sea, at each size and both ways round, also at the pace of the Lightning
// ability, which outruns the camera.
TEST_F(StageFish, ThePlayersFishIsDrawnWholeOnTheScreenAgainstEveryWall) {
    constexpr float lightningPace = 1.5F;
    // The slight sideways part of the near-vertical headings makes the fish face left or right
    // while it swims up or down.
    const Vec2 headings[] = {{-1, 0}, {1, 0}, {0.05F, 1}, {-0.05F, 1}, {-0.05F, -1}, {0.05F, -1}, {1, 1}, {-1, -1}};
    // How far the drawing reaches beyond the screen, in world units.
    const auto overreach = [] {
        // Each difference is positive only when the drawing sticks out on that side; the 0 makes a
        // fish that is fully inside count as no overreach.
        const engine::Bounds drawn = player().spriteRenderer->bounds(), seen = engine::Camera::main()->view();
        return std::max({seen.min.x - drawn.min.x, drawn.max.x - seen.max.x, seen.min.y - drawn.min.y,
                         drawn.max.y - seen.max.y, 0.0F});
    };
    for (const Vec2& window : {Vec2(1920, 1080), Vec2(2560, 1080)}) {
        // Takes effect when the sea is opened, which is why the stage is killed after each window
        // size.
        options.windowSize = window;
        OpenEmptySea();
        for (int level = 1; level <= LevelData::growthLevels; ++level) {
            player().fishLv = level;
            player().SetSize();
            for (const float pace : {1.0F, lightningPace}) {
                player().speedChange = pace;
                for (const Vec2& heading : headings) {
                    SCOPED_TRACE(testing::Message() << window.x << " wide, level " << level << ", pace " << pace
                                                    << ", heading " << heading.x << " " << heading.y);
                    const Vec2 middle = window * 0.5F;
                    constexpr float padReach = 200;  // Pixels.
                    session().Down(middle);
                    // Pixels count downwards and the world upwards, so the vertical part changes
                    // sign.
                    session().Move(middle + Vec2(heading.x, -heading.y) * padReach);
                    float worst = 0;
                    // Long enough to cross the sea.
                    (void)session().RunUntil(
                        [&] {
                            // The condition never holds, so RunUntil goes through all 8 s and
                            // serves to measure the overreach as the fish moves. Checking only at
                            // the end would miss a brief slip past the edge, as when the fish
                            // outruns the camera.
                            worst = std::max(worst, overreach());
                            return false;
                        },
                        8);
                    session().Up();
                    EXPECT_LT(worst, 1e-3F);
                }
            }
        }
        Kill();
    }
}

TEST_F(StageFish, ParameterListsComeBackInBothForms) {
    OpenEmptySea();
    const auto fish = AddStillFish(FishName::Tuna, 4, {6, 0});
    ParameterRows rows = fish->GetParameter_FloatList();
    ASSERT_EQ(rows.size(), 13U);
    // A different value for each row, from 20 to 32, so that two rows swapped between reading and
    // writing would show up.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i][0] = static_cast<float>(i + 20);
    fish->SetParameter_FloatList(rows);
    EXPECT_EQ(fish->GetParameter_FloatList(), rows);

    // The developer tools store rows cut short; what a row lacks stays as it is.
    const float longestChase = fish->chaseDuration_max;
    // Row 11 holds the shortest and the longest chase. With one value given, only the shortest may
    // change.
    rows[11] = {30};
    fish->SetParameter_FloatList(rows);
    EXPECT_EQ(fish->chaseDuration_min, 30);
    EXPECT_EQ(fish->chaseDuration_max, longestChase);

    // The short form has four rows in another order: its second row sets the top speeds, which are
    // row 10 in the long form, while row 1 there holds the sizes. Only the first speed becomes 2,
    // and the sizes stay as they were.
    fish->SetParameter_FloatList({{1}, {2}, {3}, {4}});
    EXPECT_EQ(fish->lvSpeed_max, (std::vector<float>{2, rows[10][1], rows[10][2], rows[10][3], rows[10][4]}));
    EXPECT_EQ(fish->lvSize, rows[1]);
}

TEST_F(StageFish, ThePoisonBarRestartsFullAndOnlyALongerDoseLengthensIt) {
    OpenEmptySea();
    // Returns the bar's full length and what is left of it, read before any time passes, so exact
    // comparison works.
    const auto dose = [](float length) {
        player().BePoisoned(length);
        return std::pair(player().poisonedDuration, player().currentPoisonedDuration);
    };
    EXPECT_EQ(dose(2), std::pair(2.0F, 2.0F));
    EXPECT_EQ(dose(0.5F), std::pair(2.0F, 2.0F)) << "a shorter dose refills the bar";
    Wait(1.5F);
    // After 1.5 of 2 s only 0.5 is left, so a dose of 1 counts as longer and sets a new full
    // length, although it is shorter than the first dose.
    EXPECT_EQ(dose(1), std::pair(1.0F, 1.0F)) << "longer than what is left";
    EXPECT_EQ(dose(3), std::pair(3.0F, 3.0F));
}

TEST_F(StageFish, TheEatEffectShowsOneOfThreePicturesOfTheLevelAndOneForTheBiggest) {
    OpenEmptySea();
    const auto effect = engine::Instantiate(player().eatFxPrefab, {0, 0}).Get<EatFxController>();
    const auto picked = [&effect](int level) {
        std::set<std::ptrdiff_t> indices;
        // Enough draws to see each picture: if three are equally likely, the chance that 60 draws
        // miss one is below one in a billion.
        for (int i = 0; i < 60; ++i) {
            effect->SetSprite(level);
            // A sprite that is not in the list gives the list's size as its index, which makes the
            // comparison fail.
            indices.insert(std::ranges::find(effect->eatFxSprites, effect->spriteRenderer->sprite) -
                           effect->eatFxSprites.begin());
        }
        return indices;
    };
    EXPECT_EQ(picked(1), (std::set<std::ptrdiff_t>{0, 1, 2}));
    EXPECT_EQ(picked(4), (std::set<std::ptrdiff_t>{12, 13, 14}));
    EXPECT_EQ(picked(5), std::set<std::ptrdiff_t>{15});
    // Levels beyond the biggest keep its picture and do not run off the end of the list.
    EXPECT_EQ(picked(7), std::set<std::ptrdiff_t>{15});
}

TEST_F(StageFish, ARewardThanksTheFishAndCutsItsEndlessGuardToThreeSeconds) {
    OpenEmptySea();
    const auto thought = [] { return player().thankYouBubble->yummyFishSprite->sprite; };
    player().SetBasicState(false);
    Stage().ShowFishThankYouBubble(0);
    // Without the reward the guard would not run out; now it is 3 s, and the body can be touched
    // again by 3.1 s.
    EXPECT_EQ(player().currentNotEatableDuration, 3);
    EXPECT_EQ(thought(), player().thankYouTextSprites.at(0));
    Wait(3.1F);
    EXPECT_TRUE(player().fishBody->enabled());

    Stage().ShowFishThankYouBubble(1);
    Wait(0.9F);
    // The second picture comes only after about a second: the first is still there at 0.9 s and
    // replaced by 1.1 s.
    EXPECT_EQ(thought(), player().thankYouTextSprites.at(0));
    Wait(0.2F);
    EXPECT_EQ(thought(), player().thankYouTextSprites.at(1));
}

}  // namespace
}  // namespace Gulpa
