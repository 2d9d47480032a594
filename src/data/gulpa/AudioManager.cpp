/*
 * Drives two sound sources, one for music and one for effects, and keeps their volumes in the
 * stored settings. `OnCreate` binds both sources, so it has to run before the other methods, which
 * use them unchecked. A fade runs as a routine over many frames.
 */
#include "data/gulpa/AudioManager.h"

#include "data/gulpa/Enums.h"
#include "platform/Settings.h"

namespace Gulpa {

void AudioManager::OnCreate() {
    const auto sources = object().GetAllInChildren<engine::AudioSource>();
    // The order of the sources on the object decides their roles: first music, then effects. `at`
    // throws if there are fewer than two.
    musicAudio = sources.at(0);
    soundAudio = sources.at(1);
    musicAudio->volume = platform::Settings::GetFloat(engine::NameOf(PlayerPrefsVal::MusicVol), 1);
    soundAudio->volume = platform::Settings::GetFloat(engine::NameOf(PlayerPrefsVal::SoundVol), 1);
}

void AudioManager::PlayBackgroundMusic(engine::Sound BGMusic) {
    // The same clip is left alone while it plays, so asking again does not restart it. An empty
    // sound skips this branch and so stops what was playing.
    if (BGMusic && musicAudio->clip == BGMusic) {
        if (musicAudio->isPaused()) musicAudio->Play();
        return;
    }
    musicAudio->Stop();
    musicAudio->clip = BGMusic;
    musicAudio->Play();
}

void AudioManager::PlayBackgroundMusic() { musicAudio->Play(); }

void AudioManager::PauseBackgroundMusic() { musicAudio->Pause(); }

void AudioManager::PlaySound(engine::Sound audioClip) { soundAudio->PlayOneShot(audioClip); }

void AudioManager::ChangedMusicVol(float volume) {
    musicAudio->volume = volume;
    platform::Settings::SetFloat(engine::NameOf(PlayerPrefsVal::MusicVol), volume);
}

void AudioManager::ChangedSoundVol(float volume) {
    soundAudio->volume = volume;
    platform::Settings::SetFloat(engine::NameOf(PlayerPrefsVal::SoundVol), volume);
}

void AudioManager::ChangedMusicVol(float volume, float duration) {
    // Ends a fade still under way, or the two would pull the volume towards different targets.
    StopAllRoutines();
    Start(FadeMusic(volume, duration));
}

engine::Routine AudioManager::FadeMusic(float volume, float duration) {
    for (float left = duration; left > 0; left -= engine::Time::delta()) {
        // Each frame closes the share `delta / left` of the remaining gap, which makes the fade
        // even. From 0 to 1 in one second at 0.25 s a frame, the shares 1/4, 1/3, 1/2 and 1 give
        // 0.25, 0.5, 0.75 and 1. The cap keeps a long frame from overshooting.
        musicAudio->volume += (volume - musicAudio->volume) * std::min(engine::Time::delta() / left, 1.0F);
        co_await engine::NextFrame();
    }
    // Lands exactly on the target, and at once for a duration of 0 or less.
    musicAudio->volume = volume;
}

void AudioManager::ChangePitch(float value) {
    musicAudio->pitch = value;
    soundAudio->pitch = value;
}

}  // namespace Gulpa
