#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/records/Record.h"

namespace Gulpa {

/// Progress through a mode's levels.
struct PlayingProgressData {
    static constexpr std::string_view typeName = "Gulpa.PlayingProgressData";

    int currentLevel = 1;
    int unlockedLevel = 1;  ///< One above the last level once that is won.

    void Describe(platform::Archive& archive);
};

/// Everything that Gulpa saves.
struct PlayerData {
    static constexpr std::string_view typeName = "Gulpa.PlayerData";
    static constexpr int currentDataVer = 5;
    static constexpr int abilityCount = 8;

    int dataVer = currentDataVer;
    std::shared_ptr<PlayingProgressData> newGameMode = std::make_shared<PlayingProgressData>();
    int foodBank = 0;
    std::array<int, abilityCount> abilityLv{1, 1, 1, 1, 1, 1, 1, 1};  ///< By AbilityName.
    std::array<int, abilityCount> abilityLearnProgress{};
    platform::Ticks lastModified = 0;
    /// The stamp that this copy bore when it was read with progress that had to be repaired. Not stored.
    std::optional<platform::Ticks> repairedStamp;
    /// The same, when that repair lowered a value or took one out. Not stored.
    std::optional<platform::Ticks> loweredStamp;
    /// The same, when reading left a value of the wrong kind out of it. Not stored.
    std::optional<platform::Ticks> leftOutStamp;
    /// The latest stamp of the copies that this one was weighed against, which its next save must follow. Not stored.
    platform::Ticks latestStampSeen = 0;

    bool IsNewerData(const PlayerData& data) const { return data.lastModified < lastModified; }

    /// Migrates an older layout and brings the values into the ranges that the game relies on. Says whether any
    /// progress was out of its range.
    bool Repair();
    /// The level unlocked, then the level played, the abilities' levels and learning, and the food bank.
    std::vector<std::int64_t> TotalProgress() const;

    void Describe(platform::Archive& archive);
};

}  // namespace Gulpa
