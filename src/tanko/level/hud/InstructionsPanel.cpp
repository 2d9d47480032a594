/*
 * Runs one tutorial page, which may silence the music when it appears and can open its successor.
 */
#include "tanko/level/hud/InstructionsPanel.h"

#include "data/tanko/GameManager.h"
#include "engine/content/Schema.h"
#include "tanko/level/GamePlayController.h"

namespace Tanko {

void InstructionsPanel::Describe(Schema<InstructionsPanel>& schema) {
    ENGINE_FIELDS(schema, pauseMusic);
    ENGINE_OPTIONAL(schema, nextPanel);
    ENGINE_HANDLERS(schema, _Close, _Next, _ReplayBGMusic);
}

void InstructionsPanel::OnFirstFrame() {
    if (pauseMusic) GameManager::MusicAudio->Stop();
}

void InstructionsPanel::_Close() { Tank()._CloseIntructionsPanelButton(object()); }

void InstructionsPanel::_Next() {
    // The successor takes this page's parent and sibling index, so it is drawn at the same depth,
    // and exists before this page closes.
    if (nextPanel) Instantiate(nextPanel, object().parent()).SetSiblingIndex(object().siblingIndex());
    _Close();
}

void InstructionsPanel::_ReplayBGMusic() { GameManager::MusicAudio->Play(); }

}  // namespace Tanko
