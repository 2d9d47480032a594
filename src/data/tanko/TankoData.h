#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/tanko/PlayerData.h"
#include "data/tanko/PocketFishData.h"

namespace Tanko {

/// The state of the free-shells offers.
struct ClassicVerData {
    static constexpr std::string_view typeName = "Tanko.ClassicVerData";
    static constexpr int adCount = 5;

    std::array<platform::Ticks, adCount> freeShellsDailyWatchAdTime{};
    int highestAdIndex = 0;
    std::array<bool, adCount> isWatchedAd{false, false, false, false, true};

    void Repair();

    void Describe(platform::Archive& archive);
};

}  // namespace Tanko

/// Everything that Tanko saves; each save writes the whole bundle.
struct TankoData {
    static constexpr std::string_view typeName = "TankoData";

    std::shared_ptr<Tanko::PlayerData> playerData = std::make_shared<Tanko::PlayerData>();
    std::shared_ptr<Tanko::PocketFishData> pocketFishData = std::make_shared<Tanko::PocketFishData>();
    std::shared_ptr<Tanko::ClassicVerData> classicVerData = std::make_shared<Tanko::ClassicVerData>();
    platform::Ticks lastModified = 0;
    /// The stamp that this copy bore when it was read with progress that had to be repaired. Not stored.
    std::optional<platform::Ticks> repairedStamp;
    /// The same, when that repair lowered a value or took one out. Not stored.
    std::optional<platform::Ticks> loweredStamp;
    /// The same, when reading left a value of the wrong kind out of it. Not stored.
    std::optional<platform::Ticks> leftOutStamp;
    /// The latest stamp of the copies that this one was weighed against, which its next save must follow. Not stored.
    platform::Ticks latestStampSeen = 0;

    bool IsNewerData(const TankoData& data) const { return data.lastModified < lastModified; }

    /// Makes the missing parts and repairs them all. Says whether any progress was out of its range.
    bool Repair();
    /// Counted in this order: the levels reached in the adventure, the pets won, the pets saved from the final boss,
    /// the levels reached in the other modes, the bonus pets and upgrades, the pet slots, what the pocket fish mode
    /// holds (fish, backgrounds, food and gun levels), and the shells.
    std::vector<std::int64_t> TotalProgress() const;

    void Describe(platform::Archive& archive);
};
