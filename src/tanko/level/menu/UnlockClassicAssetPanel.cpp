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
    GamePlayHelper::PlaySound(buttonClip);
    GameData::playerData->shells += rewardShells;
    GameData::SetChangeAssetValue(ArtSetChoice::classic);
    object().Destroy();
}

}  // namespace Tanko
