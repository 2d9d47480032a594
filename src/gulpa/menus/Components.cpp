/*
 * Registers the menu component types with the engine in a single call. The list of types is the
 * whole of it, so a new menu component has to be added there, with its header included above.
 */
#include "gulpa/menus/Components.h"

#include "engine/content/Schema.h"
#include "gulpa/menus/AbilitySceneController.h"
#include "gulpa/menus/FishUIController.h"
#include "gulpa/menus/FishUIGroupController.h"
#include "gulpa/menus/FishUIGroupsManager.h"
#include "gulpa/menus/MainMenuController.h"
#include "gulpa/menus/MapSceneController.h"
#include "gulpa/menus/OptionPanel.h"
#include "gulpa/menus/SaveErrorPanel.h"
#include "gulpa/menus/StageButton.h"

namespace Gulpa {

void RegisterMenuComponents() {
    engine::Register<AbilitySceneController, FishUIController, FishUIGroupController, FishUIGroupsManager,
                     MainMenuController, MapSceneController, OptionPanel, SaveErrorPanel, StageButton>();
}

}  // namespace Gulpa
