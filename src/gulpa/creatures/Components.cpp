#include "gulpa/creatures/Components.h"

#include "engine/content/Schema.h"
#include "gulpa/creatures/AbilityManager.h"
#include "gulpa/creatures/AbilityUIController.h"
#include "gulpa/creatures/AdsBubbleManager.h"
#include "gulpa/creatures/AlertController.h"
#include "gulpa/creatures/BombGroupsManager.h"
#include "gulpa/creatures/BubbleGroupsManager.h"
#include "gulpa/creatures/BubbleLetterController.h"
#include "gulpa/creatures/YummyBubbleController.h"

namespace Gulpa {

void RegisterCreatureComponents() {
    engine::Register<AbilityManager, AbilityUIController, AdsBubbleManager, AlertController, BombGroupsManager,
                     BubbleGroupsManager, BubbleLetterController, YummyBubbleController>();
}

}  // namespace Gulpa
