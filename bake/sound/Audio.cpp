/*
 * Moves sound between files and float samples with sox, and adjusts it in memory. Both directions
 * pass through a headerless raw file in a scratch folder, and Level builds on Loudness and Peak.
 */
#include "bake/sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bake/core/Error.h"
#include "bake/core/Process.h"

namespace bake {
namespace {

constexpr float highestPeak = 0.75F;

}  // namespace

Audio Audio::Load(const Path& file, int channels) {
    const ScratchFolder scratch;
    const Path raw = scratch.path() / "samples.f32";
    Run({"sox", file, "-r", std::to_string(sampleRate), "-c", std::to_string(channels), raw});
    const std::string bytes = ReadFile(raw);
    Audio audio = {channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(audio.samples.data(), bytes.data(), audio.samples.size() * sizeof(float));
    return audio;
}

void Audio::SaveOgg(const Path& file) const {
    const ScratchFolder scratch;
    const Path raw = scratch.path() / "samples.f32";
    WriteFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    std::filesystem::create_directories(file.parent_path());
    // The raw file has no header, so its rate and channels are given before its name. With -R, sox
    // repeats its random choices, so equal samples encode alike.
    Run({"sox", "-R", "-r", std::to_string(sampleRate), "-c", std::to_string(channels), raw, "-C", "4", file});
}

float Audio::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Audio::Loudness(double windowSeconds) const {
    const size_t window = SampleCount(windowSeconds) * channels;
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Slides the window by dropping the sample that leaves it. A sound shorter than the window
        // is still divided by the full window, so it measures quieter.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / static_cast<double>(window)));
}

void Audio::Level(float decibels, double windowSeconds) {
    const float loudness = Loudness(windowSeconds);
    // Silence measures as minus infinity; stopping here also avoids dividing by a peak of 0.
    if (!std::isfinite(loudness)) Fail("the sound is silent");
    // From -20 to -16 decibels needs a gain of 1.58, but a peak of 0.6 allows only 0.75 / 0.6 =
    // 1.25.
    const float gain = std::min(std::pow(10.0F, (decibels - loudness) / 20), highestPeak / Peak());
    for (float& sample : samples) sample *= gain;
}

void Audio::FoldIntoLoop(double seconds) {
    const size_t length = SampleCount(seconds) * channels;
    // The remainder wraps long tails more than once: with a length of 100, sample 230 lands on 30.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

}  // namespace bake
