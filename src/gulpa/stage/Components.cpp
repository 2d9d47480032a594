/*
 * Hands the component types of the stage to the engine in one call. The types are template
 * arguments, so their headers are gathered here, while a caller of RegisterStageComponents
 * includes a header that pulls in none of them. A new stage component needs both its include and
 * its entry in the list.
 */
#include "gulpa/stage/Components.h"

#include "engine/content/Schema.h"
#include "gulpa/stage/AutoDestroyGameObject.h"
#include "gulpa/stage/AutoFollowGameObject.h"
#include "gulpa/stage/BgScaler.h"
#include "gulpa/stage/CameraController.h"
#include "gulpa/stage/EatFxController.h"
#include "gulpa/stage/FishController.h"
#include "gulpa/stage/FishGroupController.h"
#include "gulpa/stage/FishGroupsManager.h"
#include "gulpa/stage/FishSchoolController.h"
#include "gulpa/stage/GameObjectController.h"
#include "gulpa/stage/GamepadController.h"
#include "gulpa/stage/GameplayController.h"
#include "gulpa/stage/GameplaySceneController.h"
#include "gulpa/stage/PlayableFishController.h"
#include "gulpa/stage/PopupScoreController.h"
#include "gulpa/stage/PrefabManager.h"

namespace Gulpa {

void RegisterStageComponents() {
    // A derived type is listed beside its base, as EatFxController is beside
    // AutoDestroyGameObject.
    engine::Register<AutoDestroyGameObject, AutoFollowGameObject, BgScaler, CameraController, EatFxController,
                     FishController, FishGroupController, FishGroupsManager, FishSchoolController, GameObjectController,
                     GamepadController, GameplayController, GameplaySceneController, PlayableFishController,
                     PopupScoreController, PrefabManager>();
}

}  // namespace Gulpa
