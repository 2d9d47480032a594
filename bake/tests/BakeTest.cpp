/*
 * Runs the whole bakery on small sources and checks what comes out. Each test writes its sources
 * into a scratch folder, bakes them, and reads the resulting sheets, pages or sounds back. The
 * fixture gives every test its own content, output and cache folders, so that only bakes within
 * the same test can affect one another.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "bake/core/Bakery.h"
#include "bake/core/Json.h"
#include "bake/sound/Audio.h"
#include "engine/render/PageFile.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;
using testing::StartsWith;

/// A red bar from (10, -5) to (50, 5) that turns about its left end.
std::string Arm(std::string_view metadata) {
    return fmt::format(R"(<svg viewBox="-50 -20 100 40" data-scale="1"><metadata>{}</metadata>
        <rect id="arm" data-pivot="10 0" x="10" y="-5" width="40" height="10" fill="#ff0000"/></svg>)",
                       metadata);
}

// A bar holds four crotchets at 120 a minute and so lasts 2 seconds, on which the expected lengths
// below depend.
std::string Score(std::string_view bars) {
    return fmt::format("X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\n%%MIDI program 11\n{}\n", bars);
}

class BakeTest : public testing::Test {
protected:
    void Write(const std::string& file, std::string_view text) const { WriteFile(options.content / file, text); }
    bool IsBaked(const std::string& file) const { return std::filesystem::exists(options.baked / file); }

    // Expects a bake without errors and returns how many jobs were redone. Tests that want errors
    // call BakeAll themselves.
    int Bake() const {
        const BakeReport report = BakeAll(options);
        EXPECT_THAT(report.errors, IsEmpty());
        return report.updated;
    }

    Json Frames(const std::string& sheet, const std::string& sequence) const {
        return ParseJson(ReadFile(options.baked / (sheet + ".sheet.json"))).at("sequences").at(sequence).at("frames");
    }

    /// The pixel of a still that lies `x` from its left edge, halfway down, premultiplied.
    std::vector<int> Colour(const std::string& sheet, const std::string& sprite, int x) const {
        const std::vector<int> rect = Frames(sheet, sprite)[0]["rect"];
        const engine::PageFile::Level page = engine::PageFile::Read((options.baked / (sheet + ".0.page")).string(), 1);
        // Four bytes to a pixel, in rows as wide as the page. The sprite's rectangle gives its
        // place on the page, and `at` throws if the pixel lies outside.
        const uint8_t* pixel = &page.bytes.at(4 * ((rect[1] + rect[3] / 2) * page.width + rect[0] + x));
        return {pixel, pixel + 4};
    }

    // Must come before the options, whose initialisers use its path.
    ScratchFolder scratch;
    BakeOptions options = {scratch.path() / "content", scratch.path() / "baked", scratch.path() / "cache"};
};

TEST_F(BakeTest, PosesPartsAboutTheirPivotsOverTheRigAndBeyondTheBox) {
    // The rig moves a leg that the drawing lacks, which must not be an error here.
    Write(
        "Rig.json",
        R"({"clips": {"wave": {"frames": 2, "seconds": 1, "parts": {"arm": {"rotate": [0, 90]}, "leg": {"x": 5}}}}})");
    Write("Arm.svg",
          Arm(R"({"extends": "Rig", "clips": {"reach": {"like": "wave", "parts": {"arm": {"y": [0, 30]}}}}})"));
    Bake();
    const auto area = [&](const char* clip, int frame) {
        return Frames("Arm", clip)[frame]["area"].get<std::vector<float>>();
    };
    const auto covers = [](std::vector<float> expected) { return Pointwise(FloatNear(2), expected); };
    EXPECT_THAT(area("wave", 0), covers({10, -5, 40, 10}));
    // A quarter turn about (10, 0) takes the bar from x 10 to 50 and y -5 to 5 over to x 5 to 15
    // and y 0 to 40. That passes the view box, which ends at y 20, and must not be clipped.
    EXPECT_THAT(area("wave", 1), covers({5, 0, 10, 40}));
    // The clip inherits the rotation from "wave" and adds its own shift of 30 downwards.
    EXPECT_THAT(area("reach", 1), covers({5, 30, 10, 40}));
}

TEST_F(BakeTest, ColoursVariantsTwinsSpritesAndMargins) {
    // A third of a turn in hue takes red to green and blue to red.
    Write("Palettes/Turned.json", R"({"from": "Old", "to": "New", "hue": 0.33333})");
    // The colour is written in capitals here and in small letters in the drawing, so the match
    // must ignore case.
    Write("Old/Arm.svg", Arm(R"({"variants": {"cold": {"colors": {"#FF0000": "#0000ff"}}}})"));
    Write("Old/Kit.svg", Arm(""));
    // This file exists in the new folder already, so it must win over a recoloured twin of the old
    // one. Circles of radius 9 fill their 8 by 8 sprites to the corners.
    Write("New/Kit.svg",
          R"x(<svg><g id="a" data-sprite="8 8" transform="translate(90 0)"><circle r="9" fill="#ff0"/></g>
                                  <g id="b" data-sprite="8 8"><circle r="9" fill="#0ff"/></g></svg>)x");
    Bake();
    EXPECT_THAT(Colour("Old/Arm", "", 5), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(Colour("Old/Arm", "", 0), ElementsAre(0, 0, 0, 0)) << "colours are premultiplied";
    EXPECT_THAT(Colour("Old/Arm@cold", "", 5), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(Colour("New/Arm", "", 5), ElementsAre(0, 255, 0, 255));
    EXPECT_THAT(Colour("New/Arm@cold", "", 5), ElementsAre(255, 0, 0, 255));
    // Yellow shows that the file's own drawing was baked, without a turn of its hue.
    EXPECT_THAT(Colour("New/Kit", "a", 4), ElementsAre(255, 255, 0, 255));
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
    Write("Rig.json", "{}");
    Write("A.svg", Arm(R"({"extends": "Rig"})"));
    Write("B.svg", Arm(""));
    EXPECT_EQ(Bake(), 2);
    EXPECT_EQ(Bake(), 0);

    Write("Rig.json", R"({"clips": {"rest": {}}})");
    // Only the drawing that extends the rig is redone. A clip without any fields still has one
    // frame.
    EXPECT_EQ(Bake(), 1);
    EXPECT_EQ(Frames("A", "rest").size(), 1U);

    std::filesystem::remove(options.content / "B.svg");
    std::filesystem::remove(options.baked / "A.0.page");
    // A folder cannot be made beneath a regular file, so this cache can neither be read nor
    // written. The missing page must be baked anew all the same, and without an error.
    options.cache = options.content / "Rig.json" / "unwritable";
    EXPECT_EQ(Bake(), 1);
    EXPECT_TRUE(IsBaked("A.0.page"));
    EXPECT_FALSE(IsBaked("B.0.page") || IsBaked("B.sheet.json"));
}

TEST_F(BakeTest, NamesTheFileAndPlaceOfAMistakeAndBakesTheRest) {
    // Each case is a file, its text and a part of the expected complaint. Among the scores, one
    // has a bar of three beats, one a second voice that is a bar shorter than the first, and one
    // no notes.
    const std::array<std::string, 3> cases[] = {
        {"X.svg", "<svg>\n<g></svg>", "line 2"},
        {"X.svg", R"x(<svg viewBox="0 0 9 9"><rect fill="url(#gold)"/></svg>)x", "\"gold\""},
        {"X.svg", Arm(R"({"clips": {"wave": {"parts": {"leg": {}}}}})"), "clips.wave: there is no part \"leg\""},
        {"X.svg", Arm(R"({"clips": {"wave": {"parts": {"arm": {"spin": 1}}}}})"),
         "clips.wave: parts.arm: unknown field \"spin\""},
        {"X.svg", Arm(R"({"clips": {"a": {"like": "b"}, "b": {"like": "a"}}})"), "circle"},
        {"X.sounds.json", R"({"Ping": [{"notes": "H4", "seconds": 1}]})", "Ping: voice 0: \"H4\""},
        {"X.sounds.json", R"({"Ping": [{"gain": 0, "seconds": 1}]})", "silent"},
        {"X.abc", Score("CDEF | CDEF | CDE | CDEF | CDEF |]"), "Bar"},
        {"X.abc", Score("CDEF | CDEF |]\nV:2\nC4 |]"), "Track 2"},
        {"X.abc", Score("|]"), "no time"},
    };
    Write("Good.svg", Arm(""));
    for (const auto& [file, text, complaint] : cases) {
        Write(file, text);
        // Exactly one error may appear, and it must begin with the file's name.
        EXPECT_THAT(BakeAll(options).errors, ElementsAre(AllOf(StartsWith(file), HasSubstr(complaint))));
        EXPECT_TRUE(IsBaked("Good.0.page"));
        // Otherwise this mistake would be reported again in the next case.
        std::filesystem::remove(options.content / file);
    }
}

TEST_F(BakeTest, LevelsAndTunesEffects) {
    Write("Fx/All.sounds.json", R"({"Faint": [{"notes": "A5", "seconds": 1, "hold": 0.9, "gain": 0.01}],
                                   "Low": {"like": "Faint", "speed": 0.5, "level": -6}, "Loud": {"like": "Faint", "level": 40}})");
    Bake();
    const auto load = [&](const char* name) { return Audio::Load(options.baked / "Fx" / name, 1); };
    const Audio low = load("Low.ogg");
    // The voice's gain of 0.01 must not matter, since effects are brought to a common loudness. A
    // level of -6 then lowers "Low" from -16 to -22, and one of 40 must still leave the peak below
    // 0.9.
    EXPECT_NEAR(load("Faint.ogg").Loudness(0.1), -16, 0.5);
    EXPECT_NEAR(low.Loudness(0.1), -22, 0.5);
    EXPECT_LT(load("Loud.ogg").Peak(), 0.9);

    int cycles = 0;
    // Counts upward zero crossings over one second. Half speed turns the 880 Hz of A5 into 440 and
    // stretches the hold to about 1.8 seconds, so the stretch counted lies within the steady part.
    for (size_t i = SampleCount(0.5); i < SampleCount(1.5); ++i)
        cycles += low.samples[i - 1] < 0 && low.samples[i] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
}

TEST_F(BakeTest, MusicLastsItsBarsAndRingsOnIntoItsStart) {
    Write("Tune.abc", Score("z4 | z3 c |]"));
    Write("Slow.arrangement.json", R"({"score": "Tune", "tempo": "1/4=60", "programs": {"11": 12}})");
    Bake();
    Audio tune = Audio::Load(options.baked / "Tune.ogg", 2);
    // Two bars of 2 seconds each; at half the tempo the same bars take 8.
    EXPECT_NEAR(tune.Seconds(), 4, 1e-4);
    EXPECT_NEAR(Audio::Load(options.baked / "Slow.ogg", 2).Seconds(), 8, 1e-4);
    // Keeps just the opening, deep inside the first bar's rest, where only sound carried over from
    // the end can be heard.
    tune.samples.resize(SampleCount(0.1));
    EXPECT_GT(tune.Peak(), 0.01) << "the score opens with a rest, so this is the last note's tail";
}

TEST_F(BakeTest, AnArrangementSetsTheVolumeOfTheInstrumentsItNames) {
    Write("Tune.abc", Score("%%MIDI control 7 127\nC4 | C4 |\n%%MIDI program 12\n%%MIDI control 7 127\nC4 | C4 |]"));
    // The volume is keyed by 12, the score's own program, although the arrangement replaces it
    // with 13.
    Write("Soft.arrangement.json",
          R"({"score": "Tune", "tempo": "1/4=120", "programs": {"12": 13}, "volumes": {"12": 40}})");
    Bake();
    const auto fall = [&](const char* file) {  // From the first half to the second, in decibels.
        const Audio audio = Audio::Load(options.baked / file, 2);
        // Both instruments play two bars, so the change falls at the middle.
        const size_t half = audio.samples.size() / 2;
        double first = 0, second = 0;
        for (size_t i = 0; i < audio.samples.size(); ++i)
            (i < half ? first : second) += audio.samples[i] * audio.samples[i];
        // A gain applied to the whole piece cancels out in this ratio, so levelling does not hide
        // the difference.
        return 10 * std::log10(first / second);
    };
    // Twelve decibels more is a power ratio of about 16.
    EXPECT_GT(fall("Soft.ogg"), fall("Tune.ogg") + 12);

    // The score never chooses program 5, so the entry has nothing to act on. The single error also
    // shows that the score itself still bakes.
    Write("Soft.arrangement.json", R"({"score": "Tune", "tempo": "1/4=120", "programs": {}, "volumes": {"5": 40}})");
    EXPECT_THAT(BakeAll(options).errors, ElementsAre(HasSubstr("volumes: the score sets no volume after program 5")));
}

}  // namespace
}  // namespace bake
