#include "shell/cloud/User.h"

#include "data/SharedState.h"
#include "data/gulpa/GameData.h"
#include "data/tanko/GameData.h"
#include "platform/records/Archive.h"

void User::MergeIntoHubs() const {
    if (playerData && playerData->IsNewerData(*Gulpa::GameData::playerData)) Gulpa::GameData::UsePlayerData(playerData);
    if (tankoData && tankoData->IsNewerData(*SharedState::tankoData)) {
        Tanko::GameData::UseBundle(tankoData);
        Tanko::GameData::ModifyPlayerDataChanges();
    }
}

void User::Describe(platform::Archive& archive) { PLATFORM_FIELDS(archive, username, nation, playerData, tankoData); }
