/*
 * Repairs a loaded player record and turns progress into texts and counts. The three record
 * methods differ only in the list they pass to one helper, which finds the time by tank and level
 * and formats it. Repair first bounds the places being played and then raises the unlocked tanks
 * to match them, so its steps depend on their order. Describe does not call Repair, which is a
 * separate step after loading.
 */
#include "data/tanko/PlayerData.h"

#include <tuple>

#include "data/Repair.h"
#include "data/tanko/GameData.h"
#include "engine/core/Strings.h"
#include "platform/records/Archive.h"

namespace Tanko {
namespace {

constexpr int recordsPerTank = 5;
constexpr int tankAfterLast = GameData::maxTank + 1;  // Stored when the last tank has been won.
constexpr int fewestPetSlots = 3;
constexpr int mostPetSlots = 5;

std::string RecordText(const PlayerData::Records& records, int tank, int level) {
    // Tank 2, level 3 gives 5 + 3 - 1 = 7. The range check sees only this combined index, so level
    // must be 1 to 5 for the time to belong to that tank.
    const int index = (tank - 1) * recordsPerTank + level - 1;
    if (!records || index < 0 || index >= std::ssize(*records)) return "--:--:--";
    return PlayerData::TimeRecord_ToString(static_cast<int>((*records)[index]));
}

bool RepairPlace(GamePlayMode mode, int& tank, int& level) {
    // A level without a valid tank means nothing, so it goes back to 1. This must come before
    // Limit raises the tank to 1 and hides the case.
    if (tank <= 0) level = 1;
    const bool tankRepaired = Limit(tank, 1, tankAfterLast);
    const bool hasLevel7 = tank == GameData::maxTank || GameData::IsBossLevel(mode, tank, GameData::finalBossLevel);
    // The level is limited on the left of || so that this runs in any case; with tankRepaired
    // first, a repaired tank would leave the level unchecked.
    return Limit(level, 1, GameData::maxLevel + (hasLevel7 ? 1 : 0)) || tankRepaired;
}

}  // namespace

std::string PlayerData::RecordsAdventureMode_ToString(int tank, int level) const {
    return RecordText(records_AdventureMode, tank, level);
}

std::string PlayerData::RecordsRandomMode_ToString(int tank, int level) const {
    return RecordText(records_RandomMode, tank, level);
}

std::string PlayerData::RecordsCollectMode_ToString(int tank, int level) const {
    return RecordText(records_CollectMode, tank, level);
}

std::string PlayerData::TimeRecord_ToString(int time) {
    // For 3725 seconds: 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so 01:02:05.
    return engine::Padded(time / 3600, 2) + ":" + engine::Padded(time / 60 % 60, 2) + ":" +
           engine::Padded(time % 60, 2);
}

int PlayerData::LevelsReached(GamePlayMode mode) const {
    const auto [tank, level, unlocked] =
        mode == GamePlayMode::Adventure ? std::tuple(currentTank, currentLevel, unlockedTank)
        : mode == GamePlayMode::Random
            ? std::tuple(currentTank_RandomMode, currentLevel_RandomMode, unlockedTank_RandomMode)
            : std::tuple(currentTank_CollectMode, currentLevel_CollectMode, unlockedTank_CollectMode);
    const bool pastFinalBoss = mode == GamePlayMode::Adventure && unlocked > GameData::finalBossTank;
    // With tank 3 unlocked, playing its level 4 counts as two full tanks plus 4, and replaying
    // tank 1 as two full tanks plus 1. Past the final boss's tank, Adventure adds the boss as one
    // more level.
    return (unlocked - 1) * GameData::maxLevel + (tank == unlocked ? level : 1) + (pastFinalBoss ? 1 : 0);
}

bool PlayerData::Repair() {
    bool repaired = RepairPlace(GamePlayMode::Adventure, currentTank, currentLevel);
    repaired |= RepairPlace(GamePlayMode::Random, currentTank_RandomMode, currentLevel_RandomMode);
    repaired |= RepairPlace(GamePlayMode::Collect, currentTank_CollectMode, currentLevel_CollectMode);
    currentTank_TimeMode = 1;
    currentLevel_TimeMode = 1;

    // A tank opened below the one played is only behind it, as in a record never saved.
    repaired |= Limit(unlockedTank, 0, tankAfterLast);
    AtLeast(unlockedTank, currentTank);
    const bool otherModesOpen = unlockedTank > GameData::finalBossTank;
    for (auto [unlocked, current] : {std::pair(&unlockedTank_RandomMode, currentTank_RandomMode),
                                     std::pair(&unlockedTank_CollectMode, currentTank_CollectMode)}) {
        repaired |= Limit(*unlocked, 0, tankAfterLast);
        // This raise is not reported as a repair. While the other modes are closed the lower bound
        // is 0 and nothing changes, as the range was set just before.
        Limit(*unlocked, otherModesOpen ? current : 0, tankAfterLast);
    }

    for (Records* records : {&records_AdventureMode, &records_RandomMode, &records_TimeMode, &records_CollectMode}) {
        records->reset();
    }
    repaired |= Limit(unlockedPets, 0, GameData::maxUnlockedPet);
    repaired |= Limit(maxPetSlot, fewestPetSlots, mostPetSlots);
    return repaired;
}

void PlayerData::Describe(platform::Archive& archive) {
    PLATFORM_FIELDS(archive, shells, currentTank, currentLevel, currentTank_RandomMode, currentLevel_RandomMode,
                    currentTank_TimeMode, currentLevel_TimeMode, currentTank_CollectMode, currentLevel_CollectMode,
                    unlockedPets, unlocked_Kavim, unlocked_BonusPets, unlockedTank, unlockedTank_RandomMode,
                    unlockedTank_TimeMode, unlockedTank_CollectMode, records_AdventureMode, records_RandomMode,
                    records_TimeMode, records_CollectMode, upgradePet, records_AdventureMode_FinalBoss, maxPetSlot,
                    unlockPetSlotInstruction);
}

}  // namespace Tanko
