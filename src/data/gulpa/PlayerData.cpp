#include "data/gulpa/PlayerData.h"

#include <numeric>

#include "data/Repair.h"
#include "data/gulpa/GameData.h"
#include "platform/records/Archive.h"

namespace Gulpa {

bool PlayerData::Repair() {
    if (dataVer <= 1) abilityLv.fill(1);
    if (dataVer <= 3) abilityLearnProgress.fill(0);
    if (dataVer <= 4) lastModified = 0;
    dataVer = currentDataVer;

    constexpr int levelAfterLast = GameData::highestLevel + 1;  // Stored when the last level has been won.
    MakeIfAbsent(newGameMode);
    bool repaired = Limit(newGameMode->currentLevel, 1, levelAfterLast);
    repaired |= Limit(newGameMode->unlockedLevel, 1, levelAfterLast);
    repaired |= Limit(foodBank, 0, GameData::maxFoodBank);
    for (int& level : abilityLv) repaired |= Limit(level, 1, GameData::maxAbilityLv);
    for (int& progress : abilityLearnProgress) repaired |= AtLeast(progress, 0);
    return repaired;
}

std::vector<std::int64_t> PlayerData::TotalProgress() const {
    const PlayingProgressData start;
    const PlayingProgressData& levels = newGameMode ? *newGameMode : start;
    return {levels.unlockedLevel, levels.currentLevel, std::accumulate(abilityLv.begin(), abilityLv.end(), 0LL),
            std::accumulate(abilityLearnProgress.begin(), abilityLearnProgress.end(), 0LL), foodBank};
}

void PlayingProgressData::Describe(platform::Archive& archive) {
    PLATFORM_FIELDS(archive, currentLevel, unlockedLevel);
}

void PlayerData::Describe(platform::Archive& archive) {
    PLATFORM_FIELDS(archive, dataVer, newGameMode, foodBank, abilityLv, abilityLearnProgress);
    // A stamp out of the calendar is left out, as one of the wrong kind is: kept, it would stay ahead of every later
    // save, or count as no save at all.
    archive.Field("lastModified", lastModified, platform::Clock::IsWithinYears, "a date within the years 1 to 9999");
}

}  // namespace Gulpa
