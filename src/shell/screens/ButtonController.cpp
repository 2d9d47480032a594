/*
 * Two components of one name, kept apart by their namespaces: each plays its sound through its own
 * game's GameManager, whose audio object must exist before a click arrives.
 */
#include "shell/screens/ButtonController.h"

#include "data/gulpa/GameManager.h"
#include "data/tanko/GameManager.h"
#include "engine/content/Schema.h"

namespace Tanko {

void ButtonController::Describe(engine::Schema<ButtonController>& schema) {
    ENGINE_FIELDS(schema, clickClip);
    ENGINE_HANDLERS(schema, _Click);
}

void ButtonController::_Click() { GameManager::SoundAudio->PlayOneShot(clickClip); }

}  // namespace Tanko

namespace Gulpa {

void ButtonController::Describe(engine::Schema<ButtonController>& schema) {
    ENGINE_FIELDS(schema, clickSound);
    ENGINE_HANDLERS(schema, _PlayClickSound);
}

void ButtonController::_PlayClickSound() { GameManager::audioManager->PlaySound(clickSound); }

}  // namespace Gulpa
