/*
 * Checks the saved records of both games from text to record and back, and what happens to damaged
 * ones on the way. Typed text names the class of each object and is used for files; plain text has
 * no class names and is used for the cloud. Reading comes first, strict or lenient, then Repair
 * brings values into range, and only then is progress counted and one copy weighed against another
 * by NewerCopy's functions. The later tests build on that order: what reading left out and what
 * Repair changed decide how far a copy's stamp counts.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/GameConfig.h"
#include "data/NewerCopy.h"
#include "data/gulpa/PlayerData.h"
#include "data/tanko/Converters.h"
#include "platform/records/Archive.h"
#include "support/SampleSave.h"

using namespace platform;
using namespace Tanko;
using testing::ElementsAre;

namespace {

// Reads strictly: without a Leniency to collect them, values of the wrong kind end in a
// RecordError.
template <class T>
T FromCloud(std::string_view json) {
    return *Deserialize<T>(json, Form::Plain);
}

/// What a hosted store does to a tree: no nulls, no empty lists, and a list with gaps as an object.
Json AsHostedStoreKeepsIt(const Json& node) {
    if (!node.is_structured()) return node;
    // Starts as null and becomes an object with the first member kept, so an empty list or object,
    // or one that held only nulls, comes back as null and its parent drops it too. A list's
    // members have their index as key: [null, 5] turns into {"1": 5}.
    Json kept;
    for (const auto& member : node.items()) {
        if (Json value = AsHostedStoreKeepsIt(member.value()); !value.is_null()) kept[member.key()] = value;
    }
    return kept;
}

TEST(RecordsTest, EverythingComesBackFromAFileAndFromEitherCloud) {
    const TankoData save = SampleSave();
    const std::string file = Serialize(save, Form::Typed);
    const std::string cloud = Serialize(save, Form::Plain);
    // Classes derived from a common one have to be named by what they really are, and 61.1 must be
    // written short, not with the digits a float gains as a double.
    for (const char* part : {"Tanko.KrovaxData", "Tanko.DravolothData", "MoneyData_VirtualModeDropItem", "61.1,"}) {
        EXPECT_THAT(file, testing::HasSubstr(part));
    }
    EXPECT_EQ(cloud.find("$type"), cloud.npos);

    // The records are compared through their typed text, so a field lost in either direction shows
    // without a comparison for each class.
    EXPECT_EQ(Serialize(*Deserialize<TankoData>(file, Form::Typed), Form::Typed), file);
    EXPECT_EQ(Serialize(FromCloud<TankoData>(cloud), Form::Typed), file);
    const auto hosted = FromCloud<TankoData>(AsHostedStoreKeepsIt(Json::parse(cloud)).dump());
    EXPECT_EQ(Serialize(hosted, Form::Typed), file);
    EXPECT_EQ(hosted.lastModified, save.lastModified);
    // What the save does not have must still be absent after the trip, and not come back as an
    // empty object.
    EXPECT_FALSE(hosted.pocketFishData->fishPurchased[0]->pos || hosted.pocketFishData->tankData.pets);
    // A cloud may send a large number with an exponent; the stamp must still be read as a whole
    // number.
    EXPECT_EQ(FromCloud<TankoData>(R"({"lastModified": 6.4e17})").lastModified, 640'000'000'000'000'000);
}

TEST(RecordsTest, AFileCanNameOnlyClassesThatFitTheField) {
    const auto withAlien = [](const std::string& type) {
        return R"({"$type":"Tanko.TankData","aliens":[{"$type":")" + type + R"(","type":1}]})";
    };
    EXPECT_EQ(Deserialize<TankData>(withAlien("Tanko.ThurnokData"), Form::Typed)->aliens->size(), 1U);
    std::string wide = R"({"$type":"Tanko.TankData")";
    // 5000 members that the class does not know, to go beyond what one object may hold. The
    // nesting below does the same for depth, where a reader that calls itself for each level could
    // run out of stack.
    for (int i = 0; i < 5000; ++i) wide += ",\"" + std::to_string(i) + "\":0";
    const std::string deep =
        R"({"$type":"Tanko.TankData","x":)" + std::string(100'000, '[') + std::string(100'000, ']');
    // Refused in turn: a known class that is no alien, an unknown class, a record of the other
    // game, a missing class, no object, no text, an index that would call for a huge list, a
    // number in place of a list, and the two oversized ones.
    for (const std::string& bad : std::vector<std::string>{
             withAlien("Tanko.MoneyData"), withAlien("System.Process"), R"({"$type":"Gulpa.PlayerData"})", "{}", "null",
             "", R"({"$type":"Tanko.TankData","pets":{"999999999":{}}})", R"({"$type":"Tanko.TankData","pets":7})",
             wide + "}", deep + "}"}) {
        // Only the start is shown, as the deep one is over 200,000 characters long.
        EXPECT_THROW(Deserialize<TankData>(bad, Form::Typed), RecordError) << bad.substr(0, 80);
    }
}

// Without class names, the kind picks the class, as a number, a name or a number in quotes. A
// single bad alien is passed over, and the rest of the tank is still read, strict reading or not.
TEST(RecordsTest, CloudAliensTakeTheirClassFromTheirKindAndBadOnesAreSkipped) {
    const auto tank = FromCloud<TankData>(R"({"money": [], "aliens": [
        {"type": 6, "bodyParts": []}, {"type": "Squid"}, {"hp": 1}, {"type": 77}, {"type": 1, "hp": "many"}, 5, null,
        {"type": "Haldrex", "miniKrovaxs": [{"type": 8}, {"type": 8}, {"type": 8}]}, {"type": "2", "level": 3}]})");
    // Of nine entries, only the Haldrex and the one of kind "2" are left.
    ASSERT_EQ(tank.aliens->size(), 2U);
    // The cloud lists each small Krovax, but the record keeps only how many there were.
    EXPECT_EQ(dynamic_cast<HaldrexData&>(*tank.aliens->at(0)).miniKrovaxSpawned_VirtualMode, 3);
    EXPECT_EQ(tank.aliens->at(1)->type, EnemyName::Wobbel);
    // An empty list counts as none.
    EXPECT_FALSE(tank.money);
}

TEST(RecordsTest, TankoProgressIsRepaired) {
    const auto repaired = [](const char* json) {
        auto data = FromCloud<PlayerData>(json);
        data.Repair();
        return std::vector{data.currentTank, data.currentLevel, data.unlockedTank, data.unlockedTank_RandomMode,
                           data.maxPetSlot,  data.unlockedPets};
    };
    // A tank below the range takes the level with it: 4 would be valid, but goes back to 1.
    EXPECT_THAT(repaired(R"({"currentTank":-1,"currentLevel":4,"maxPetSlot":7,"upgradePet":[true]})"),
                ElementsAre(1, 1, 1, 0, 5, 0));
    // Level 7 exists in tank 4 alone, as the final boss, so it stays here and becomes 6 for tank 5
    // below. The unlocked tank is raised to the current one.
    EXPECT_THAT(repaired(R"({"currentTank":4,"currentLevel":7,"unlockedPets":99})"), ElementsAre(4, 7, 4, 0, 3, 19));
    EXPECT_THAT(repaired(R"({"currentTank":5,"currentLevel":7,"currentTank_RandomMode":3})"),
                ElementsAre(5, 6, 5, 3, 3, 0));
    // 40 is cut to the last tank, 9, and level 0 raised to 1.
    EXPECT_THAT(repaired(R"({"currentTank":40,"currentLevel":0})"), ElementsAre(9, 1, 9, 1, 3, 0));

    auto pocket =
        FromCloud<PocketFishData>(R"({"backgroundState":[true,true],"storeItems_BackgroundIndex":9,"currentFoodLv":0,
        "selectedPets":[3,24],"fishPurchased":[null,{"fishType":8},{"fishLevel":9}],"storeItems":[{}],"lastRefreshStore":5})");
    pocket.Repair();
    EXPECT_THAT(pocket.backgroundState, ElementsAre(true, true, false, false));
    // The count of backgrounds bought is taken from the two that are marked, the index 9 is cut to
    // 3, and the food level starts at 1.
    EXPECT_THAT((std::vector{pocket.backgroundPurchased, pocket.storeItems_BackgroundIndex, pocket.currentFoodLv}),
                ElementsAre(2, 3, 1));
    // Pet 24 does not exist and is dropped; 3 is Melbin.
    EXPECT_THAT(pocket.selectedPets, ElementsAre(PetName::Melbin));
    // The empty entry and the fish of kind 8 are gone. The third one stays, its level cut from 9
    // to 4.
    ASSERT_EQ(pocket.fishPurchased.size(), 1U);
    EXPECT_EQ(pocket.fishPurchased[0]->fishLevel, 4);
    // An unusable item empties the whole store, and the refresh stamp goes with it.
    EXPECT_FALSE(pocket.storeItems || pocket.lastRefreshStore);
}

TEST(RecordsTest, GulpaProgressIsMigratedAndRepaired) {
    auto old = FromCloud<Gulpa::PlayerData>(
        R"({"dataVer":1,"abilityLv":[5],"abilityLearnProgress":[5],"lastModified":9,"newGameMode":null})");
    old.Repair();
    // Progress of version 1 is not carried over: what is left equals a new record, the stamp
    // included.
    EXPECT_EQ(Serialize(old, Form::Plain), Serialize(Gulpa::PlayerData(), Form::Plain));

    auto odd =
        FromCloud<Gulpa::PlayerData>(R"({"abilityLv":[9,-1,4],"newGameMode":{"currentLevel":0,"unlockedLevel":99}})");
    odd.Repair();
    // Levels are held between 1 and 6, so 9 becomes 6 and -1 becomes 1. The five that the short
    // list lacks are filled in with 1.
    EXPECT_THAT(odd.abilityLv, ElementsAre(6, 1, 4, 1, 1, 1, 1, 1));
    EXPECT_EQ(std::pair(odd.newGameMode->currentLevel, odd.newGameMode->unlockedLevel), std::pair(1, 46));
}

TEST(RecordsTest, ALenientReadingLeavesOutOnlyTheValuesOfTheWrongKind) {
    Leniency gulpaLeniency;
    const auto gulpa = Deserialize<Gulpa::PlayerData>(
        R"({"foodBank":"lots","abilityLv":[2,"x",3],"newGameMode":{"currentLevel":20,"unlockedLevel":"20"},
        "abilityLearnProgress":{"1":4,"2":true},"lastModified":5})",
        Form::Plain, &gulpaLeniency);
    // The list follows the order of the record's fields, not that of the text, where foodBank
    // comes first. Each entry gives the path to the value.
    EXPECT_THAT(gulpaLeniency.leftOut,
                ElementsAre("newGameMode.unlockedLevel: expected a number", "foodBank: expected a number",
                            "abilityLv[1]: expected a number", "abilityLearnProgress[2]: expected a number"));
    EXPECT_THAT((std::vector{gulpa->newGameMode->currentLevel, gulpa->newGameMode->unlockedLevel, gulpa->foodBank}),
                ElementsAre(20, 1, 0));
    // The unreadable "x" leaves its place at 0, so that the 3 after it does not move up to another
    // ability.
    EXPECT_THAT(gulpa->abilityLv, ElementsAre(2, 0, 3, 0, 0, 0, 0, 0));
    // A list with gaps arrives as an object with the indexes as keys; the place for 0 was not
    // given and is 0.
    EXPECT_THAT(gulpa->abilityLearnProgress, ElementsAre(0, 4, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(gulpa->lastModified, 5);

    Leniency tankoLeniency;
    const auto tanko = Deserialize<TankoData>(
        R"({"playerData":{"shells":"lots","unlockedPets":5,"upgradePet":7},"classicVerData":"none","lastModified":9,
        "pocketFishData":{"fishPurchased":[{"fishType":1},"fish",{"fishType":2,"status":"fine"}],"currentFoodLv":3}})",
        Form::Plain, &tankoLeniency);
    EXPECT_THAT(tankoLeniency.leftOut,
                ElementsAre("playerData.shells: expected a number", "playerData.upgradePet: expected a list",
                            "pocketFishData.fishPurchased[1]: expected Tanko.PocketFish_FishPurchasedData",
                            "pocketFishData.fishPurchased[2].status: expected a number",
                            "classicVerData: expected Tanko.ClassicVerData"));
    // A value left out keeps its default, and its neighbours are read as usual.
    EXPECT_THAT(
        (std::vector{tanko->playerData->shells, tanko->playerData->unlockedPets, tanko->pocketFishData->currentFoodLv}),
        ElementsAre(0, 5, 3));
    // A fish that is no object is taken out of the list, while one with a single bad field stays
    // and gets the default status of 60.
    ASSERT_EQ(tanko->pocketFishData->fishPurchased.size(), 2U);
    EXPECT_EQ(tanko->pocketFishData->fishPurchased[1]->fishType, FishName::Glintmaw);
    EXPECT_EQ(tanko->pocketFishData->fishPurchased[1]->status, 60);
    ASSERT_TRUE(tanko->classicVerData);
    EXPECT_EQ(tanko->lastModified, 9);

    // Leniency covers values inside the record. Text that cannot be parsed, or whose root is no
    // object, still throws, since there is nothing to keep.
    for (const char* text : {"{garbage", "[1,2]", "7"}) {
        Leniency leniency;
        EXPECT_THROW(Deserialize<TankoData>(text, Form::Plain, &leniency), RecordError) << text;
    }
    EXPECT_THROW(FromCloud<TankoData>(R"({"playerData":{"shells":"lots"}})"), RecordError);
}

TEST(RecordsTest, AStampOutOfTheCalendarIsLeftOutAsAValueOfTheWrongKind) {
    // Clamping the largest number gives the last tick that the calendar has, so last + 1 is the
    // first stamp outside it.
    const Ticks last = Clock::Clamp(std::numeric_limits<Ticks>::max());
    const auto stamped = [](Ticks stamp) { return R"({"lastModified":)" + std::to_string(stamp) + "}"; };
    for (const Ticks stamp : {Ticks{-5}, last + 1, Ticks{8'000'000'000'000'000'000}}) {
        SCOPED_TRACE(stamp);
        Leniency gulpaLeniency, tankoLeniency;
        EXPECT_EQ(Deserialize<Gulpa::PlayerData>(stamped(stamp), Form::Plain, &gulpaLeniency)->lastModified, 0);
        EXPECT_EQ(Deserialize<TankoData>(stamped(stamp), Form::Plain, &tankoLeniency)->lastModified, 0);
        EXPECT_THAT(gulpaLeniency.leftOut, ElementsAre("lastModified: expected a date within the years 1 to 9999"));
        EXPECT_EQ(tankoLeniency.leftOut, gulpaLeniency.leftOut);
        // The strict reading refuses the whole record for the same stamp.
        EXPECT_THROW(FromCloud<Gulpa::PlayerData>(stamped(stamp)), RecordError);
    }
    // Both ends of the range are valid, and 0 is a valid stamp too.
    for (const Ticks stamp : {Ticks{0}, Ticks{9}, last}) {
        EXPECT_EQ(FromCloud<Gulpa::PlayerData>(stamped(stamp)).lastModified, stamp);
        EXPECT_EQ(FromCloud<TankoData>(stamped(stamp)).lastModified, stamp);
    }
}

// The result says whether a value was out of range, which later decides how far the copy's stamp
// is believed.
TEST(RecordsTest, ARepairSaysWhetherProgressWasOutOfItsRange) {
    const auto tankoRepairs = [](const char* json) { return FromCloud<TankoData>(json).Repair(); };
    const auto gulpaRepairs = [](const char* json) { return FromCloud<Gulpa::PlayerData>(json).Repair(); };
    EXPECT_FALSE(TankoData().Repair());
    EXPECT_FALSE(SampleSave().Repair());
    EXPECT_FALSE(Gulpa::PlayerData().Repair());
    // Repair does change some of these, but without reporting it: an unlocked tank behind the
    // current one is raised, and short lists are filled up. A bullet level of 10 is still in
    // range, while 11 is reported below.
    for (
        const char* sound :
        {R"({"playerData":{"currentTank":5,"unlockedTank":6,"currentTank_RandomMode":2,"unlockedTank_RandomMode":0}})",
         R"({"playerData":{"records_AdventureMode":[5,6],"currentLevel_TimeMode":4},"pocketFishData":{"bulletLv":10}})",
         R"({"pocketFishData":{"fishPurchased":[{"fishType":1,"status":180}],"backgroundState":[false]}})"}) {
        EXPECT_FALSE(tankoRepairs(sound)) << sound;
    }
    EXPECT_FALSE(gulpaRepairs(R"({"newGameMode":{"currentLevel":46,"unlockedLevel":46},"foodBank":9999999})"));
    // One value out of range in each, so a check that is missing for one field cannot hide behind
    // another.
    for (const char* damaged :
         {R"({"playerData":{"currentTank":-1}})", R"({"playerData":{"currentLevel":9}})",
          R"({"playerData":{"unlockedTank":-3}})", R"({"playerData":{"unlockedTank_CollectMode":12}})",
          R"({"playerData":{"unlockedPets":99}})", R"({"playerData":{"maxPetSlot":7}})",
          R"({"pocketFishData":{"bulletLv":11}})", R"({"pocketFishData":{"fishPurchased":[{"fishType":99}]}})"}) {
        EXPECT_TRUE(tankoRepairs(damaged)) << damaged;
    }
    for (const char* damaged : {R"({"newGameMode":{"currentLevel":-5,"unlockedLevel":-5}})", R"({"foodBank":-1})",
                                R"({"abilityLv":[9]})", R"({"abilityLearnProgress":[0,-2]})"}) {
        EXPECT_TRUE(gulpaRepairs(damaged)) << damaged;
    }
}

// Progress is compared place by place, and the first difference decides. Each pair therefore gives
// the lesser side plenty of what ranks lower, to prove that no amount of it makes up for the
// higher place.
TEST(RecordsTest, MoreProgressIsCountedGameByGame) {
    // As they are weighed: once repaired.
    const auto gulpa = [](const char* json) {
        auto data = FromCloud<Gulpa::PlayerData>(json);
        data.Repair();
        return data.TotalProgress();
    };
    const auto tanko = [](const char* json) {
        auto data = FromCloud<TankoData>(json);
        data.Repair();
        return data.TotalProgress();
    };
    // The order for Gulpa: unlocked level, current level, ability levels, learning progress, food.
    // In the first pair 15 beats 14, whatever food and abilities the other side has.
    const std::pair<const char*, const char*> gulpaPairs[] = {
        // More, less.
        {R"({"newGameMode":{"currentLevel":1,"unlockedLevel":15}})",
         R"({"newGameMode":{"currentLevel":14,"unlockedLevel":14},"foodBank":99999,"abilityLv":[6,6,6]})"},
        {R"({"newGameMode":{"currentLevel":9,"unlockedLevel":14}})",
         R"({"newGameMode":{"currentLevel":3,"unlockedLevel":14}})"},
        {R"({"abilityLv":[1,2]})", R"({"abilityLearnProgress":[40],"foodBank":99999})"},
        {R"({"abilityLearnProgress":[1]})", R"({"foodBank":99999})"},
        {R"({"foodBank":2})", "{}"},
    };
    for (const auto& [more, less] : gulpaPairs) EXPECT_GT(gulpa(more), gulpa(less)) << more << " over " << less;
    // The order for Tanko puts the unlocked tank first, then the current level, then the pets;
    // shells come last and count only when all else is equal.
    const std::pair<const char*, const char*> tankoPairs[] = {
        {R"({"playerData":{"currentTank":2,"unlockedTank":2}})",
         R"({"playerData":{"currentLevel":6,"unlockedTank":1,"unlockedPets":19,"shells":99999}})"},
        {R"({"playerData":{"currentLevel":3,"unlockedTank":1}})",
         R"({"playerData":{"currentLevel":2,"unlockedTank":1}})"},
        {R"({"playerData":{"unlockedPets":2}})",
         R"({"playerData":{"records_AdventureMode_FinalBoss":3,"currentTank_RandomMode":4}})"},
        {R"({"playerData":{"records_AdventureMode_FinalBoss":1}})",
         R"({"playerData":{"currentTank_CollectMode":4,"unlocked_Kavim":true}})"},
        {R"({"playerData":{"currentTank_CollectMode":2,"unlockedTank_CollectMode":2}})",
         R"({"playerData":{"upgradePet":[true,true]}})"},
        {R"({"playerData":{"unlocked_BonusPets":[true]}})", R"({"playerData":{"maxPetSlot":5}})"},
        {R"({"playerData":{"maxPetSlot":4}})", R"({"pocketFishData":{"bulletLv":9},"playerData":{"shells":99999}})"},
        {R"({"pocketFishData":{"fishPurchased":[{"fishType":1}]}})", R"({"playerData":{"shells":99999}})"},
        {R"({"playerData":{"shells":2}})", "{}"},
    };
    for (const auto& [more, less] : tankoPairs) EXPECT_GT(tanko(more), tanko(less)) << more << " over " << less;
}

// A Guppy of colour 0 reaches level 2 after one day and level 3 after three; a Breeder of colour 2
// needs longer, and a Carnivore does not grow. For the 25 passed in, the resale values 13, 19 and
// 25 are a half, three quarters and the whole, rounded.
TEST(RecordsTest, PocketFishGrowAndResellByAge) {
    const std::tuple<FishName, int, int, int, int> cases[] = {
        // Kind, colour, days, level, resale value.
        {FishName::Guppy, 0, 0, 1, 13}, {FishName::Guppy, 0, 1, 2, 19},    {FishName::Guppy, 0, 2, 2, 19},
        {FishName::Guppy, 0, 3, 3, 25}, {FishName::Breeder, 2, 1, 1, 13},  {FishName::Breeder, 2, 4, 2, 19},
        {FishName::Guppy, 2, 5, 3, 25}, {FishName::Carnivore, 0, 9, 1, 13}};
    for (const auto& [kind, color, days, level, value] : cases) {
        const PocketFish_FishPurchasedData fish("", 60, Clock::Now() - days * ticksPerDay, 25, color, kind, 0);
        EXPECT_EQ(std::pair(fish.fishLevel, fish.GetResaleValue()), std::pair(level, value)) << days;
    }
    // Bought a year ahead of the clock. Its age has to count from now instead, or it would not
    // grow for a year: after one day it is at level 2, like any Guppy of that colour.
    PocketFish_FishPurchasedData ahead("", 60, Clock::Now() + 365 * ticksPerDay, 25, 0, FishName::Guppy, 0);
    Clock::Shift(ticksPerDay);
    ahead.UpdateFishLevel();
    EXPECT_EQ(ahead.fishLevel, 2);

    PocketFish_FishPurchasedData fish;
    // Feeding lifts the status by bands of 20 that include their upper end: 20 goes to 40, but
    // 20.5 is in the next band and goes to 60. The top is 100, which 95 reaches with a smaller
    // step.
    for (const auto& [before, after] :
         {std::pair(0.F, 40.F), {20.F, 40.F}, {20.5F, 60.F}, {80.F, 100.F}, {95.F, 100.F}}) {
        fish.status = before;
        fish.FishStatusUp();
        EXPECT_EQ(fish.status, after) << before;
    }
    // 80 is the upper end of its band, so it is still Good.
    fish.status = 80;
    EXPECT_EQ(fish.GetFishStatus(), FishStatus::Good);
}

TEST(RecordsTest, TheConfigurationIsClampedOrDroppedWhole) {
    // Holds oddities that are accepted: a version written as a number, an order written as text,
    // and two levels out of range.
    const Json node =
        Json::parse(R"({"CheckVersion":{"isCheck":true,"Version":1.5},"GameOrder":"1","ChangeAssetLv_Gulpa":10,
        "ChangeAssetLv_Tanko":0,"UnlockGameLv":4,"Notifications":{"z":{"isShow":true,"type":2,"repeat":true,"content":"Hi"},
        "hidden":{"isShow":false},"a":{"isShow":true,"type":0,"repeat":false}}})");
    const auto config = GameConfig::FromCloudNode(node.dump());
    EXPECT_EQ(config.currentVersion, "1.5");
    // 10 is cut to 9 for Gulpa, and 0 for Tanko gives 10000.
    EXPECT_THAT((std::vector{config.gameOrder, config.changeAssetLv_Gulpa, config.changeAssetLv_Tanko}),
                ElementsAre(1, 9, 10000));
    // The notification that is not shown is left out, and the others are not sorted by id.
    EXPECT_THAT(config.notificationList,
                ElementsAre(testing::Field(&Notification::id, "z"), testing::Field(&Notification::id, "a")));

    // In a merge patch, null removes the member, so the first and the fifth test a missing field;
    // the others give a value of the wrong kind. One such fault is enough to refuse the whole
    // configuration.
    for (const char* patch :
         {R"({"GameOrder":null})", R"({"UnlockGameLv":"soon"})", R"({"CheckVersion":{"isCheck":1}})",
          R"({"CheckVersion":3})", R"({"Notifications":{"z":{"repeat":null}}})", R"({"Notifications":true})"}) {
        Json broken = node;
        broken.merge_patch(Json::parse(patch));
        EXPECT_THROW(GameConfig::FromCloudNode(broken.dump()), RecordError) << patch;
    }
}

TEST(NewerCopyTest, AStampThatCannotBeTrustedDoesNotWinByIt) {
    // An hour ahead of the clock still passes for a clock that is a little off; two days ahead
    // does not.
    const Ticks now = Clock::Now(), soon = now + ticksPerHour, ahead = now + 2 * ticksPerDay, later = ahead + 1;
    constexpr bool repaired = true, lost = true, tooMuch = true;
    // Compared from the front, so 15 beats 14 although the second number is lower.
    const std::vector<std::int64_t> less{14, 9}, more{15, 0};
    // One row of the table: the copy that wants in, the one in use, and whether the first should
    // replace it. The members a row leaves out keep their defaults. Where nothing tells the two
    // apart, as with {now} against {now}, the copy in use stays.
    struct Case {
        SaveCopy candidate, inUse;
        bool isNewer;
    };
    for (const auto& [candidate, inUse, isNewer] : std::initializer_list<Case>{
             {{now}, {0}, true},
             {{ahead}, {0}, true},
             {{0}, {ahead}, false},
             {{soon}, {now}, true},
             {{now}, {soon}, false},
             {{now}, {now}, false},
             // Never saved, either: more progress wins.
             {{0, false, more}, {0, false, less}, true},
             {{0, false, less}, {0, false, more}, false},
             {{0, repaired, more}, {0}, true},
             // Far ahead: more progress wins, and where neither holds more, the stamp that can be trusted.
             {{ahead}, {now}, false},
             {{now}, {ahead}, true},
             {{later}, {ahead}, true},
             {{ahead}, {later}, false},
             {{ahead, false, less}, {now, false, more}, false},
             {{ahead, false, more}, {now, false, less}, true},
             {{now, false, less}, {ahead, false, more}, false},
             {{now, false, more}, {ahead, false, less}, true},
             // Repaired: more progress wins, whichever stamp is later, and where neither holds more, the one that
             // needed no repair.
             {{soon, repaired, more}, {now, false, less}, true},
             {{now, repaired, more}, {soon, false, less}, true},
             {{soon, repaired, less}, {now, false, more}, false},
             {{now, false, less}, {soon, repaired, more}, false},
             {{soon, repaired}, {now}, false},
             {{now}, {soon, repaired}, true},
             {{soon, repaired}, {now, repaired}, true},
             {{now, repaired, more}, {ahead, false, less}, true},
             {{now, repaired, less}, {ahead, false, more}, false},
             {{now, repaired}, {ahead}, false},
             {{ahead, repaired, more}, {now, false, less}, true},
             // Repaired, having held more than can be reached: no win over a copy that was not, unless that one is
             // far ahead and holds less.
             {{soon, repaired, more, false, tooMuch}, {now, false, less}, false},
             {{now, false, less}, {soon, repaired, more, false, tooMuch}, true},
             {{soon, repaired, more, false, tooMuch}, {ahead, false, less}, true},
             {{ahead, false, less}, {soon, repaired, more, false, tooMuch}, false},
             {{soon, repaired, less, false, tooMuch}, {ahead, false, more}, false},
             {{soon, repaired, more, false, tooMuch}, {now, repaired, less}, true},
             // Lost a value: more progress wins, whichever stamp is later, and where neither holds more, the whole one.
             {{now, false, more, lost}, {soon, false, less}, true},
             {{soon, false, less, lost}, {now, false, more}, false},
             {{soon, false, less, lost}, {now, false, less}, false},
             {{now, false, less}, {soon, false, less, lost}, true},
             {{now, false, more}, {ahead, false, more, lost}, true},
             {{0, false, more, lost}, {now, false, less}, true},
             {{0, false, less, lost}, {now, false, more}, false},
             {{now, false, less, lost}, {0}, true},
             {{soon, false, less, lost}, {now, false, less, lost}, true},
             {{soon, false, more, lost}, {now, repaired, less}, true},
             {{soon, repaired, more}, {now, false, less, lost}, true},
             {{soon, repaired, less}, {now, false, more, lost}, false},
         }) {
        // Puts a copy into words for a failed row, with its stamp as hours from now, since the
        // bare ticks would say little.
        const auto described = [&](const SaveCopy& copy) {
            return (copy.stamp == 0 ? "never saved" : std::to_string((copy.stamp - now) / ticksPerHour) + " h") +
                   (copy.wasRepaired ? ", repaired" : "") + (copy.heldTooMuch ? " from too much" : "") +
                   (copy.lostValues ? ", lost a value" : "");
        };
        EXPECT_EQ(IsNewerCopy(candidate, inUse, "A copy"), isNewer)
            << described(candidate) << " over " << described(inUse);
    }
}

/// A repaired copy, saved an hour after a whole one, wins by its progress where its repair only raised values that were
/// below their range; one that held more than can be reached does not win by it.
TEST(NewerCopyTest, ARepairedCopyWinsByItsProgressUnlessItHeldMoreThanCanBeReached) {
    // The record's class cannot be deduced from the two texts, so callers name it through
    // operator().
    const auto weighs = []<class Record>(const char* whole, const char* repaired) {
        Record wholeCopy = FromCloud<Record>(whole), repairedCopy = FromCloud<Record>(repaired);
        // Stamped after reading, so that the repaired copy is an hour later whatever its text
        // says.
        wholeCopy.lastModified = Clock::Now();
        repairedCopy.lastModified = Clock::Now() + ticksPerHour;
        // Has to come before the weighing, which goes by what the repair found in each copy.
        RepairAsRead(wholeCopy, "The whole copy");
        RepairAsRead(repairedCopy, "The repaired copy");
        const bool wins = IsNewerCopy(repairedCopy, wholeCopy, "The repaired copy");
        // Asked the other way round as well: exactly one of the two may win, or two devices could
        // each keep a different copy.
        EXPECT_NE(IsNewerCopy(wholeCopy, repairedCopy, "The whole copy"), wins) << repaired;
        return wins;
    };
    const char* gulpa14 = R"({"newGameMode":{"currentLevel":14,"unlockedLevel":14},"foodBank":14})";
    // Against level 14 with 14 food: -1 food is raised to 0, and level 30 then wins. At an equal
    // level, the same repair leaves less food and loses. Level 99 is cut to 46, which would be
    // more than 14, but it came from too much and does not win.
    for (const auto& [repaired, wins] : std::initializer_list<std::pair<const char*, bool>>{
             {R"({"newGameMode":{"currentLevel":30,"unlockedLevel":30},"foodBank":-1})", true},
             {R"({"newGameMode":{"currentLevel":30,"unlockedLevel":30},"abilityLv":[0]})", true},
             {R"({"newGameMode":{"currentLevel":14,"unlockedLevel":14},"abilityLv":[2,0]})", true},
             {R"({"newGameMode":{"currentLevel":14,"unlockedLevel":14},"foodBank":-1})", false},
             {R"({"newGameMode":{"currentLevel":14,"unlockedLevel":14},"foodBank":2147483647})", false},
             {R"({"newGameMode":{"currentLevel":99,"unlockedLevel":99}})", false},
         }) {
        EXPECT_EQ(weighs.operator()<Gulpa::PlayerData>(gulpa14, repaired), wins) << repaired;
    }
    const char* tanko = R"({"playerData":{"unlockedPets":3,"shells":14}})";
    // A pet slot count of 1 is raised to 3, so the five pets count; a count of 7 is cut to 5, and
    // the same five pets no longer win.
    for (const auto& [repaired, wins] : std::initializer_list<std::pair<const char*, bool>>{
             {R"({"playerData":{"unlockedPets":5,"maxPetSlot":1}})", true},
             {R"({"playerData":{"unlockedPets":5,"maxPetSlot":7}})", false},
             {R"({"playerData":{"unlockedPets":99}})", false},
             {R"({"playerData":{"currentTank":99,"unlockedPets":3}})", false},
         }) {
        EXPECT_EQ(weighs.operator()<TankoData>(tanko, repaired), wins) << repaired;
    }
}

/// A clock two days behind: the copy in use is three days old, and one saved an hour ago, ahead of this clock, holds
/// no more. Whichever copy is kept, its next save is stamped after both, and after any copy weighed before them.
TEST(NewerCopyTest, TheCopyKeptIsSavedAfterEveryCopyWeighedAgainstIt) {
    // Taken before the clock is shifted. By the shifted clock, threeDaysAgo lies one day back and
    // hourAgo 47 hours ahead.
    const Ticks now = Clock::Now(), threeDaysAgo = now - 3 * ticksPerDay, hourAgo = now - ticksPerHour;
    Clock::Shift(-2 * ticksPerDay);
    // Takes copies, so that what the weighing notes down in them does not reach the next call.
    const auto expectKept = []<class Record>(Record candidate, Record inUse, bool takesPlace) {
        EXPECT_EQ(TakesThePlaceOf(candidate, inUse, "A copy"), takesPlace);
        const Record& kept = takesPlace ? candidate : inUse;
        Record third;
        // One tick older than the kept copy, so it loses. Weighing it must not make the kept copy
        // forget the later stamp it met before.
        third.lastModified = kept.lastModified - 1;
        EXPECT_FALSE(TakesThePlaceOf(third, takesPlace ? candidate : inUse, "A copy"));
        // If the next save were stamped by the slow clock alone, the copy turned down here would
        // be later than it and could win the next time.
        EXPECT_GT(NextStamp(kept), std::max(candidate.lastModified, inUse.lastModified));
    };
    Gulpa::PlayerData gulpaInUse, gulpaAhead;
    gulpaInUse.lastModified = threeDaysAgo;
    gulpaAhead.lastModified = hourAgo;
    expectKept(gulpaAhead, gulpaInUse, false);
    // With more progress, the older copy wins over the one that is far ahead, so it is now the
    // candidate.
    gulpaInUse.newGameMode->unlockedLevel = 15;
    expectKept(gulpaInUse, gulpaAhead, true);

    TankoData tankoInUse, tankoAhead;
    tankoInUse.lastModified = threeDaysAgo;
    tankoAhead.lastModified = hourAgo;
    expectKept(tankoAhead, tankoInUse, false);
    // The shift holds for the whole process, and tests that run after this one would otherwise see
    // a clock two days behind.
    Clock::ResetShift();
}

}  // namespace
