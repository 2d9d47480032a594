#pragma once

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

    bool IsNewerData(const TankoData& data) const { return data.lastModified < lastModified; }

    void Describe(platform::Archive& archive);
};
