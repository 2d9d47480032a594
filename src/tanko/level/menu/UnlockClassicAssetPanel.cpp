#include "tanko/level/menu/UnlockClassicAssetPanel.h"

#include "data/tanko/GameData.h"
#include "engine/content/Schema.h"
#include "tanko/level/GamePlayHelper.h"

namespace Tanko {

void UnlockClassicAssetPanel::Describe(Schema<UnlockClassicAssetPanel>& schema) {
    ENGINE_FIELDS(schema, buttonClip);
    ENGINE_HANDLERS(schema, _Close);
}

void UnlockClassicAssetPanel::_Close() {
    // Two fingers lifted in one frame both press the button, before the panel is gone.
    if (object().isDoomed()) return;
    GamePlayHelper::PlaySound(buttonClip);
    GameData::playerData->shells += rewardShells;
    // The choice is stored at once, so the reward is never offered again: the shells must be kept as surely.
    GameData::SetChangeAssetValue(ArtSetChoice::classic);
    GameData::SavePlayerData();
    object().Destroy();
}

}  // namespace Tanko
