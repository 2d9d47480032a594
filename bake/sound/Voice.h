#pragma once

#include <random>

#include "bake/core/Json.h"
#include "bake/sound/Audio.h"

namespace bake {

/// One layer of a sound effect: an oscillator with its envelope and filter, struck once or in a pattern.
class Voice {
public:
    explicit Voice(const Json& fields);

    /// Adds the voice to `mix`. A `speed` of 2 is an octave higher and half as long.
    void AddTo(Audio& mix, double speed, std::minstd_rand& random) const;

    /// A sine that is part of a timbre.
    struct Partial {
        double ratio;  ///< To the note's frequency.
        double gain;
        double damping;  ///< How much faster than the note it dies away.
    };

private:
    /// Frequencies spread evenly over a note, and glided between.
    using Sweep = std::vector<double>;

    /// A slow sine on pitch or volume.
    struct Wobble {
        double hz = 0, depth = 0;
    };

    std::vector<float> Strike(double ratio, double speed, std::minstd_rand& random) const;
    double Oscillate(double phase, double step, double progress) const;
    double Envelope(double progress) const;

    std::vector<Partial> partials_;  ///< None for noise.
    Sweep hz_;
    std::vector<std::vector<double>> steps_;  ///< The ratios to `hz_` that sound at each step.
    std::string filter_;
    Sweep cutoff_;
    Wobble vibrato_, tremolo_;
    double at_, seconds_, attack_, hold_, gain_, step_, rise_, scatter_, bend_, resonance_;
    int repeat_;
};

}  // namespace bake
