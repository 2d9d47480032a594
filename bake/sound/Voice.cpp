/*
 * Synthesises one layer of a sound effect from its JSON description. The constructor checks and
 * stores the fields; AddTo then walks the pattern of steps and rounds, has Strike render each note
 * sample by sample, and sums the notes into the mix. A note passes from oscillator or noise
 * through the filter to the envelope and tremolo. Scatter and noise draw from the caller's
 * generator, so the order of the draws is part of the result.
 */
#include "bake/sound/Voice.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace bake {
namespace {

using Partials = std::vector<Voice::Partial>;

constexpr double tau = 2 * std::numbers::pi;
constexpr double concertPitch = 440;
constexpr double highestCycleShare = 0.3;  ///< Of the sample rate; partials above it would be shrill or alias.

double Semitones(double count) { return std::exp2(count / 12); }

/// Between -1 and 1, and the same with every standard library.
double Spread(std::minstd_rand& random) { return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1; }

// A stride of 2 keeps the odd harmonics: with a roll-off of 2 their gains are 1, 1/9, 1/25 and so
// on. Damping grows with the harmonic's number and is 0 for the fundamental.
Partials Harmonics(int stride, double rollOff, double damping) {
    constexpr int highest = 32;
    Partials partials;
    for (int n = 1; n <= highest; n += stride)
        partials.push_back({static_cast<double>(n), std::pow(n, -rollOff), damping * (n - 1)});
    return partials;
}

// Each row is ratio, gain and damping. Ratios must rise within a list, because Oscillate stops at
// the first partial that is too high.
Partials Timbre(const std::string& wave) {
    if (wave == "noise") return {};
    if (wave == "sine") return {{1, 1, 0}};
    if (wave == "triangle") return Harmonics(2, 2, 0);
    if (wave == "square") return Harmonics(2, 1, 0);
    if (wave == "saw") return Harmonics(1, 1, 0);
    if (wave == "pluck") return Harmonics(1, 1.2, 2.5);
    if (wave == "wood") return {{1, 1, 0}, {3.93, 0.4, 12}, {9.2, 0.15, 30}};
    if (wave == "bell") return {{1, 1, 0}, {2.003, 0.35, 2}, {3.01, 0.18, 5}, {4.2, 0.12, 9}, {5.43, 0.06, 14}};
    if (wave == "metal") return {{1, 1, 0}, {1.48, 0.6, 1}, {2.76, 0.5, 2}, {4.07, 0.3, 4}, {5.4, 0.25, 6}};
    Fail("unknown wave \"{}\"", wave);
}

/// A note such as "C#5" or "Bb3", as a ratio to concert pitch.
double ParseNote(const std::string& note) {
    // A letter's place in this string is its distance from C in semitones, the spaces standing for
    // the black keys: D is 2, F is 5 and A is 9.
    constexpr std::string_view scale = "C D EF G A B";
    const size_t letter = scale.find(note[0]);
    const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    if (letter == std::string::npos || note.size() != (altered ? 3 : 2) || !std::isdigit(note.back()))
        Fail("\"{}\" is no note", note);
    const int accidental = !altered ? 0 : note[1] == '#' ? 1 : -1;
    // For "C#5" this is 0 - 9 + 1 + 12 = 4 semitones above A4, a ratio of about 1.26. "A4" itself
    // gives 1.
    return Semitones(static_cast<int>(letter) - static_cast<int>(scale.find('A')) + accidental +
                     12 * (note.back() - '4'));
}

std::vector<std::vector<double>> ParseSteps(const std::string& notes) {
    std::vector<std::vector<double>> steps;
    std::istringstream words(notes);
    for (std::string word; words >> word;) {
        std::vector<double>& chord = steps.emplace_back();
        // A dot gives a chord without notes, which still takes up its step. "A4 . C5+E5" makes
        // three steps of one, no and two notes.
        std::istringstream members(word == "." ? "" : word);
        for (std::string note; std::getline(members, note, '+');) chord.push_back(ParseNote(note));
    }
    return steps;
}

std::vector<double> ParseSweep(const Json& value) {
    std::vector<double> keys = OneOrMany<double>(value);
    // Glide divides by these values and raises their ratios to powers.
    if (std::ranges::min(keys) <= 0) Fail("a frequency must be above 0");
    return keys;
}

// Interpolates by ratio, so that pitch moves evenly to the ear: halfway from 200 to 800 lies 400,
// not 500. A single key stays constant, as the next index is held at the last key.
double Glide(const std::vector<double>& keys, double progress) {
    const double place = progress * static_cast<double>(keys.size() - 1);
    const size_t index = static_cast<size_t>(place);
    return keys[index] *
           std::pow(keys[std::min(index + 1, keys.size() - 1)] / keys[index], place - static_cast<double>(index));
}

/// A state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    double Pass(double input, std::string_view kind, double cutoff, double resonance) {
        // The cap keeps the tangent well short of its pole at half the sample rate.
        const double g = std::tan(tau / 2 * std::min(cutoff / sampleRate, highestCycleShare));
        // Solves for the high-pass output of this very sample, with no delay in the feedback loop.
        // The two members are the integrators' memory from one sample to the next, so each note
        // needs a filter of its own.
        const double high = (input - (1 / resonance + g) * first_ - second_) / (1 + g / resonance + g * g);
        const double band = g * high + first_;
        const double low = g * band + second_;
        // The memory may change only now, after all three outputs have been computed from its old
        // values.
        first_ = g * high + band;
        second_ = g * band + low;
        return kind == "lowpass" ? low : kind == "bandpass" ? band : high;
    }

private:
    double first_ = 0, second_ = 0;
};

}  // namespace

