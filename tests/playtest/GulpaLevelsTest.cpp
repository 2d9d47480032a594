/*
 * Checks Gulpa's levels from three sides. FlawsOf must find the one fault put into each spoiled
 * level, autoplay must make headway by touch once an ad offer has stopped the game, and a player
 * who does nothing must not win. The first test works on LevelData alone, while the other two open
 * real stages through the fixture.
 */
#include "gulpa/StageTest.h"
#include "platform/Settings.h"
#include "playtest/GulpaCampaign.h"
#include "playtest/GulpaLevelChecks.h"
#include "playtest/GulpaPlayer.h"

namespace Gulpa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using GulpaLevels = StageTest;

TEST_F(GulpaLevels, ALevelThatCannotEndIsRefused) {
    struct Case {
        int level;
        const char* flaw;
        Edit spoil;
    };
    const Case cases[]{
        {1, "nothing to grow on at growth level 1",
         [](LevelData& l) { l.fishList[0][0]->fishName = FishName::PoisonFish; }},
        {1, "nothing to grow on at growth level 1", [](LevelData& l) { l.fishList[0][0]->fishLv = 2; }},
        {1, "narrow screen", [](LevelData& l) { l.fishList[1][0]->maxNumber = 1; }},
        {2, "bonus stage", [](LevelData& l) { l.bonusStageData.levelIndex = 1; }},
        {2, "bonus stage", [](LevelData& l) { l.bonusStageData.levelIndex = l.maxLv + 1; }},
        {9, "pearls", [](LevelData& l) { l.bossStageData.oysterData = {}; }},
        {9, "pearls", [](LevelData& l) { l.oysterData.itemAppearRate.clear(); }},
        {9, "star bubbles", [](LevelData& l) { l.bossStageData.bubbleList.clear(); }},
        {9, "required ButterflyFish", [](LevelData& l) { l.bossStageData.fishList[0]->fishColor = 30; }},
        {9, "neither a boss nor a requirement", [](LevelData& l) { l.bossStageData.ResetRequirementList(); }},
        {18, "nothing hurts", [](LevelData& l) { l.bossStageData.fishList.clear(); }},
        {27, "nothing hurts", [](LevelData& l) { l.bossStageData.bossFishList[0]->bittenDamage_Hp = 0; }},
        {36, "nothing hurts", [](LevelData& l) { l.bossStageData.bombList.clear(); }},
        {45, "below 0", [](LevelData& l) { l.bossStageData.bossFishList[0]->maxHp -= 1; }},
    };
    StartEmpty();
    for (const auto& [number, flaw, spoil] : cases) {
        // Built anew for each case, as several cases spoil the same level number in different
        // ways.
        LevelData level(number);
        spoil(level);
        // ElementsAre with a single matcher asks for exactly one flaw, so a second report fails
        // the case just as silence does.
        EXPECT_THAT(playtest::FlawsOf(level), ElementsAre(HasSubstr(flaw))) << "level " << number;
    }
}

TEST_F(GulpaLevels, AutoplayAlsoSteersByTouchPointAndDeclinesAnAd) {
    OpenLevel(1, [](LevelData&) { platform::Settings::SetInt("ControlType", engine::Index(ControlType::Touch)); });
    ASSERT_EQ(Stage().controlType, ControlType::Touch);
    // The offer stops game time, as the next assertion confirms, so autoplay has to answer it
    // before anything can grow.
    Stage().AdsBubbleDestroyed(true);
    ASSERT_EQ(engine::Time::scale(), 0);
    session().Script("autoplay 55");
    EXPECT_GE(Stage().currentLv, 2);
    EXPECT_EQ(Stage().GetAbilityLv(AbilityName::Dash), 1);
}

TEST_F(GulpaLevels, Long_APlayerWhoDoesNothingWinsNone) {
    for (int level = 1; level <= GameData::highestLevel; ++level) {
        OpenLevel(level);
        // Whole seconds of play up to the campaign's own limit, with any ad offer declined after
        // each, lest it hold the level up.
        for (int second = 0; second < playtest::GulpaCampaign::longestSeconds && !Stage().isOver(); ++second) {
            Wait(1);
            playtest::GulpaPlayer(session()).DeclineAd();
        }
        // A level still running at the limit passes too: the failure is to be over with lives
        // left.
        EXPECT_FALSE(Stage().isOver() && Stage().remainLife > 0) << "level " << level;
    }
}

}  // namespace
}  // namespace Gulpa
