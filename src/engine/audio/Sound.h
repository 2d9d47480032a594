#pragma once

#include <string>
#include <string_view>

namespace engine {

struct SoundData;

/// Names a baked sound or piece of music. Cheap to copy.
class Sound {
public:
    Sound() = default;
    /// Throws when there is no such sound.
    static Sound Load(std::string_view name);
    /// Measures a sound, and decodes a short one whole, on any thread, so that its first playing need not. It does
    /// nothing for a name that is no sound, or while nothing can be heard.
    static void ReadAhead(std::string_view name);
    /// Whether `ReadAhead` does anything: the mixer says so while it has a device.
    static void SetReadingAhead(bool reading);

    explicit operator bool() const { return data_ != nullptr; }
    const std::string& name() const;
    float seconds() const;
    /// The baked file.
    const std::string& path() const;
    bool operator==(const Sound&) const = default;

private:
    SoundData* data_ = nullptr;
};

}  // namespace engine
