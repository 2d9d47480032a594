#pragma once

#include <string>
#include <vector>

#include "data/GameConfig.h"
#include "data/LateSaveFailure.h"
#include "data/tanko/Enums.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"

namespace Tanko {

/// Tanko's persistent manager: its sound sources, the level being played, scene changes and the result events.
class GameManager : public engine::Component {
public:
    static constexpr const char* sceneLoadedKey = "SceneLoaded";
    static constexpr const char* musicVolumeKey = "MusicVol_Tanko";
    static constexpr const char* soundVolumeKey = "SoundVol_Tanko";
    static constexpr const char* classicSuffix = "_Original";

    static inline bool DEBUG = false;
    static inline bool playAdsWhenCompleteLevel = true;
    static inline bool changeAsset = true;  ///< The classic art set is in use.
    static inline bool signInAnonymous = true;
    static inline bool isClassicVer = true;  ///< This build always uses the classic art set.
    static inline engine::Ref<GameManager> instance;
    static inline engine::Ref<engine::AudioSource> MusicAudio;
    static inline engine::Ref<engine::AudioSource> SoundAudio;
    static inline GamePlayMode gameplayMode = GamePlayMode::Adventure;
    static inline int currentTank = 0;
    static inline int currentLevel = 0;

    static inline engine::Event<bool, const std::string&> OnLoadPlayerDataResult;
    static inline engine::Event<bool> OnSavePlayerDataResult;
    static inline engine::Event<bool> OnSavePocketFishDataResult;
    static inline LateSaveFailure lateSaveFailure;  ///< Of the bundle, which holds the pocket tank too.
    static inline engine::Event<bool> OnSetupUpdateGamePanel;
    static inline engine::Event<const std::vector<Notification>&> OnLoadNotifications;
    /// The Back key, in a tank or in the bonus round, whose controller then asks whether to leave. Elsewhere it quits.
    static inline engine::Event<> OnBackKey;

    static void LoadScene(SceneName scene) { LoadScene(std::string(engine::NameOf(scene))); }
    /// Takes the name without "Tanko_" and without the art set's suffix.
    static void LoadScene(std::string scene);
    /// Plays the music from its start, unless it is the one that is set already.
    static void PlayMusic(engine::Sound music);
    static void OpenUrl(const std::string& url);

    static void LoadPlayerDataResult(bool isSuccess, const std::string& error) {
        OnLoadPlayerDataResult(isSuccess, error);
    }
    static void SavePlayerDataResult(bool isSuccess) { OnSavePlayerDataResult(isSuccess); }
    static void SavePocketFishDataResult(bool isSuccess) { OnSavePocketFishDataResult(isSuccess); }
    static void SetupUpdateGamePanel(bool showPanel) { OnSetupUpdateGamePanel(showPanel); }
    static void LoadNotifications(const std::vector<Notification>& notices) { OnLoadNotifications(notices); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void MakeInstance();
    static void Init();
    /// Reads in the background the scenes that `LoadScene` changes to at once, so that the press that asks for one
    /// reads no files.
    static void ReadAheadScenes();

    engine::Subscription sceneLoaded_;
};

}  // namespace Tanko
