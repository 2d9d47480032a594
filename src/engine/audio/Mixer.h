#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"

namespace engine {

/// The sound device and its pool of voices. Short sounds are decoded once, long ones as they play.
/// Sources are heard only while a mixer exists and has found a device.
class Mixer {
public:
    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Null when nothing can be heard.
    static Mixer* current();

    /// Returns the voice's id, or 0 when the sound is left out. The id of a voice that has ended is ignored.
    int Play(Sound sound, const Settings& settings);
    void Adjust(int id, const Settings& settings);
    void Stop(int id);

    /// Keeps the long sounds fed; call it every frame. Without focus every voice pauses.
    void Update(bool hasFocus);

private:
    struct Device;
    struct Voice;

    Voice* Find(int id);
    Voice* Claim(Sound sound);
    unsigned BufferOf(Sound sound);
    void Drive(Voice& voice) const;

    std::unique_ptr<Device> device_;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::map<std::string, unsigned> buffers_;
    int lastId_ = 0;
    bool hasFocus_ = true;
};

}  // namespace engine
