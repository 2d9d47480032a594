/*
 * Switches the active state of the panel passed in, and lists both methods in the schema as
 * handlers.
 */
#include "shell/screens/UIController.h"

#include "engine/content/Schema.h"

namespace Gulpa {

void UIController::Describe(engine::Schema<UIController>& schema) { ENGINE_HANDLERS(schema, ShowPanel, HidePanel); }

void UIController::ShowPanel(engine::Ref<engine::Object> panel) {
    if (panel) panel->SetActive(true);
}

void UIController::HidePanel(engine::Ref<engine::Object> panel) {
    if (panel) panel->SetActive(false);
}

}  // namespace Gulpa
