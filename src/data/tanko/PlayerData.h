#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/tanko/Enums.h"
#include "platform/records/Record.h"

namespace Tanko {

/// The player's progress through Tanko.
struct PlayerData {
    static constexpr std::string_view typeName = "Tanko.PlayerData";
    static constexpr int petCount = 24;
    static constexpr int bonusPetCount = 4;

    /// Best times in seconds, five a tank.
    using Records = std::optional<std::vector<float>>;

    int shells = 0;
    int currentTank = 1;
    int currentLevel = 1;
    int currentTank_RandomMode = 1;
    int currentLevel_RandomMode = 1;
    int currentTank_TimeMode = 1;
    int currentLevel_TimeMode = 1;
    int currentTank_CollectMode = 1;
    int currentLevel_CollectMode = 1;
    int unlockedPets = 0;  ///< Pet n is won when this is above n.
    bool unlocked_Kavim = false;
    std::array<bool, bonusPetCount> unlocked_BonusPets{};
    int unlockedTank = 0;
    int unlockedTank_RandomMode = 0;
    int unlockedTank_TimeMode = 0;
    int unlockedTank_CollectMode = 0;
    Records records_AdventureMode;
    Records records_RandomMode;
    Records records_TimeMode;
    Records records_CollectMode;
    std::array<bool, petCount> upgradePet{};  ///< By PetName.
    int records_AdventureMode_FinalBoss = 0;  ///< Pets saved.
    int maxPetSlot = 3;
    bool unlockPetSlotInstruction = false;

    // A level without a record reads "--:--:--".
    std::string RecordsAdventureMode_ToString(int tank, int level) const;
    std::string RecordsRandomMode_ToString(int tank, int level) const;
    std::string RecordsCollectMode_ToString(int tank, int level) const;
    /// Seconds as hh:mm:ss.
    static std::string TimeRecord_ToString(int time);

    /// The levels opened in a mode, counted from 1 with the final boss as one.
    int LevelsReached(GamePlayMode mode) const;

    /// Brings a loaded record into the ranges that the game relies on. Says whether any progress was out of its range.
    bool Repair();

    void Describe(platform::Archive& archive);
};

}  // namespace Tanko
