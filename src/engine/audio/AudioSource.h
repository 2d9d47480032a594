#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip, and any number of one-shots beside it. Changes of volume and pitch are heard at once.
/// It keeps its own time, so it behaves the same with no sound device.
class AudioSource : public Component {
public:
    Sound clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    static void Describe(Schema<AudioSource>& schema);

    /// Starts the clip from its beginning, or goes on after a pause. With no clip it only stops.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    /// An empty sound plays nothing.
    void PlayOneShot(Sound sound, float volumeScale = 1);

    bool isPlaying() const;
    bool isPaused() const;
};

}  // namespace engine
