#include "data/gulpa/GameManager.h"

#include "data/SharedState.h"
#include "data/Singleton.h"
#include "data/gulpa/GameData.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace Gulpa {

void GameManager::MakeInstance() {
    if (!BecomeInstance(instance, *this)) return;
    audioManager = Get<AudioManager>();
    timeManager = Get<TimeManager>();
    DEBUG = SharedState::DEBUG;
    if (!DEBUG) enableAds = true;
    // `LoadScene` changes to the loading screen at once, so its files are read before the press that asks for it.
    sceneLoaded_ = engine::Scenes::loaded().Subscribe([](const std::string&) {
        engine::Scenes::ReadAhead(GameData::sceneName + VariantOf(SceneName::LoadingScene));
    });
}

bool GameManager::IsTempAsset() {
    constexpr int lastTempLevel = 8;
    if (!changeAsset || !GameData::playerData || !SharedState::gameConfig) return false;
    const int reached = GameData::playerData->newGameMode->unlockedLevel;
    return reached <= lastTempLevel && reached < SharedState::gameConfig->changeAssetLv_Gulpa;
}

std::string GameManager::VariantOf(SceneName scene) {
    return (IsTempAsset() ? "Temp" : "") + std::string(engine::NameOf(scene));
}

void GameManager::LoadScene(std::string scene) {
    timeManager->ResetTimeScale();
    currentScene = std::move(scene);
    // Read while the loading screen comes and waits, rather than in the frames just before it is built.
    engine::Scenes::ReadAhead(GameData::sceneName + currentScene);
    engine::Scenes::Load(GameData::sceneName + VariantOf(SceneName::LoadingScene));
}

void GameManager::ExitGame() { engine::Application::Quit(); }

}  // namespace Gulpa
