/*
 * Turns the cloud's configuration node into a GameConfig, whose fields have other names and a
 * flatter shape than the node. FromCloudNode reads key by key and brings the levels into range,
 * while the Describe methods list the fields for the record archive.
 */
#include "data/GameConfig.h"

#include "engine/core/Strings.h"
#include "platform/records/Archive.h"

using platform::Archive;

namespace {

constexpr int lastChangeAssetLv_Gulpa = 9;
constexpr int neverChangeAsset = 10000;

bool Flag(Archive node, const std::string& key) {
    // A missing flag is an error here, so that it cannot pass for false.
    if (node.Member(key).isNull()) throw platform::RecordError(key + " is missing");
    bool value = false;
    node.Field(key, value);
    return value;
}

int Number(Archive node, const std::string& key) {
    const auto value = engine::ParseInt(node.Member(key).Text());
    if (!value) throw platform::RecordError(key + ": expected a whole number");
    return *value;
}

}  // namespace

void Notification::Describe(Archive& archive) { PLATFORM_FIELDS(archive, id, type, repeat, content, url); }

void GameConfig::Describe(Archive& archive) {
    PLATFORM_FIELDS(archive, FACEBOOK_REWARD_PLACEMENT_ID, checkVersion, currentVersion, storeUrl, notificationList,
                    gameOrder, changeAssetLv_Gulpa, changeAssetLv_Tanko, unlockGameLv);
}

GameConfig GameConfig::FromCloudNode(std::string_view json) {
    platform::Document document(json);
    Archive node = document.Reader(platform::Form::Plain);
    GameConfig config;

    Archive version = node.Member("CheckVersion");
    config.checkVersion = Flag(version, "isCheck");
    config.currentVersion = version.Member("Version").Text();
    config.storeUrl = version.Member("url").Text();
    config.FACEBOOK_REWARD_PLACEMENT_ID = node.Member("FACEBOOK_REWARD_PLACEMENT_ID").Text();

    for (auto& [id, notice] : node.Member("Notifications").Members()) {
        // Empty entries and notices that are switched off are dropped before their other keys are
        // read, so those keys may be missing.
        if (notice.isNull() || !Flag(notice, "isShow")) continue;
        config.notificationList.push_back({id, Number(notice, "type"), Flag(notice, "repeat"),
                                           notice.Member("content").Text(), notice.Member("url").Text()});
    }

    config.gameOrder = Number(node, "GameOrder");
    const int gulpaLevel = Number(node, "ChangeAssetLv_Gulpa");
    // Levels below 1 mean the last one, and higher ones are capped to it: 0 gives 9, 4 stays 4, 12
    // gives 9.
    config.changeAssetLv_Gulpa =
        gulpaLevel < 1 ? lastChangeAssetLv_Gulpa : std::min(gulpaLevel, lastChangeAssetLv_Gulpa);
    const int tankoLevel = Number(node, "ChangeAssetLv_Tanko");
    // There is no upper cap here: 3 stays 3, while 0 or less gives 10000.
    config.changeAssetLv_Tanko = tankoLevel > 0 ? tankoLevel : neverChangeAsset;
    config.unlockGameLv = Number(node, "UnlockGameLv");
    return config;
}
