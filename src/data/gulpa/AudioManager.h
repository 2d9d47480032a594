#pragma once

#include "engine/audio/AudioSource.h"

namespace Gulpa {

/// Plays Gulpa's music and effects on the two sound sources of its object, at the player's volumes.
class AudioManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> musicAudio;
    engine::Ref<engine::AudioSource> soundAudio;

    /// Music that is set already plays on, also from a pause; no music is silence.
    void PlayBackgroundMusic(engine::Sound BGMusic);
    /// Goes on after a pause.
    void PlayBackgroundMusic();
    void PauseBackgroundMusic();
    void PlaySound(engine::Sound audioClip);

    // These two store the volume.
    void ChangedMusicVol(float volume);
    void ChangedSoundVol(float volume);
    /// Fades the music over seconds of game time, and stores nothing.
    void ChangedMusicVol(float volume, float duration);
    void ChangePitch(float value);

protected:
    void OnCreate() override;

private:
    engine::Routine FadeMusic(float volume, float duration);
};

}  // namespace Gulpa
