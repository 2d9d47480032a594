/*
 * Mends a loaded save bundle, counts its progress and names its stored fields. Repair makes
 * whichever parts are absent before it mends them, while TotalProgress works on a const bundle and
 * so stands in fresh parts without storing them.
 */
#include "data/tanko/TankoData.h"

#include <algorithm>

#include "data/Repair.h"
#include "platform/records/Archive.h"

void Tanko::ClassicVerData::Repair() {
    for (platform::Ticks& moment : freeShellsDailyWatchAdTime) moment = platform::Clock::Clamp(moment);
    // With no flag set, the last one is turned on, which gives the same pattern as a new object.
    if (std::ranges::count(isWatchedAd, true) == 0) isWatchedAd.back() = true;
}

void Tanko::ClassicVerData::Describe(platform::Archive& archive) {
    PLATFORM_FIELDS(archive, freeShellsDailyWatchAdTime, highestAdIndex, isWatchedAd);
}

bool TankoData::Repair() {
    MakeIfAbsent(playerData);
    MakeIfAbsent(pocketFishData);
    MakeIfAbsent(classicVerData);
    // Both results are taken before they are joined, since || would skip the pocket fish repair
    // once the player's had returned true. The ad state is mended too but has no say in the
    // result.
    const bool playerRepaired = playerData->Repair();
    const bool pocketRepaired = pocketFishData->Repair();
    classicVerData->Repair();
    return playerRepaired || pocketRepaired;
}

std::vector<std::int64_t> TankoData::TotalProgress() const {
    using Tanko::GamePlayMode;
    // Absent parts count as newly made ones, so the list keeps its eight places in the same order.
    const Tanko::PlayerData start;
    const Tanko::PocketFishData noFish;
    const Tanko::PlayerData& player = playerData ? *playerData : start;
    const Tanko::PocketFishData& pocket = pocketFishData ? *pocketFishData : noFish;
    const auto count = [](const auto& flags) { return std::ranges::count(flags, true); };
    return {player.LevelsReached(GamePlayMode::Adventure),
            player.unlockedPets,
            player.records_AdventureMode_FinalBoss,
            player.LevelsReached(GamePlayMode::Random) + player.LevelsReached(GamePlayMode::Collect),
            count(player.unlocked_BonusPets) + (player.unlocked_Kavim ? 1 : 0) + count(player.upgradePet),
            player.maxPetSlot,
            std::ssize(pocket.fishPurchased) + count(pocket.backgroundState) + pocket.currentFoodLv + pocket.bulletLv,
            player.shells};
}

void TankoData::Describe(platform::Archive& archive) {
    PLATFORM_FIELDS(archive, playerData, pocketFishData, classicVerData);
    // A stamp out of the calendar is left out, as one of the wrong kind is: kept, it would stay ahead of every later
    // save, or count as no save at all.
    archive.Field("lastModified", lastModified, platform::Clock::IsWithinYears, "a date within the years 1 to 9999");
}
