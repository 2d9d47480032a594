#pragma once

#include <cmath>

#include "bake/core/Files.h"

namespace bake {

constexpr int sampleRate = 44100;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * sampleRate)); }

/// Interleaved samples, where 1 is full scale.
struct Audio {
    int channels = 1;
    std::vector<float> samples;

    /// Reads any file that sox can.
    static Audio Load(const Path& file, int channels);
    void SaveOgg(const Path& file) const;

    double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
    float Peak() const;

    /// The root mean square of the loudest stretch of that length, in decibels.
    float Loudness(double windowSeconds) const;

    /// Brings `Loudness` to `decibels`, or as near as leaves the encoder headroom.
    void Level(float decibels, double windowSeconds);

    /// Cuts to `seconds`, and adds what rang on beyond that to the start, where a loop will play it.
    void FoldIntoLoop(double seconds);
};

}  // namespace bake
