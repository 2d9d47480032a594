#pragma once

#include <string>
#include <vector>

#include "platform/records/Record.h"

/// A notice that the main menus show.
struct Notification {
    static constexpr std::string_view typeName = "Notification";

    std::string id;
    int type = 0;         ///< Chooses the panel.
    bool repeat = false;  ///< Shown at every visit rather than once.
    std::string content;
    std::string url;

    void Describe(platform::Archive& archive);
};

/// The remote configuration.
struct GameConfig {
    static constexpr std::string_view typeName = "GameConfig";
    static constexpr int gulpaFirst = 0;
    static constexpr int tankoFirst = 1;

    std::string FACEBOOK_REWARD_PLACEMENT_ID = "0";  ///< Empty or "0" keeps the ad service's own.
    bool checkVersion = false;
    std::string currentVersion = "1.0";
    std::string storeUrl;
    std::vector<Notification> notificationList;
    int gameOrder = gulpaFirst;
    int changeAssetLv_Gulpa = 9;  ///< Gulpa keeps its temporary art below this level.
    int changeAssetLv_Tanko = 1;
    int unlockGameLv = 9;  ///< The first game's progress at which the second opens.

    void ClearNotificationList() { notificationList.clear(); }

    /// Reads the cloud's configuration node. Throws platform::RecordError when a key is missing or of the wrong kind.
    static GameConfig FromCloudNode(std::string_view json);

    void Describe(platform::Archive& archive);
};
