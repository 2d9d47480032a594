/*
 * Loads a scene behind a progress display. Each game's loading screen resets the time scale, sees
 * to the music, waits briefly and starts the shared routine with the scene its game has chosen.
 * The routine holds the new scene back until the full bar has had a frame to appear.
 */
#include "shell/screens/LoadingScenes.h"

#include "data/gulpa/GameData.h"
#include "data/gulpa/GameManager.h"
#include "data/tanko/GameData.h"
#include "data/tanko/GameManager.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scenes.h"
#include "platform/Settings.h"

namespace {

constexpr float secondsBeforeLoading = 0.3F;

}  // namespace

// The arguments are taken by value because the routine runs on after its caller has returned;
// references could dangle after the first wait.
engine::Routine LoadWithProgress(std::string scene, std::function<void(float)> showProgress,
                                 std::function<void()> beforeSwitch) {
    const auto load = engine::Scenes::LoadInBackground(scene);
    // Otherwise the scene could switch before the bar shows 1 and `beforeSwitch` has run.
    load->allowActivation = false;
    while (load->progress < engine::SceneLoad::ready) {
        showProgress(load->progress);
        co_await engine::NextFrame();
    }
    showProgress(1);
    co_await engine::NextFrame();
    // Empty by default, and calling an empty std::function throws.
    if (beforeSwitch) beforeSwitch();
    load->allowActivation = true;
}

namespace Tanko {

void LoadingScene::Describe(engine::Schema<LoadingScene>& schema) {
    ENGINE_FIELDS(schema, BGMusic, BGMusic_Original, slider, animator, fishAni_Original);
}

void LoadingScene::OnFirstFrame() {
    // Has to precede PlayMusic, which would otherwise start the other track.
    if (GameManager::changeAsset) {
        animator->SwapSet(fishAni_Original);
        BGMusic = BGMusic_Original;
    }
    engine::Time::SetScale(1);
    GameManager::PlayMusic(BGMusic);
    // With no scene stored, the main menu is loaded.
    LoadScene(platform::Settings::GetString(GameManager::sceneLoadedKey, engine::NameOf(SceneName::MainMenu)));
}

void LoadingScene::LoadScene(const std::string& scene) {
    After(secondsBeforeLoading, [this, scene] {
        Start(LoadWithProgress(GameData::sceneName + scene, [this](float done) { slider->SetValue(done); }));
    });
}

}  // namespace Tanko

namespace Gulpa {

void LoadingSceneController::Describe(engine::Schema<LoadingSceneController>& schema) {
    schema.Extends<UIController>();
    ENGINE_FIELDS(schema, loadingProgressImg);
    ENGINE_OPTIONAL(schema, BGMusic);
}

void LoadingSceneController::OnFirstFrame() {
    engine::Time::SetScale(1);
    if (BGMusic) GameManager::audioManager->PlayBackgroundMusic(BGMusic);
    LoadScene(GameManager::currentScene);
}

void LoadingSceneController::LoadScene(const std::string& scene) {
    After(secondsBeforeLoading, [this, scene] {
        Start(LoadWithProgress(GameData::sceneName + scene,
                               [this](float done) { loadingProgressImg->fillAmount = done; }));
    });
}

}  // namespace Gulpa
