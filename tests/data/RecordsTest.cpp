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

template <class T>
T FromCloud(std::string_view json) {
    return *Deserialize<T>(json, Form::Plain);
}

/// What a hosted store does to a tree: no nulls, no empty lists, and a list with gaps as an object.
Json AsHostedStoreKeepsIt(const Json& node) {
    if (!node.is_structured()) return node;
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
    for (const char* part : {"Tanko.KrovaxData", "Tanko.DravolothData", "MoneyData_VirtualModeDropItem", "61.1,"}) {
        EXPECT_THAT(file, testing::HasSubstr(part));
    }
    EXPECT_EQ(cloud.find("$type"), cloud.npos);

    EXPECT_EQ(Serialize(*Deserialize<TankoData>(file, Form::Typed), Form::Typed), file);
    EXPECT_EQ(Serialize(FromCloud<TankoData>(cloud), Form::Typed), file);
    const auto hosted = FromCloud<TankoData>(AsHostedStoreKeepsIt(Json::parse(cloud)).dump());
    EXPECT_EQ(Serialize(hosted, Form::Typed), file);
    EXPECT_EQ(hosted.lastModified, save.lastModified);
    EXPECT_FALSE(hosted.pocketFishData->fishPurchased[0]->pos || hosted.pocketFishData->tankData.pets);
    EXPECT_EQ(FromCloud<TankoData>(R"({"lastModified": 6.4e17})").lastModified, 640'000'000'000'000'000);
}

TEST(RecordsTest, AFileCanNameOnlyClassesThatFitTheField) {
    const auto withAlien = [](const std::string& type) {
        return R"({"$type":"Tanko.TankData","aliens":[{"$type":")" + type + R"(","type":1}]})";
    };
    EXPECT_EQ(Deserialize<TankData>(withAlien("Tanko.ThurnokData"), Form::Typed)->aliens->size(), 1U);
    std::string wide = R"({"$type":"Tanko.TankData")";
    for (int i = 0; i < 5000; ++i) wide += ",\"" + std::to_string(i) + "\":0";
    const std::string deep =
        R"({"$type":"Tanko.TankData","x":)" + std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& bad : std::vector<std::string>{
             withAlien("Tanko.MoneyData"), withAlien("System.Process"), R"({"$type":"Gulpa.PlayerData"})", "{}", "null",
             "", R"({"$type":"Tanko.TankData","pets":{"999999999":{}}})", R"({"$type":"Tanko.TankData","pets":7})",
             wide + "}", deep + "}"}) {
        EXPECT_THROW(Deserialize<TankData>(bad, Form::Typed), RecordError) << bad.substr(0, 80);
    }
}

TEST(RecordsTest, CloudAliensTakeTheirClassFromTheirKindAndBadOnesAreSkipped) {
    const auto tank = FromCloud<TankData>(R"({"money": [], "aliens": [
        {"type": 6, "bodyParts": []}, {"type": "Squid"}, {"hp": 1}, {"type": 77}, {"type": 1, "hp": "many"}, 5, null,
        {"type": "Haldrex", "miniKrovaxs": [{"type": 8}, {"type": 8}, {"type": 8}]}, {"type": "2", "level": 3}]})");
    ASSERT_EQ(tank.aliens->size(), 2U);
    EXPECT_EQ(dynamic_cast<HaldrexData&>(*tank.aliens->at(0)).miniKrovaxSpawned_VirtualMode, 3);
    EXPECT_EQ(tank.aliens->at(1)->type, EnemyName::Wobbel);
    EXPECT_FALSE(tank.money);
}

TEST(RecordsTest, TankoProgressIsRepaired) {
    const auto repaired = [](const char* json) {
        auto data = FromCloud<PlayerData>(json);
        data.Repair();
        return std::vector{data.currentTank, data.currentLevel, data.unlockedTank, data.unlockedTank_RandomMode,
                           data.maxPetSlot,  data.unlockedPets};
    };
    EXPECT_THAT(repaired(R"({"currentTank":-1,"currentLevel":4,"maxPetSlot":7,"upgradePet":[true]})"),
                ElementsAre(1, 1, 1, 0, 5, 0));
    EXPECT_THAT(repaired(R"({"currentTank":4,"currentLevel":7,"unlockedPets":99})"), ElementsAre(4, 7, 4, 0, 3, 19));
    EXPECT_THAT(repaired(R"({"currentTank":5,"currentLevel":7,"currentTank_RandomMode":3})"),
                ElementsAre(5, 6, 5, 3, 3, 0));
    EXPECT_THAT(repaired(R"({"currentTank":40,"currentLevel":0})"), ElementsAre(9, 1, 9, 1, 3, 0));

    auto pocket =
        FromCloud<PocketFishData>(R"({"backgroundState":[true,true],"storeItems_BackgroundIndex":9,"currentFoodLv":0,
        "selectedPets":[3,24],"fishPurchased":[null,{"fishType":8},{"fishLevel":9}],"storeItems":[{}],"lastRefreshStore":5})");
    pocket.Repair();
    EXPECT_THAT(pocket.backgroundState, ElementsAre(true, true, false, false));
    EXPECT_THAT((std::vector{pocket.backgroundPurchased, pocket.storeItems_BackgroundIndex, pocket.currentFoodLv}),
                ElementsAre(2, 3, 1));
    EXPECT_THAT(pocket.selectedPets, ElementsAre(PetName::Melbin));
    ASSERT_EQ(pocket.fishPurchased.size(), 1U);
    EXPECT_EQ(pocket.fishPurchased[0]->fishLevel, 4);
    EXPECT_FALSE(pocket.storeItems || pocket.lastRefreshStore);
}

