// Listens to the game's own baked music, as a player would hear it looping.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/core/Json.h"
#include "bake/sound/Audio.h"

namespace bake {
namespace {

const Path content = CONTENT_DIR;
const Path baked = BAKED_DIR;

constexpr double shortestLoop = 30;
constexpr double window = 0.05;  ///< Of the loudness that is followed through a piece.

/// The pieces of music, by their files in the content without ending.
std::vector<std::string> Pieces() {
    std::vector<std::string> pieces;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        const std::string file = entry.path().lexically_relative(content).string();
        for (const std::string_view ending : {".abc", ".arrangement.json"}) {
            if (file.ends_with(ending)) pieces.push_back(file.substr(0, file.size() - ending.size()));
        }
    }
    std::ranges::sort(pieces);
    return pieces;
}

/// A baked piece as a loop, which goes round from its end to its start.
class Loop {
public:
    explicit Loop(const std::string& piece) {
        const Audio audio = Audio::Load(baked / (piece + ".ogg"), 2);
        seconds_ = audio.Seconds();
        summed_.push_back(0);
        for (size_t i = 0; i + 1 < audio.samples.size(); i += 2) {
            const double left = audio.samples[i], right = audio.samples[i + 1];
            summed_.push_back(summed_.back() + (left * left + right * right) / 2);
        }
    }

    double Seconds() const { return seconds_; }

    /// The mean power between two times, in decibels.
    double Loudness(double from, double to) const {
        const long first = std::lround(from * sampleRate), last = std::lround(to * sampleRate);
        return 10 * std::log10(std::max(Sum(first, last) / static_cast<double>(last - first), 1e-12));
    }

    /// The loudness of each stretch of `window` that starts `step` apart between two times.
    std::vector<double> Loudness(double from, double to, double step) const {
        std::vector<double> loudness;
        for (double start = from; start + window <= to; start += step)
            loudness.push_back(Loudness(start, start + window));
        return loudness;
    }

private:
    /// The power of the frames from `first` up to `last`, which may lie a round before or after.
    double Sum(long first, long last) const {
        const auto frames = static_cast<long>(summed_.size() - 1);
        if (first < 0) return Sum(first + frames, std::min(last + frames, frames)) + Sum(0, std::max(last, 0L));
        if (last > frames) return Sum(first, frames) + Sum(0, last - frames);
        return summed_[static_cast<size_t>(last)] - summed_[static_cast<size_t>(first)];
    }

    double seconds_;
    std::vector<double> summed_;  ///< Of the power of the frames before each.
};

TEST(MusicLoop, EveryPieceLastsHalfAMinuteAndKeepsPlayingOverItsSeam) {
    const std::vector<std::string> pieces = Pieces();
    ASSERT_GT(pieces.size(), 20U);
    for (const std::string& piece : pieces) {
        SCOPED_TRACE(piece);
        const Loop loop(piece);
        EXPECT_GE(loop.Seconds(), shortestLoop);

        // A rest that all voices share at the seam is heard as the music stopping, unlike any quiet moment within.
        std::vector<double> throughout = loop.Loudness(0, loop.Seconds(), 0.01);
        std::ranges::nth_element(throughout, throughout.begin() + static_cast<long>(throughout.size() / 20));
        const double quiet = throughout[throughout.size() / 20];  // A twentieth of the piece is quieter.
        const double seam = std::ranges::min(loop.Loudness(-0.4, 0.4, 0.01));
        EXPECT_GT(seam, quiet - 6) << "the seam falls silent";
    }
}

TEST(MusicLoop, AnArrangementKeepsTheBalanceOfItsScore) {
    // Each eighth of a piece is the same bars in the score and in its arrangement, whatever the tempo.
    const auto shape = [](const Loop& loop) {
        constexpr int parts = 8;
        std::vector<double> loudness;
        const double part = loop.Seconds() / parts;
        for (int i = 0; i < parts; ++i) loudness.push_back(loop.Loudness(i * part, (i + 1) * part));
        const double mean = std::accumulate(loudness.begin(), loudness.end(), 0.0) / parts;
        for (double& each : loudness) each -= mean;
        return loudness;
    };
    int arrangements = 0;
    for (const std::string& piece : Pieces()) {
        if (!std::filesystem::exists(content / (piece + ".arrangement.json"))) continue;
        SCOPED_TRACE(piece);
        ++arrangements;
        const std::string score =
            ParseJson(ReadFile(content / (piece + ".arrangement.json"))).at("score").get<std::string>();
        const std::vector<double> arranged = shape(Loop(piece)), scored = shape(Loop(score));
        for (size_t i = 0; i < arranged.size(); ++i)
            EXPECT_NEAR(arranged[i], scored[i], 2) << "a section of the arrangement stands out, at eighth " << i;
    }
    EXPECT_GT(arrangements, 0);
}

}  // namespace
}  // namespace bake
