/*
 * Reads small levels written inline, and some of the games' own, to pin down how the level readers
 * of both games map elements, attributes and shop slots to fields. The inline samples are valid as
 * they stand; Replaced spoils one spot at a time, and NamesTheFile then expects an error that
 * points at the level. Other tests cover level numbering, the boss stage's conditions, the upgrade
 * of stored levels and the texts of each stage. Tests that need the games' resources run on
 * AppTest, the others without an app.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/Xml.h"
#include "data/gulpa/GameData.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/content/Value.h"
#include "platform/records/Archive.h"
#include "support/AppTest.h"

using namespace testing;
using Tanko::GamePlayMode;

namespace {

// Changes the first occurrence only. A part that is not in the text makes replace throw
// std::out_of_range, so a sample edited without its replacements fails loudly instead of testing
// an unbroken level.
std::string Replaced(std::string text, std::string_view part, std::string_view with) {
    return text.replace(text.find(part), part.size(), with);
}

// The tests hand the parser "Some/lv1"; the error has to add the extension, and to begin with the
// path.
auto NamesTheFile() { return ThrowsMessage<engine::ContentError>(StartsWith("Some/lv1.xml")); }

const std::string collectLevel = R"(<level><!-- Comments do not count. -->
    <fish><f kind="Breeder" n="2"/></fish>
    <waves><w><a kind="Wobbel"/><a kind="Krovax"/></w><w/></waves>
    <shop><i name="Guppy" slot="0"><p>100</p><c/></i>
          <i name="Collection" slot="6"><g kind="Star" n="5"/><g kind="Pearl" n="2"/></i></shop>
    <ads> 300 </ads></level>)";

// Time mode is given a level with collection goals here, and the goals are read as in Collect
// mode.
TEST(TankoLevelTest, ACollectLevelIsReadByPosition) {
    const auto level = Tanko::LevelData::Parse(collectLevel, GamePlayMode::Time, "");
    EXPECT_THAT(level.defaultFishes_name, ElementsAre(Tanko::FishName::Breeder));
    // The second wave has no aliens but still counts, as an empty list, so the waves after it
    // would keep their numbers.
    EXPECT_THAT(level.levelEnemies,
                ElementsAre(ElementsAre(Tanko::EnemyName::Wobbel, Tanko::EnemyName::Krovax), IsEmpty()));
    // Seven slots in all: a slot without an item, and the collection in slot 6, cost 0.
    EXPECT_THAT(level.shopItem_prices, ElementsAre(100, 0, 0, 0, 0, 0, 0));
    // An empty condition element still gives slot 0 a condition, whereas slot 6, which has no such
    // element, holds none.
    EXPECT_EQ(level.unlockCondition[0], "");
    EXPECT_FALSE(level.unlockCondition[6] || level.shopItem_name[1]);
    EXPECT_THAT(level.collectQuanlity, ElementsAre(5, 2));
    EXPECT_EQ(level.adsRewardMoney, 300);

    // One fault each: an unknown fish, a slot past the last, a missing condition, a price with
    // trailing letters, an unclosed root and a missing count. The last one hits the Breeder's
    // count, which comes before the Pearl's.
    for (const auto& [part, with] : {std::pair("Breeder", "Whale"),
                                     {"slot=\"6\"", "slot=\"7\""},
                                     {"<c/>", ""},
                                     {"100", "1e2x"},
                                     {"</level>", ""},
                                     {" n=\"2\"", ""}}) {
        const std::string broken = Replaced(collectLevel, part, with);
        EXPECT_THAT([&] { Tanko::LevelData::Parse(broken, GamePlayMode::Collect, "Some/lv1"); }, NamesTheFile())
            << part;
    }
}

// Items marked random_pos, in slots 1, 3 and 7, trade places among themselves; the item in slot 2
// has no mark and stays out of the draw.
TEST(TankoLevelTest, ARandomLevelShufflesItemsButNotConditions) {
    const char* xml = R"(<level><fish/><ratios><r>0.75</r><r>0.5</r></ratios><shop>
        <i name="1" slot="1" random_pos=""><p>1</p><c>a</c></i><i name="2" slot="2"><p>2</p><c>b</c></i>
        <i name="3" slot="3" random_pos=""><p>3</p><c>c</c></i><i name="7" slot="7" random_pos=""><p>7</p><c>d</c></i>
        </shop><ads>0</ads></level>)";
    std::set<int> seenInFirstSlot;
    for (int i = 0; i < 60; ++i) {
        const auto level = Tanko::LevelData::Parse(xml, GamePlayMode::Random, "");
        const auto& prices = level.shopItem_prices;
        ASSERT_THAT((std::vector{prices[1], prices[3], prices[7]}), UnorderedElementsAre(1, 3, 7));
        // Name and price have to move together, which the sample makes visible by naming each item
        // after its price. The condition belongs to the slot, so slot 7 keeps "d" whichever item
        // lands there.
        ASSERT_EQ(level.shopItem_name[7], std::to_string(prices[7]));
        ASSERT_EQ(level.unlockCondition[7], "d");
        ASSERT_THAT(level.levelEnemies_appearRatio, ElementsAre(0.75F, 0.5F));
        seenInFirstSlot.insert(prices[1]);
    }
    // With an even shuffle, the chance that one of the three misses the first slot in all 60
    // readings is below one in a billion.
    EXPECT_EQ(seenInFirstSlot.size(), 3U);
}

TEST(TankoLevelTest, TheFinalBossCountsAsALevelOfItsOwn) {
    using Tanko::GameData;
    // Six levels to a tank, so 4-6 is 3 * 6 + 6 = 24. The boss takes 25 as 4-7, which moves each
    // later Adventure level up by one: 5-1 is 26.
    for (const auto& [index, text] : {std::pair(1, "1-1"), {24, "4-6"}, {25, "4-7"}, {26, "5-1"}}) {
        EXPECT_EQ(GameData::LevelIndexToString(index, GamePlayMode::Adventure), text);
    }
    // Random mode has no boss level in its count, so 25 is 4 * 6 + 1, the first level of tank 5.
    EXPECT_EQ(GameData::LevelIndexToString(25, GamePlayMode::Random), "5-1");
    EXPECT_EQ(Tanko::LevelData::ResourcePath(GamePlayMode::Adventure, 4, 7), "_Tanko/Levels/Adventure/FinalBoss");

    GameData::UseBundle(std::make_shared<TankoData>());
    GameData::ChangeGameplayMode(GamePlayMode::Adventure);
    GameData::playerData->unlockedTank = 5;
    GameData::ChangeCurrentTankLevel(3, 4);
    // The current level is 3-4, but tank 5 is unlocked, so the answer is the index of 5-1 and not
    // that of the current level.
    EXPECT_EQ(GameData::GetUnlockedLevelIndex(GamePlayMode::Adventure), 26);
    // The last level of tank 8 is still within the limit; only the step beyond it reaches the
    // limit.
    GameData::ChangeCurrentTankLevel(8, 6);
    EXPECT_FALSE(GameData::IsReachTankLimit());
    GameData::GoToNextLevel();
    EXPECT_TRUE(GameData::IsReachTankLimit());
}

using TankoLevelFileTest = AppTest;

// The constructor is given only a tank and a level, so the mode has to be set in GameManager
// before a level is made or its conditions are read again.
TEST_F(TankoLevelFileTest, UnlockConditionsAreReadAgainForTheListedSlotsFromTheFolderOfTheModesName) {
    StartEmpty();
    Tanko::GameManager::gameplayMode = GamePlayMode::Adventure;
    Tanko::LevelData level(1, 2);
    // Emptied so that the value found after the reset can only have come from the file.
    level.unlockCondition[1].reset();
    level.unlockCondition[3] = "kept";  // A slot that the level leaves empty.
    level.ResetUnlockCondition(1, 2);
    EXPECT_EQ(level.unlockCondition[1], "MediumGuppy");
    EXPECT_EQ(level.unlockCondition[3], "kept");

    // Time mode plays the Collect levels, but has no folder of its own.
    Tanko::GameManager::gameplayMode = GamePlayMode::Time;
    EXPECT_NO_THROW(Tanko::LevelData(1, 2));
    EXPECT_THAT([&] { level.ResetUnlockCondition(1, 2); },
                ThrowsMessage<engine::ContentError>(HasSubstr("_Tanko/Levels/Time/Tank_1/lv2")));
}

TEST(XmlTest, OnlyAnElementsOwnChildrenAndAttributesCanBeRead) {
    const XmlElement element = XmlElement::Parse(R"(<a x="1" y="2"><b/></a>)", "Some/lv1", "a");
    EXPECT_EQ(element.Attribute(1).Text(), "2");
    // Two attributes and one child: the indexes tried lie just before the first and just past the
    // last, and both must raise the reader's own error.
    for (const int index : {-1, 2}) EXPECT_THAT([&] { element.Attribute(index); }, NamesTheFile()) << index;
    for (const int index : {-1, 1}) EXPECT_THAT([&] { element[index]; }, NamesTheFile()) << index;
}

// Most names say nothing, so the numbers tell the fields apart. From e to s, the boss's attributes
// hold their own place in the alphabet counted from 0 (g is 6, s is 18), and a value read from the
// wrong place shows at once.
const std::string gulpaLevel = R"(<Level>
    <bg i="2"><oysters a="1" b="2" c="3" d="4" e="TRUE" f="false"><rates><r>1</r><r>2</r><r>0.5</r></rates></oysters>
      <alert a="-1" b="-1" c="0.2" d="-1" e="5" f="9" g="2">Shark</alert>
      <bubbles><b a="2" b="6">StarBubble</b></bubbles>
      <bombs><b a="2" b="3" c="4" d="-1" e="20" f="1.5" g="1" h="0" i="-1"/></bombs></bg>
    <player kind="Angler"/>
    <growth n="1"><lv><p>30</p><icon c="110">BrineShrimp</icon><fish>
      <f a="Sardine" b="1" c="-50" d="0" e="1" f="0" g="1" h="2" i="1" j="7"/>
      <f a="Tuna" b="4" c="0" d="0" e="1" f="0" g="1" h="2" i="Random" j="8" k="5" l="3"/></fish></lv></growth>
    <bonus at="0"/>
    <boss on="True"><bg i="3"><oysters a="1" b="1" c="1" d="1"/>
        <bosses><b a="0" b="1" c="0" d="1" e="4" f="5" g="6" h="7" i="8" j="9" k="10" l="11" m="12" n="13" o="14" p="15" q="16" r="17" s="18">Orca</b></bosses>
        <bubbles/><bombs/><icon>Marlin</icon></bg>
      <fish/><needs stars="1" pearls="2"><f kind="Sardine" c="30">4</f></needs></boss></Level>)";

TEST(GulpaLevelTest, IsReadByPosition) {
    const auto level = Gulpa::LevelData::Parse(gulpaLevel, "");
    EXPECT_THAT(level.oysterData.oysterPos, ElementsAre(true, false));
    EXPECT_THAT(level.oysterData.itemAppearRate, ElementsAre(1, 2, 0.5F));
    const auto& alert = *level._alertFishData;
    // A limit of -1 asks for the default: the two X limits given so become 0 and 1, while the 0.2
    // for Y is kept.
    EXPECT_EQ(std::tie(alert.limitX_Min, alert.limitX_Max, alert.limitY_Min, alert.maxNumber),
              std::tuple(0, 1, 0.2F, 2));
    // The -1 in the fourth and ninth places become 5 and 0.3, and the sixth, given as 1.5, comes
    // back as 0.1.
    EXPECT_THAT(level.bombList, ElementsAre(FieldsAre(2, 3, 4, 5, 20, 0.1F, 1, 0, 0.3F)));
    const auto& fish = level.fishList[0];
    // The first fish leaves out k and l, and its school size is then 0. The second gives both.
    EXPECT_EQ(std::tie(fish[0]->swimType, fish[0]->maxNumber, fish[0]->maxSchoolNumber),
              std::tuple(Gulpa::SwimType::Horizontal, 7, 0));
    EXPECT_EQ(std::tie(fish[1]->minNumber, fish[1]->maxSchoolNumber), std::tuple(5, 3));
    // The bonus element gives no time, so this is the default.
    EXPECT_EQ(level.bonusStageData.timeLimit, 40);
    const auto& boss = *level.bossStageData.bossFishList.at(0);
    EXPECT_EQ(
        std::tie(boss.angryDuration, boss.chaseSpeed_AngryMode, boss.maxHp, boss.poisonedDuration, boss.fishColor),
        std::tuple(6, 9, 11, 14, 18));

    // Names are case-sensitive, though "TRUE" passes for a truth value. Without l the second fish
    // has k alone, which is refused, although a fish with neither is fine.
    for (const auto& [part, with] :
         {std::pair("Angler", "angler"), {" l=\"3\"", ""}, {" s=\"18\"", ""}, {"TRUE", "yes"}}) {
        const std::string broken = Replaced(gulpaLevel, part, with);
        EXPECT_THAT([&] { Gulpa::LevelData::Parse(broken, "Some/lv1"); }, NamesTheFile()) << part;
    }
    EXPECT_THAT(Gulpa::LevelData::ResourcePath(46), EndsWith("Lv45"));
}

// Each round leaves one counter standing and clears the other three; the last round, where left is
// 4, clears all four. A stage that forgot one of the counters would be cleared too early in that
// counter's round.
TEST(GulpaLevelTest, ABossStageNeedsItsBossBeatenAndEveryRequirementMet) {
    auto stage = Gulpa::LevelData::Parse(gulpaLevel, "").bossStageData;
    for (int left = 0; left <= 4; ++left) {
        // The round before has set counters to 0, so they have to be filled again first.
        stage.ResetBossStageClearCondition();
        const std::array counters{&stage.remainPearlNumber, &stage.remainStarBubbleNumber,
                                  &stage.remainFishNumberList.at(0), &stage.bossFishList[0]->remainHP};
        // Multiplies by 1 for the counter that stays and by 0 for the others.
        for (int i = 0; i < 4; ++i) *counters[i] *= i == left;
        // The health was changed on the fish itself; the stage has to take it over before it is
        // asked.
        stage.UpdateBossFishRemainHp();
        EXPECT_EQ(stage.IsBossStageCleared(), left == 4) << left;
    }
}

TEST(GulpaLevelTest, AStoredLevelIsUpgradedOnlyFromItsOwnVersion) {
    using platform::Form;
    const std::string stored = platform::Serialize(Gulpa::LevelData::Parse(gulpaLevel, ""), Form::Typed);
    auto level = platform::Deserialize<Gulpa::LevelData>(stored, Form::Typed);
    level->ModifyDataChanges();
    // A level of the current version passes through the upgrade without a change, compared as text
    // so that no field is left out.
    EXPECT_EQ(platform::Serialize(*level, Form::Typed), stored);

    level->dataVer = 5;
    level->ModifyDataChanges();
    // From version 5, the two oyster places grow to four and the three rates to five, with what
    // was there kept in front.
    EXPECT_THAT(level->oysterData,
                FieldsAre(ElementsAre(true, false, false, false), ElementsAre(1, 2, 0.5F, 0, 0), 5, 5, 5, 5));
    // Bubbles, bombs and the boss stage are dropped by the upgrade even though this level holds
    // some, while the fish stay.
    EXPECT_TRUE(level->bubbleList.empty() && level->bombList.empty() && !level->bossStageData.bossStageAvailable);
    EXPECT_EQ(level->_alertFishData->fishName, Gulpa::FishName::PlayableFish);
    EXPECT_EQ(level->fishList[0].size(), 2U);
    EXPECT_EQ(level->dataVer, 13);
}

using GulpaTextsTest = AppTest;

TEST_F(GulpaTextsTest, EveryLevelButTheChallengesHasAFact) {
    using Gulpa::GameData;
    StartEmpty();
    for (int level = 0; level <= 46; ++level) {
        EXPECT_EQ(GameData::GetStageName(level).empty(), level < 1 || level > 44) << level;
        // No fact for 0, 9, 18, 27 and 36, nor for 45 and 46; the stage names leave out only 0, 45
        // and 46.
        EXPECT_EQ(GameData::GetFunFact(level).empty(), level % 9 == 0 || level > 44) << level;
    }
    EXPECT_EQ(GameData::GetStageName(44), "The Last Shark");
    // The number goes up after a ninth level, not on it: 9 still gives two abilities and 10 gives
    // four. Past the last step it stays at eight.
    for (const auto& [level, abilities] : {std::pair(0, 2), {9, 2}, {10, 4}, {27, 6}, {28, 8}, {100, 8}}) {
        EXPECT_EQ(GameData::GetAbilityUnlockedNumber(level), abilities);
    }
}

}  // namespace
