#include "engine/audio/Sound.h"

#include <filesystem>
#include <map>
#include <optional>

#include "engine/audio/Decoder.h"
#include "engine/content/Resources.h"

namespace engine {

struct SoundData {
    std::string name;
    std::string path;
    std::optional<float> seconds;
};

Sound Sound::Load(std::string_view name) {
    static std::map<std::string, SoundData> known;
    const std::string path = Resources::BakedPath(std::string(name) + ".ogg");
    if (!known.contains(path) && !std::filesystem::is_regular_file(path))
        throw ContentError("there is no sound \"" + std::string(name) + "\"");
    Sound sound;
    sound.data_ = &known.try_emplace(path, SoundData{std::string(name), path}).first->second;
    return sound;
}

const std::string& Sound::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

const std::string& Sound::path() const { return data_ ? data_->path : name(); }

float Sound::seconds() const {
    if (!data_) return 0;
    if (!data_->seconds) data_->seconds = Decoder(data_->path).seconds();
    return *data_->seconds;
}

}  // namespace engine
