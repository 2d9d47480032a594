#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct stb_vorbis;

namespace engine {

/// Sounds up to this long are decoded whole; longer ones are played piece by piece.
constexpr float longestWholeSeconds = 4;

/// A whole sound, decoded.
struct Samples {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> interleaved;
};

/// What `Sound::ReadAhead` decoded of the baked file, once.
std::optional<Samples> TakeReadAhead(const std::string& path);

/// Reads an Ogg Vorbis file piece by piece. Opening it decodes nothing.
class Decoder {
public:
    /// Throws when the file is missing or broken.
    explicit Decoder(const std::string& path);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    float seconds() const;

    /// Interleaved samples; fewer than asked for, or none, at the end of a sound that does not loop.
    std::vector<std::int16_t> Read(float seconds, bool loop);

private:
    stb_vorbis* file_;
    int channels_ = 0;
    int sampleRate_ = 0;
};

}  // namespace engine
