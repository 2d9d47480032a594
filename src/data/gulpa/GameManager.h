#pragma once

#include <string>

#include "data/LateSaveFailure.h"
#include "data/gulpa/AudioManager.h"
#include "data/gulpa/Enums.h"
#include "data/gulpa/TimeManager.h"
#include "engine/core/Event.h"

class GeoCountryController;

namespace Gulpa {

class PrefabManager;

/// Gulpa's persistent manager: its services, the level being played, scene changes and the result events.
class GameManager : public engine::Component {
public:
    static inline bool DEBUG = false;
    static inline engine::Ref<GameManager> instance;
    static inline engine::Ref<AudioManager> audioManager;
    static inline engine::Ref<TimeManager> timeManager;
    // These two live above this library, and enter themselves here when they are created.
    static inline engine::Ref<PrefabManager> prefabManager;
    static inline engine::Ref<GeoCountryController> geoCountryController;
    static inline std::string currentScene;  ///< What the loading scene loads, without "Gulpa_".
    static inline int currentLevel = 0;
    static inline bool enableAds = true;  ///< When false, ad screens give their reward at once.
    static inline bool signInAnonymous = true;
    static inline bool showNotification = true;  ///< The main menu has yet to show the notices.
    static inline bool changeAsset = false;      ///< The temporary art set may be used.
    static inline GameplayMode currentMode = GameplayMode::NewGameMode;

    /// Carries the outcome of every cloud step of the start-up, for both games.
    static inline engine::Event<bool, const std::string&> OnLoadPlayerDataResult;
    static inline engine::Event<bool> OnSavePlayerDataResult;
    static inline LateSaveFailure lateSaveFailure;

    static bool IsTempAsset();
    /// The scene's name in the art set in use, without "Gulpa_".
    static std::string VariantOf(SceneName scene);
    static void LoadScene(SceneName scene) { LoadScene(VariantOf(scene)); }
    static void LoadScene(std::string scene);
    static void ExitGame();
    /// Where the country lookup would be asked for; the app does not ask.
    static void GetPlayerNation() {}

    static void LoadPlayerDataResult(bool isSuccess, const std::string& error) {
        OnLoadPlayerDataResult(isSuccess, error);
    }
    static void SavePlayerDataResult(bool isSuccess) { OnSavePlayerDataResult(isSuccess); }

protected:
    void OnCreate() override { MakeInstance(); }

private:
    void MakeInstance();

    engine::Subscription sceneLoaded_;
};

}  // namespace Gulpa
