/*
 * Turns a cloud record into progress for both games. MarkLeftOut has to come before MergeIntoHubs,
 * which hands the flags to the repair. Each game is judged on its own, so one part may be taken
 * while the other is refused.
 */
#include "shell/cloud/User.h"

#include "data/NewerCopy.h"
#include "data/SharedState.h"
#include "data/gulpa/GameData.h"
#include "data/tanko/GameData.h"
#include "platform/records/Archive.h"

void User::MarkLeftOut(const std::vector<std::string>& leftOut) {
    for (const std::string& value : leftOut) {
        // Goes by the start of the value's name; `|=` keeps a flag that an earlier value raised.
        gulpaLostValues |= value.starts_with("playerData");
        tankoLostValues |= value.starts_with("tankoData");
    }
}

bool User::MergeIntoHubs() const {
    constexpr std::string_view gulpaName = "Gulpa's progress in the cloud", tankoName = "Tanko's progress in the cloud";
    if (playerData) RepairAsRead(*playerData, gulpaName, gulpaLostValues);
    if (tankoData) RepairAsRead(*tankoData, tankoName, tankoLostValues);
    // Compares the repaired progress, and a record without this part leaves the hub as it is.
    const bool takesGulpa = playerData && TakesThePlaceOf(*playerData, *Gulpa::GameData::playerData, gulpaName);
    if (takesGulpa) Gulpa::GameData::UsePlayerData(playerData);
    const bool takesTanko = tankoData && TakesThePlaceOf(*tankoData, *SharedState::tankoData, tankoName);
    if (takesTanko) {
        Tanko::GameData::UseBundle(tankoData);
        Tanko::GameData::ModifyPlayerDataChanges();
    }
    return takesGulpa || takesTanko;
}

void User::Describe(platform::Archive& archive) { PLATFORM_FIELDS(archive, username, nation, playerData, tankoData); }
