/*
 * Keeps one `SoundData` for each loaded path, to which the `Sound` values point, and a second
 * table of sounds decoded in advance. `ReadAhead` fills that table, `seconds()` takes lengths from
 * it, and `TakeReadAhead` hands over the samples. The mutex guards the second table alone; the
 * first has no lock, so loading and asking for lengths belong on one thread.
 */
#include "engine/audio/Sound.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "engine/audio/Decoder.h"
#include "engine/content/Resources.h"

namespace engine {

struct SoundData {
    std::string name;
    std::string path;
    std::optional<float> seconds;
};

namespace {

std::atomic<bool> readingAhead = false;

struct ReadSound {
    float seconds = 0;
    std::optional<Samples> whole;  ///< Until it is taken.
};

/// Sounds read ahead, by their files.
struct {
    std::mutex mutex;
    std::map<std::string, ReadSound, std::less<>> sounds;
} ahead;

std::optional<float> SecondsReadAhead(const std::string& path) {
    const std::scoped_lock lock(ahead.mutex);
    const auto found = ahead.sounds.find(path);
    return found == ahead.sounds.end() ? std::nullopt : std::optional(found->second.seconds);
}

}  // namespace

std::optional<Samples> TakeReadAhead(const std::string& path) {
    const std::scoped_lock lock(ahead.mutex);
    const auto found = ahead.sounds.find(path);
    if (found == ahead.sounds.end()) return std::nullopt;
    // The entry stays with its length, so `ReadAhead` does not decode the file again, while the
    // memory of the samples passes to the caller.
    return std::exchange(found->second.whole, std::nullopt);
}

Sound Sound::Load(std::string_view name) {
    static std::map<std::string, SoundData> known;
    const std::string path = Resources::BakedPath(std::string(name) + ".ogg");
    if (!known.contains(path) && !std::filesystem::is_regular_file(path))
        throw ContentError("there is no sound \"" + std::string(name) + "\"");
    Sound sound;
    // A path already known keeps its entry. Map entries do not move, so the pointer holds while
    // more sounds are added.
    sound.data_ = &known.try_emplace(path, SoundData{std::string(name), path}).first->second;
    return sound;
}

void Sound::ReadAhead(std::string_view name) {
    if (!readingAhead) return;
    const std::string path = Resources::BakedPath(std::string(name) + ".ogg");
    {
        const std::scoped_lock lock(ahead.mutex);
        if (ahead.sounds.contains(path)) return;
    }
    std::error_code absent;
    if (!std::filesystem::is_regular_file(path, absent)) return;
    try {
        Decoder decoder(path);
        ReadSound sound{decoder.seconds()};
        // Of a sound of 5 seconds just the length is kept, as `Mixer::Play` streams it; one of 3
        // seconds is decoded whole.
        if (sound.seconds <= longestWholeSeconds)
            sound.whole = Samples{decoder.channels(), decoder.sampleRate(), decoder.Read(sound.seconds, false)};
        const std::scoped_lock lock(ahead.mutex);
        // The lock is not held while decoding, so another thread may have added the same path;
        // `emplace` then keeps the first.
        ahead.sounds.emplace(path, std::move(sound));
    } catch (const ContentError&) {
        // Playing it says what is wrong.
    }
}

void Sound::SetReadingAhead(bool reading) {
    readingAhead = reading;
    if (reading) return;
    const std::scoped_lock lock(ahead.mutex);
    ahead.sounds.clear();
}

const std::string& Sound::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

const std::string& Sound::path() const { return data_ ? data_->path : name(); }

float Sound::seconds() const {
    if (!data_) return 0;
    // The length is looked up when first asked for and then kept; the file is opened for it only
    // if it was not read ahead.
    if (!data_->seconds) data_->seconds = SecondsReadAhead(data_->path);
    if (!data_->seconds) data_->seconds = Decoder(data_->path).seconds();
    return *data_->seconds;
}

}  // namespace engine
