/*
 * Registers the creature, ability, item, bubble and bomb components with the engine in one call,
 * so that the caller needs just the small header and none of the classes. The includes are here
 * because engine::Register takes the classes themselves as template arguments. The shared bases
 * AbilityController and ItemController are not listed; the classes built on them are. A component
 * added to this folder needs its include above and its name in one of the calls.
 */
#include "gulpa/creatures/Components.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/AbilityButtonController.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/creatures/AbilityUIController.h"
#include "gulpa/creatures/AdsBubbleButton.h"
#include "gulpa/creatures/AdsBubbleController.h"
#include "gulpa/creatures/AdsBubbleManager.h"
#include "gulpa/creatures/AdsBubblePanel.h"
#include "gulpa/creatures/AlertController.h"
#include "gulpa/creatures/BombController.h"
#include "gulpa/creatures/BombGroupsManager.h"
#include "gulpa/creatures/BossFishController.h"
#include "gulpa/creatures/BubbleGroupsManager.h"
#include "gulpa/creatures/BubbleLetterController.h"
#include "gulpa/creatures/DashAbilityController.h"
#include "gulpa/creatures/FlashAbilityController.h"
#include "gulpa/creatures/FlashAreaController.h"
#include "gulpa/creatures/FuryAbilityController.h"
#include "gulpa/creatures/FuryFishController.h"
#include "gulpa/creatures/InvisibleAbilityController.h"
#include "gulpa/creatures/ItemController.h"
#include "gulpa/creatures/JellyFishController.h"
#include "gulpa/creatures/MermaidController.h"
#include "gulpa/creatures/OysterController.h"
#include "gulpa/creatures/PoisonFishController.h"
#include "gulpa/creatures/PotionAbilityController.h"
#include "gulpa/creatures/PufferFishController.h"
#include "gulpa/creatures/ShieldAbilityController.h"
#include "gulpa/creatures/ShieldEffectController.h"
#include "gulpa/creatures/SpeedAbilityController.h"
#include "gulpa/creatures/SuckAbilityController.h"
#include "gulpa/creatures/SuckAreaController.h"
#include "gulpa/creatures/YummyBubbleController.h"

namespace Gulpa {

void RegisterCreatureComponents() {
    engine::Register<AbilityManager, AbilityUIController, AbilityButtonController>();
    // Eight abilities, each a class of its own; the areas and the fish copy that some of them use
    // follow in the next call.
    engine::Register<DashAbilityController, SuckAbilityController, FlashAbilityController, SpeedAbilityController,
                     PotionAbilityController, FuryAbilityController, ShieldAbilityController,
                     InvisibleAbilityController>();
    engine::Register<SuckAreaController, FlashAreaController, FuryFishController, ShieldEffectController>();
    engine::Register<AdsBubbleManager, MermaidController, AdsBubbleController, AdsBubblePanel, AdsBubbleButton>();
    engine::Register<BossFishController, PufferFishController, PoisonFishController, JellyFishController>();
    // PearlController and StarBubbleController both come from ItemController.h, so there is no
    // include under either name.
    engine::Register<PearlController, StarBubbleController, OysterController, BombController>();
    engine::Register<BombGroupsManager, BombGroupController, BubbleGroupsManager, BubbleGroupController>();
    engine::Register<AlertController, BubbleLetterController, YummyBubbleController>();
}

}  // namespace Gulpa
