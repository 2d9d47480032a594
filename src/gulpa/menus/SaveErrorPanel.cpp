#include "gulpa/menus/SaveErrorPanel.h"

#include "data/gulpa/GameData.h"
#include "engine/content/Schema.h"

namespace Gulpa {

void SaveErrorPanel::Describe(engine::Schema<SaveErrorPanel>& schema) {
    ENGINE_HANDLERS(schema, RetrySavePlayerData, ContinueWithoutSaving);
}

// The cloud's answer is not awaited here: what is on the device counts, and the next save catches the cloud up.
void SaveErrorPanel::Save() { object().SetActive(!GameData::SavePlayerData()); }

}  // namespace Gulpa
