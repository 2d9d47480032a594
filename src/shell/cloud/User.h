#pragma once

#include "data/gulpa/PlayerData.h"
#include "data/tanko/TankoData.h"

/// A player's record in the cloud.
struct User {
    static constexpr std::string_view typeName = "User";

    std::string username;
    std::string nation;
    std::shared_ptr<Gulpa::PlayerData> playerData;
    std::shared_ptr<TankoData> tankoData;
    /// Whether reading left a value out of each game's part. Not stored.
    bool gulpaLostValues = false, tankoLostValues = false;

    /// Notes each game's part that reading left one of these values out of.
    void MarkLeftOut(const std::vector<std::string>& leftOut);
    /// Repairs each game's progress and hands it to its hub, where it is newer than what the hub holds. Says whether
    /// either took it.
    bool MergeIntoHubs() const;

    void Describe(platform::Archive& archive);
};
