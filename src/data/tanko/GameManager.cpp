/*
 * Keeps one manager's sound sources and the level being played in statics, and routes scene
 * changes through one place. LoadScene resets pitch and time, fixes the art set, and sends heavy
 * scenes by way of the loading screen, leaving the target's name in the settings. Light scenes
 * load directly, so they are read ahead after each scene load. Scene names are handled bare, and
 * the prefix and suffix are added last.
 */
#include "data/tanko/GameManager.h"

#include "data/SharedState.h"
#include "data/Singleton.h"
#include "data/tanko/GameData.h"
#include "engine/Engine.h"
#include "engine/core/Suspension.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "platform/Settings.h"

namespace Tanko {
namespace {

using enum SceneName;

// Entering the bonus round from another scene sets this number; loading it again from within
// itself counts down, 2, 1, 0.
constexpr int bonusRoundReplays = 2;

bool IsOneOf(std::string_view scene, std::initializer_list<SceneName> scenes) {
    return std::ranges::any_of(scenes, [&](SceneName name) { return engine::NameOf(name) == scene; });
}

/// The current scene without "Tanko_" and the art set's suffix; empty outside Tanko.
std::string_view CurrentScene() {
    const std::string_view prefix = GameData::sceneName;
    const std::string_view suffix = GameManager::classicSuffix;
    std::string_view scene = engine::Scenes::current();
    if (!scene.starts_with(prefix)) return {};
    scene.remove_prefix(prefix.size());
    if (scene.ends_with(suffix)) scene.remove_suffix(suffix.size());
    return scene;
}

// Expects the bare name: with the art set's suffix on it, nothing here would match.
bool IsHeavy(std::string_view scene) {
    return IsOneOf(scene, {GamePlay, Gameplay_FinalBoss, GamePlay_RandomMode, PetSelect, BonusRound, PocketFish_Main,
                           PocketFish_FishStore, PocketFish_FishCollection});
}

/// The scene's file, without "Tanko_", in the classic art set or the newer one.
std::string InArtSet(std::string scene, bool classic) {
    if (classic && (IsHeavy(scene) || IsOneOf(scene, {MainMenu, PocketFish_AreaSetup})))
        scene += GameManager::classicSuffix;
    return scene;
}

}  // namespace

void GameManager::OnCreate() {
    MakeInstance();
    Init();
}

void GameManager::MakeInstance() {
    // When this is false, the sources and the subscription stay as they were, though OnCreate
    // still goes on to Init.
    if (!BecomeInstance(instance, *this)) return;
    // The order of the children matters: the first source plays music, the second sounds.
    const auto sources = object().GetAllInChildren<engine::AudioSource>();
    MusicAudio = sources.at(0);
    SoundAudio = sources.at(1);
    DEBUG = SharedState::DEBUG;
    sceneLoaded_ = engine::Scenes::loaded().Subscribe([](const std::string&) { ReadAheadScenes(); });
}

void GameManager::ReadAheadScenes() {
    for (const SceneName scene : {MainMenu, HallOfFame, PocketFish_AreaSetup, Loading}) {
        engine::Scenes::ReadAhead(GameData::sceneName +
                                  InArtSet(std::string(engine::NameOf(scene)), GameData::IsClassicAsset()));
    }
}

void GameManager::Init() {
    platform::Settings::SetString(sceneLoadedKey, engine::NameOf(StartScene));
    MusicAudio->volume = platform::Settings::GetFloat(musicVolumeKey, 1);
    SoundAudio->volume = platform::Settings::GetFloat(soundVolumeKey, 1);
}

void GameManager::OnFrame() {
    // While time is suspended the key does nothing, so it can neither quit nor raise OnBackKey.
    if (!engine::Input::backPressed() || engine::Time::suspended()) return;
    if (IsOneOf(CurrentScene(), {GamePlay, Gameplay_FinalBoss, GamePlay_RandomMode, PocketFish_Main, BonusRound})) {
        OnBackKey();
    } else {
        engine::Application::Quit();
    }
}

void GameManager::LoadScene(std::string scene) {
    MusicAudio->pitch = 1;
    SoundAudio->pitch = 1;
    engine::Time::SetScale(1);
    // Must come before InArtSet below, which picks the scene's file by this value.
    changeAsset = GameData::IsClassicAsset();

    if (IsOneOf(scene, {BonusRound})) {
        int& replays = GameData::bonusRoundReplayChance;
        replays = CurrentScene() == scene ? replays - 1 : bonusRoundReplays;
    }
    // Asked before the suffix is added, as IsHeavy knows only bare names.
    const bool isHeavy = IsHeavy(scene);
    scene = InArtSet(std::move(scene), changeAsset);
    if (isHeavy) {
        // Read while the loading screen comes and waits, rather than in the frames just before it is built.
        engine::Scenes::ReadAhead(GameData::sceneName + scene);
        platform::Settings::SetString(sceneLoadedKey, scene);
        scene = engine::NameOf(Loading);
    }
    engine::Scenes::Load(GameData::sceneName + scene);
}

void GameManager::PlayMusic(engine::Sound music) {
    // Asking for the current music again doesn't restart it. An empty sound skips this test, so it
    // always stops what is playing.
    if (music && MusicAudio->clip == music) return;
    MusicAudio->Stop();
    MusicAudio->clip = music;
    MusicAudio->Play();
}

void GameManager::OpenUrl(const std::string& url) { platform::Device::OpenUrl(url); }

}  // namespace Tanko
