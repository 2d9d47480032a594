/*
 * Registers the pocket scenes' component types with the engine in one call, grouped roughly by the
 * screen they serve.
 */
#include "tanko/scenes/pocket/Components.h"

#include "engine/content/Schema.h"
#include "tanko/scenes/pocket/FishInfoPanel.h"
#include "tanko/scenes/pocket/FishLooks.h"
#include "tanko/scenes/pocket/FreeShellsPanel.h"
#include "tanko/scenes/pocket/GunManager.h"
#include "tanko/scenes/pocket/PocketFishAreaSetupController.h"
#include "tanko/scenes/pocket/PocketFishFishCollectionController.h"
#include "tanko/scenes/pocket/PocketFishStoreController.h"
#include "tanko/scenes/pocket/PocketFishTankController.h"
#include "tanko/scenes/pocket/PocketScreen.h"
#include "tanko/scenes/pocket/SpecialVirtualFish.h"
#include "tanko/scenes/pocket/StoreButtons.h"
#include "tanko/scenes/pocket/VirtualFishInfoText.h"

namespace Tanko {

// A new component of these scenes needs its type in one of these lists and its header above.
// GunBubble and FreeShellsDailyItem come with the headers of GunManager and FreeShellsPanel.
// AdOfferScreen is not listed, since it serves here as a base that FreeShellsPanel names in its
// own Describe.
void RegisterPocketComponents() {
    engine::Register<PocketFishTankController, GunManager, GunBubble, VirtualFishInfoText, SpecialVirtualFish>();
    engine::Register<PocketScreen, FishNameForm, FishLooks, FishPicture, FreeShellsPanel, FreeShellsDailyItem>();
    engine::Register<PocketFishStoreController, PocketFishStoreButton, PocketFishStoreButton_UpgradeFood,
                     BtnPurchaseBackground>();
    engine::Register<PocketFishFishCollectionController, BtnSelectFish, FishInfoPanel, PocketFishAreaSetupController>();
}

}  // namespace Tanko
