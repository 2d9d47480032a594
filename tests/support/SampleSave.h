#pragma once

#include "data/tanko/TankoData.h"

/// A Tanko save with every kind of record in it, and with gaps wherever there can be some.
inline TankoData SampleSave() {
    using namespace Tanko;
    using std::make_shared;
    TankoData save;
    save.lastModified = 640'000'000'000'000'001;
    save.playerData->shells = 1234;
    save.playerData->unlockedTank = 1;
    save.playerData->upgradePet[23] = true;

    PocketFishData& pocket = *save.pocketFishData;
    pocket.selectedPets = {PetName::Ebrun};
    pocket.storeItem_food = make_shared<PocketFish_StoreItemInfo_UpgradeFood>(2, 5);
    pocket.fishPurchased = {
        make_shared<PocketFish_FishPurchasedData>("Zoë \"Z\"", 61.1F, 7, 25, 2, FishName::Carnivore, 9)};

    const auto group = make_shared<KrovaxData>();
    group->krovaxList.resize(KrovaxData::groupPlaces);
    group->krovaxList[2] = make_shared<KrovaxData>(ObjectPosition(1, 2), 30, 2);
    const auto part = make_shared<AlienData>(EnemyName::Other, ObjectPosition(0.1F, -3), 5);
    const auto haldrex = make_shared<HaldrexData>(ObjectPosition(), 900, 4);
    haldrex->miniKrovaxs = {nullptr, part};
    const auto dravoloth = make_shared<DravolothData>(ObjectPosition(), 700, 3, true);
    dravoloth->head2 = part;
    dravoloth->bodyParts = {part, part};
    const auto quorlix = make_shared<QuorlixData>(ObjectPosition(), 80, 6, true, 1.5F, 0.25F);
    quorlix->miniSquids = {part};

    TankData& tank = pocket.tankData;
    tank.aliens = {group,
                   haldrex,
                   dravoloth,
                   quorlix,
                   make_shared<ThurnokData>(ObjectPosition(), 10, 2),
                   make_shared<AlienData>(EnemyName::Wobbel, ObjectPosition(), 3)};
    tank.money = {make_shared<MoneyData>(false, true, MoneyType::Star, ObjectPosition()),
                  make_shared<MoneyData_VirtualModeDropItem>(false, MoneyType::Pearl, ObjectPosition(), 0.5F, true)};
    tank.fishes = {make_shared<PocketFish_FishData>(FishName::Breeder, -1.0F, 3, ObjectPosition(4, 4))};
    tank.foods = std::vector{FoodData{FoodType::Lv2, {1, 1}, true}};
    return save;
}
