/*
 * Registers the component types that content may name, and puts the static state of both games
 * back to its starting values. That state lives in static fields, which outlast scenes, so a
 * second start in one process would otherwise begin with the first one's progress, names and
 * level. Each game has its own helper, since both namespaces hold a GameData and a GameManager
 * with different fields.
 */
#include "shell/Shell.h"

#include "data/Components.h"
#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/content/Schema.h"
#include "shell/GameMergeManager.h"
#include "shell/ads/AdClip.h"
#include "shell/ads/LoadingAdsPanel.h"
#include "shell/ads/QuillfenAds.h"
#include "shell/cloud/FBDatabaseController.h"
#include "shell/cloud/GeoCountryController.h"
#include "shell/screens/ButtonController.h"
#include "shell/screens/ChangeGameButtonController.h"
#include "shell/screens/LoadingScenes.h"
#include "shell/screens/NotificationPanel.h"
#include "shell/screens/StartSceneController.h"
#include "shell/screens/TankoStartScene.h"

namespace {

void ResetTanko() {
    using namespace Tanko;
    GameData::levelData.reset();
    GameData::selectedPets.reset();
    GameData::playerData.reset();
    GameData::pocketFishData.reset();
    GameData::classicVerData.reset();
    GameData::playerName.clear();
    GameData::playerNation.clear();
    GameData::bonusRoundReplayChance = 0;
    // The two games start this flag with opposite values: true here, false in ResetGulpa.
    GameManager::changeAsset = true;
    GameManager::gameplayMode = GamePlayMode::Adventure;
    GameManager::currentTank = 0;
    GameManager::currentLevel = 0;
}

void ResetGulpa() {
    using namespace Gulpa;
    GameData::playerData.reset();
    GameData::currentModeProgress.reset();
    GameData::levelData.reset();
    GameData::playerName.clear();
    GameData::playerNation.clear();
    GameManager::currentScene.clear();
    GameManager::currentLevel = 0;
    GameManager::showNotification = true;
    GameManager::changeAsset = false;
}

}  // namespace

void RegisterShellComponents() {
    RegisterDataComponents();
    engine::Register<GameMergeManager, FBDatabaseController, GeoCountryController, QuillfenAds, AdClip,
                     StartSceneController, ChangeGameButtonController>();
    engine::Register<Tanko::StartScene, Tanko::LoadingScene, Tanko::LoadingAdsPanel, Tanko::NotificationPanel,
                     Tanko::ButtonController>();
    engine::Register<Gulpa::LoadingSceneController, Gulpa::LoadingAdsPanel, Gulpa::NotificationPanel,
                     Gulpa::ButtonController>();
}

void ResetGameState(bool developer) {
    GameMergeManager::DEBUG = developer;
    GameMergeManager::isTanko = false;
    GameMergeManager::tankoData.reset();
    // With no configuration held, QuillfenAds::PrepareOnlineData waits for a new one instead of
    // going on at once with the old.
    GameMergeManager::gameConfig.reset();
    // A configuration whose placement is empty or "0" leaves this field as it is, so without the
    // clearing an earlier run's placement would stay in use.
    QuillfenAds::FACEBOOK_REWARD_PLACEMENT_ID.clear();
    ResetTanko();
    ResetGulpa();
}
