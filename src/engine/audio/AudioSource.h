#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Event.h"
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

    /// Both are about the clip, not the one-shots.
    bool isPlaying() const;
    bool isPaused() const;

    /// Raised for every clip and one-shot that starts, heard or not.
    static Event<const AudioSource&, Sound>& started();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Playing {
        Sound sound;
        int voice = 0;
        float volumeScale = 1;
        float elapsed = 0;
    };

    Playing Begin(Sound sound, float volumeScale, bool loops);
    /// False once it has ended.
    bool Advance(Playing& playing, bool loops) const;
    void SetPaused(bool paused);
    void StopClip();

    std::optional<Playing> clipPlaying_;
    std::vector<Playing> oneShots_;
    bool paused_ = false;
};

}  // namespace engine
