/*
 * Passes the component types of the menu scenes, the bonus round and the pet selection to
 * engine::Register, one call for each group. A new component of these scenes has to be added to
 * its group's list, with the header that declares it included above. Some types, such as
 * ButtonSelectTank, have no header under their own name here.
 */
#include "tanko/scenes/Components.h"

#include "engine/content/Schema.h"
#include "tanko/level/menu/HallOfFameController.h"
#include "tanko/level/menu/LevelChoice.h"
#include "tanko/level/menu/MainMenuController.h"
#include "tanko/level/menu/MenuFish.h"
#include "tanko/level/menu/SaveErrorPanel.h"
#include "tanko/level/menu/UnlockClassicAssetPanel.h"
#include "tanko/scenes/bonus/BonusRoundController.h"
#include "tanko/scenes/bonus/Shell.h"
#include "tanko/scenes/petselect/BtnSelectPetController.h"
#include "tanko/scenes/petselect/PetInfoPanel.h"
#include "tanko/scenes/petselect/PetPortrait.h"
#include "tanko/scenes/petselect/PetSelectController.h"
#include "tanko/scenes/petselect/Tutorials.h"
#include "tanko/scenes/petselect/UnlockPetSlotPanel_Original.h"

namespace Tanko {

void RegisterSceneComponents() {
    engine::Register<MainMenuController, ButtonSelectTank, ButtonSelectLevel, SelectLevelSceneController,
                     UnlockClassicAssetPanel, HallOfFameController, MenuFish, SaveErrorPanel>();
    engine::Register<BonusRoundController, Shell, ShellsSpawner>();
    // The instruction panels belong to this group as well, next to the panel that unlocks a pet
    // slot.
    engine::Register<PetSelectController, BtnSelectPetController, PetInfoPanel, PetPortrait,
                     UnlockPetSlotPanel_Original, UnlockPetSlotInstructionPanel, UpgradePetInstructionPanel>();
}

}  // namespace Tanko