TEST(RecordsTest, GulpaProgressIsMigratedAndRepaired) {
    auto old = FromCloud<Gulpa::PlayerData>(
        R"({"dataVer":1,"abilityLv":[5],"abilityLearnProgress":[5],"lastModified":9,"newGameMode":null})");
    old.Repair();
    EXPECT_EQ(Serialize(old, Form::Plain), Serialize(Gulpa::PlayerData(), Form::Plain));

    auto odd =
        FromCloud<Gulpa::PlayerData>(R"({"abilityLv":[9,-1,4],"newGameMode":{"currentLevel":0,"unlockedLevel":99}})");
    odd.Repair();
    EXPECT_THAT(odd.abilityLv, ElementsAre(6, 1, 4, 1, 1, 1, 1, 1));
    EXPECT_EQ(std::pair(odd.newGameMode->currentLevel, odd.newGameMode->unlockedLevel), std::pair(1, 46));
}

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

    PocketFish_FishPurchasedData fish;
    for (const auto& [before, after] :
         {std::pair(0.F, 40.F), {20.F, 40.F}, {20.5F, 60.F}, {80.F, 100.F}, {95.F, 100.F}}) {
        fish.status = before;
        fish.FishStatusUp();
        EXPECT_EQ(fish.status, after) << before;
    }
    fish.status = 80;
    EXPECT_EQ(fish.GetFishStatus(), FishStatus::Good);
}

TEST(RecordsTest, TheConfigurationIsClampedOrDroppedWhole) {
    const Json node =
        Json::parse(R"({"CheckVersion":{"isCheck":true,"Version":1.5},"GameOrder":"1","ChangeAssetLv_Gulpa":10,
        "ChangeAssetLv_Tanko":0,"UnlockGameLv":4,"Notifications":{"z":{"isShow":true,"type":2,"repeat":true,"content":"Hi"},
        "hidden":{"isShow":false},"a":{"isShow":true,"type":0,"repeat":false}}})");
    const auto config = GameConfig::FromCloudNode(node.dump());
    EXPECT_EQ(config.currentVersion, "1.5");
    EXPECT_THAT((std::vector{config.gameOrder, config.changeAssetLv_Gulpa, config.changeAssetLv_Tanko}),
                ElementsAre(1, 9, 10000));
    EXPECT_THAT(config.notificationList,
                ElementsAre(testing::Field(&Notification::id, "z"), testing::Field(&Notification::id, "a")));

    for (const char* patch :
         {R"({"GameOrder":null})", R"({"UnlockGameLv":"soon"})", R"({"CheckVersion":{"isCheck":1}})",
          R"({"CheckVersion":3})", R"({"Notifications":{"z":{"repeat":null}}})", R"({"Notifications":true})"}) {
        Json broken = node;
        broken.merge_patch(Json::parse(patch));
        EXPECT_THROW(GameConfig::FromCloudNode(broken.dump()), RecordError) << patch;
    }
}

TEST(NewerCopyTest, AStampFarAheadOfTheClockDoesNotWinByItOverOneThatIsNot) {
    const Ticks now = Clock::Now(), soon = now + ticksPerHour, ahead = now + 2 * ticksPerDay, later = ahead + 1;
    struct Case {
        Ticks candidate, inUse;
        bool isNewer;
    };
    for (const auto [candidate, inUse, isNewer] : {Case{now, 0, true},
                                                   {ahead, 0, true},
                                                   {0, ahead, false},
                                                   {soon, now, true},
                                                   {now, soon, false},
                                                   {now, now, false},
                                                   {ahead, now, false},
                                                   {now, ahead, true},
                                                   {later, ahead, true},
                                                   {ahead, later, false}}) {
        EXPECT_EQ(IsNewerCopy(candidate, inUse, "A copy"), isNewer) << candidate - now << " over " << inUse - now;
    }
}

}  // namespace