Voice::Voice(const Json& fields) {
    ExpectMembers(fields, {"wave", "hz", "notes", "bend", "at", "seconds", "attack", "hold", "gain", "step", "repeat",
                           "rise", "scatter", "vibrato", "tremolo", "lowpass", "bandpass", "highpass", "resonance"});
    partials_ = Timbre(fields.value("wave", "sine"));
    hz_ = ParseSweep(fields.value("hz", Json(concertPitch)));
    steps_ = ParseSteps(fields.value("notes", "A4"));
    for (const char* kind : {"lowpass", "bandpass", "highpass"}) {
        if (!fields.contains(kind)) continue;
        if (!filter_.empty()) Fail("a voice has one filter at most");
        filter_ = kind;
        cutoff_ = ParseSweep(fields[kind]);
    }
    const auto wobble = [&](const char* name) {
        const auto [hz, depth] = fields.value(name, std::array<double, 2>{});
        return Wobble{hz, depth};
    };
    vibrato_ = wobble("vibrato");
    tremolo_ = wobble("tremolo");
    at_ = fields.value("at", 0.0);
    seconds_ = fields.at("seconds").get<double>();
    attack_ = fields.value("attack", 0.003);
    hold_ = fields.value("hold", 0.0);
    gain_ = fields.value("gain", 1.0);
    // Without a step of its own, a pattern plays its notes end to end. This reads `seconds_`,
    // which must be set before.
    step_ = fields.value("step", seconds_);
    rise_ = fields.value("rise", 0.0);
    scatter_ = fields.value("scatter", 0.0);
    bend_ = fields.value("bend", 0.0);
    resonance_ = fields.value("resonance", 1.0);
    repeat_ = fields.value("repeat", 1);
    if (std::min({attack_, step_, resonance_}) <= 0) Fail("attack, step and resonance must be above 0");
    // The strict comparison keeps the divisor of the decay in Envelope above 0, and so also rules
    // out a note of no length.
    if (std::min(at_, hold_) < 0 || attack_ + hold_ >= seconds_)
        Fail("at and hold cannot be negative, and attack and hold must end before the note");
}

void Voice::AddTo(Audio& mix, double speed, std::minstd_rand& random) const {
    constexpr double scatteredTiming = 0.2;  // Of a step.
    int position = 0;
    for (int round = 0; round < repeat_; ++round) {
        for (const std::vector<double>& chord : steps_) {
            // The first step is never shifted, so the sound begins on time. Later ones move by a
            // fifth of a step at most, too little to fall before `at_`.
            const double delay = scatter_ > 0 && position > 0 ? scatteredTiming * Spread(random) : 0;
            // With `at` 0.1, a step of 0.25 and speed 2, position 2 starts at (0.1 + 0.5) / 2 =
            // 0.3 seconds. Positions count on through rests and rounds.
            const size_t start = SampleCount((at_ + (position++ + delay) * step_) / speed);
            for (const double ratio : chord) {
                const std::vector<float> note =
                    Strike(ratio * Semitones(round * rise_ + scatter_ * Spread(random)), speed, random);
                mix.samples.resize(std::max(mix.samples.size(), start + note.size()));
                for (size_t i = 0; i < note.size(); ++i) mix.samples[start + i] += note[i];
            }
        }
    }
}

std::vector<float> Voice::Strike(double ratio, double speed, std::minstd_rand& random) const {
    std::vector<float> note(SampleCount(seconds_ / speed));
    Filter filter;
    double phase = 0;
    for (size_t i = 0; i < note.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(note.size());
        // Time is measured as at speed 1, so a faster note has the same number of swings, only
        // closer together.
        const auto swing = [&](const Wobble& wobble) { return std::sin(tau * wobble.hz * progress * seconds_); };
        const double hz =
            Glide(hz_, progress) * ratio * speed * Semitones(bend_ * progress + vibrato_.depth * swing(vibrato_));
        double value = partials_.empty() ? Spread(random) : Oscillate(phase, hz / sampleRate, progress);
        // Adding up the phase keeps the wave continuous while the frequency changes; multiplying
        // the current frequency by the time would make it jump.
        phase += hz / sampleRate;
        if (!filter_.empty()) value = filter.Pass(value, filter_, Glide(cutoff_, progress) * speed, resonance_);
        // The tremolo only lowers the volume: with a depth of 0.5 the factor moves between 0.5 and
        // 1.
        note[i] =
            static_cast<float>(value * gain_ * Envelope(progress) * (1 - tremolo_.depth * (1 - swing(tremolo_)) / 2));
    }
    return note;
}

double Voice::Oscillate(double phase, double step, double progress) const {
    double sum = 0;
    for (const Partial& partial : partials_) {
        // Partials fade out as they near the limit, so a rising glide loses them without a click.
        // At a step of 0.01, ratio 15 keeps half its gain and ratio 31 is dropped.
        const double room = 1 - partial.ratio * step / highestCycleShare;
        if (room <= 0) break;
        sum += room * partial.gain * std::exp(-partial.damping * progress) * std::sin(tau * phase * partial.ratio);
    }
    return sum;
}

double Voice::Envelope(double progress) const {
    constexpr double decayRate = 3;
    const double time = progress * seconds_;
    if (time < attack_) return time / attack_;
    // Stays 0 through the hold, then runs to 1 at the note's end. The linear factor below brings
    // the volume down to exactly 0 there, which the exponential alone would not.
    const double decayed = std::max(0.0, time - attack_ - hold_) / (seconds_ - attack_ - hold_);
    return std::exp(-decayRate * decayed) * (1 - decayed);
}

}  // namespace bake
