#include "gulpa/creatures/Components.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/creatures/AbilityUIController.h"
#include "gulpa/creatures/AdsBubbleManager.h"
#include "gulpa/creatures/AlertController.h"
#include "gulpa/creatures/BombController.h"
#include "gulpa/creatures/BombGroupsManager.h"
#include "gulpa/creatures/BossFishController.h"
#include "gulpa/creatures/BubbleGroupsManager.h"
#include "gulpa/creatures/BubbleLetterController.h"
#include "gulpa/creatures/ItemController.h"
#include "gulpa/creatures/JellyFishController.h"
#include "gulpa/creatures/OysterController.h"
#include "gulpa/creatures/PoisonFishController.h"
#include "gulpa/creatures/PufferFishController.h"
#include "gulpa/creatures/YummyBubbleController.h"

namespace Gulpa {

void RegisterCreatureComponents() {
    engine::Register<AbilityManager, AbilityUIController, AdsBubbleManager>();
    engine::Register<BossFishController, PufferFishController, PoisonFishController, JellyFishController>();
    engine::Register<PearlController, StarBubbleController, OysterController, BombController>();
    engine::Register<BombGroupsManager, BombGroupController, BubbleGroupsManager, BubbleGroupController>();
    engine::Register<AlertController, BubbleLetterController, YummyBubbleController>();
}

}  // namespace Gulpa
