/*
 * Checks that a source keeps time without any device, then plays through OpenAL's wave driver,
 * which records to a file, and measures what was heard. The tones come from the sox command, so it
 * must be installed. Listen opens a Mixer, lets the test act, waits for enough samples and reads
 * the file back once the Mixer is gone. Pitch and loudness are judged from those samples alone.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "support/StudioTest.h"

namespace {

using namespace engine;

constexpr float toneHertz = 440;
constexpr int recordingRate = 44100;

/// A speaker in an empty scene, with a tone of 440 Hz that is short and one long enough to be streamed.
class Audio : public StudioTest {
protected:
    struct Heard {
        float hertz = 0;
        int peak = 0;
    };

    Audio() {
        WriteTone("Short", 1);
        WriteTone("Streamed", 6);
        Show(R"({"name": "Speaker", "AudioSource": "Short"})");
    }

    void WriteTone(const std::string& name, int seconds, int hertz = static_cast<int>(toneHertz)) const {
        const std::string command = "sox -n -r 44100 -c 1 '" + (studio.path() / name).string() + ".ogg' synth " +
                                    std::to_string(seconds) + " sine " + std::to_string(hertz) + " vol 0.2";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    static AudioSource& source() { return *Scenes::FindFirst<AudioSource>(); }
    std::filesystem::path recording() const { return studio.path() / "heard" / "out.wav"; }

    /// Opens the device, acts, and listens until a fifth of a second is on file.
    Heard Listen(const std::function<void(Mixer&)>& act) {
        {
            Mixer mixer;
            act(mixer);
            // Measured after acting, so the wait covers new sound: 44100 samples of 2 bytes,
            // divided by 5, is 17640 bytes more.
            const auto enough = std::filesystem::file_size(recording()) + recordingRate * sizeof(std::int16_t) / 5;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (std::filesystem::file_size(recording()) < enough) {
                if (std::chrono::steady_clock::now() > deadline) {
                    ADD_FAILURE() << "the device stopped recording";
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            // The source outlives this Mixer and is used by the next Listen, so it must not still
            // be playing then.
            source().Stop();
        }
        constexpr int headerBytes = 80, silence = 50;
        std::ifstream file(recording(), std::ios::binary);
        file.seekg(headerBytes);
        Heard heard;
        std::vector<int> rises;
        // A rise counts only when a sample above 50 follows one below -50. Samples between the two
        // leave this flag alone, so noise around zero adds no false waves.
        bool low = false;
        std::int16_t sample = 0;
        for (int i = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample); ++i) {
            heard.peak = std::max<int>(heard.peak, sample);
            if (low && sample > silence) rises.push_back(i);
            if (std::abs(sample) > silence) low = sample < 0;
        }
        // Whole waves between the first and last rise: 89 rises over 8820 samples give 44100 * 88
        // / 8820 = 440. With fewer than two rises there is no span to divide by, and hertz stays
        // 0.
        if (rises.size() > 1) heard.hertz = recordingRate * (rises.size() - 1.0F) / (rises.back() - rises.front());
        return heard;
    }
};

TEST_F(Audio, ASourceKeepsItsOwnTimeWithNoMixer) {
    source().pitch = 2;
    source().Play();
    // At pitch 2 the tone of one second lasts half a second. The five seconds of pause do not
    // count, so 0.4 seconds have played after the next run and 0.55 after the last.
    session().Run(0.3F);
    source().Pause();
    session().Run(5);
    EXPECT_TRUE(source().isPaused());
    source().Play();
    session().Run(0.1F);
    EXPECT_TRUE(source().isPlaying());
    session().Run(0.15F);
    EXPECT_FALSE(source().isPlaying());

    source().loop = true;
    source().Play();
    session().Run(5);
    EXPECT_TRUE(source().isPlaying());
}

// One test, because OpenAL reads its configuration once in a process.
TEST_F(Audio, TheDevicePlaysWhatIsAskedAndMayBeMissing) {
    const auto config = studio.Write(
        "alsoft.conf",
        "channels = mono\nsample-type = int16\nfrequency = 44100\n[wave]\nfile = " + recording().string() + "\n");
    // Both variables must be set before the first Mixer of the process opens OpenAL.
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    {
        const Mixer withoutDevice;  // The recording's folder does not exist yet.
        EXPECT_EQ(Mixer::current(), nullptr);
        source().Play();
        EXPECT_TRUE(source().isPlaying());
    }
    std::filesystem::create_directories(recording().parent_path());

    const Heard single = Listen([](Mixer&) { source().PlayOneShot(source().clip); });
    EXPECT_NEAR(single.hertz, toneHertz, 10);
    const Heard crowd = Listen([](Mixer&) {
        for (int i = 0; i < 50; ++i) source().PlayOneShot(source().clip);
    });
    // Fifty copies started together may be no louder than one, give or take a tenth.
    EXPECT_NEAR(crowd.peak, single.peak, single.peak / 10);

    // What was decoded ahead is played, not the file as it is by then.
    WriteTone("Ahead", 1);
    // The file is rewritten at 880 Hz after the read ahead, so hearing 440 proves that the earlier
    // decoding was used.
    const Heard ahead = Listen([this](Mixer&) {
        Sound::ReadAhead("Ahead");
        WriteTone("Ahead", 1, 2 * static_cast<int>(toneHertz));
        source().PlayOneShot(Sound::Load("Ahead"));
    });
    EXPECT_NEAR(ahead.hertz, toneHertz, 10);

    source().pitch = 1.5F;
    source().clip = Sound::Load("Streamed");
    EXPECT_NEAR(Listen([](Mixer&) { source().Play(); }).hertz, 1.5F * toneHertz, 15);
    const Heard unfocused = Listen([](Mixer& mixer) {
        // Focus is taken away before the source plays, so even its first samples must be quiet.
        mixer.Update(false);
        source().Play();
    });
    EXPECT_LT(unfocused.peak, single.peak / 100);
}

}  // namespace
