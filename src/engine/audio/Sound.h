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
