/*
 * Reads an Ogg Vorbis file through stb_vorbis, which keeps the position between calls of `Read`.
 */
#include "engine/audio/Decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>

#include "engine/content/Value.h"

namespace engine {

Decoder::Decoder(const std::string& path) : file_(stb_vorbis_open_filename(path.c_str(), nullptr, nullptr)) {
    if (!file_) throw ContentError(path + ": cannot read the sound");
    const stb_vorbis_info info = stb_vorbis_get_info(file_);
    channels_ = std::min(info.channels, 2);
    sampleRate_ = static_cast<int>(info.sample_rate);
}

Decoder::~Decoder() { stb_vorbis_close(file_); }

float Decoder::seconds() const { return stb_vorbis_stream_length_in_seconds(file_); }

std::vector<std::int16_t> Decoder::Read(float seconds, bool loop) {
    const int wanted = static_cast<int>(std::ceil(seconds * static_cast<float>(sampleRate_))) * channels_;
    std::vector<std::int16_t> samples(wanted);
    int filled = 0;
    for (bool justRewound = false; filled < wanted;) {
        const int read = stb_vorbis_get_samples_short_interleaved(file_, channels_, &samples[filled], wanted - filled);
        // The library takes the room in single values but returns samples per channel, so 100
        // stereo samples fill 200 places.
        filled += read * channels_;
        // Two empty reads in a row, with a rewind between them, mean that the file holds no
        // samples; without this check a looping read would never end.
        if (read == 0 && (!loop || justRewound)) break;
        justRewound = read == 0;
        if (justRewound) stb_vorbis_seek_start(file_);
    }
    samples.resize(filled);
    return samples;
}

}  // namespace engine
