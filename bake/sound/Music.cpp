/*
 * Turns ABC scores into looping Ogg files by way of two command-line tools. A plain score goes
 * into its job as it stands, while an arrangement first rewrites the text of the score it names.
 * Both then share one path: abc2midi makes the MIDI file, whose length sets the loop, and
 * fluidsynth plays it.
 */
#include "bake/sound/Music.h"

#include <set>
#include <sstream>
#include <tuple>

#include "bake/core/Json.h"
#include "bake/core/Process.h"
#include "bake/sound/Audio.h"
#include "bake/sound/Midi.h"

namespace bake {
namespace {

/// Change this whenever the same score would bake differently, or caches will serve the old result.
constexpr std::string_view formatVersion = "music 1";

constexpr float musicLoudness = -21;
constexpr double loudnessWindow = 3;

Audio Perform(const std::string& score) {
    const ScratchFolder scratch;
    const Path abc = scratch.path() / "score.abc";
    const Path midi = scratch.path() / "score.mid";
    const Path wave = scratch.path() / "score.wav";
    WriteFile(abc, score);
    const std::string remarks = Run({"abc2midi", abc, "-o", midi});
    // The tool's own words serve as the error message, so a score with a bar of the wrong length
    // is refused instead of baked out of time.
    if (remarks.find("Warning") != std::string::npos || remarks.find("Error") != std::string::npos) Fail("{}", remarks);
    const double seconds = MidiSeconds(ReadFile(midi));
    if (SampleCount(seconds) == 0) Fail("the score lasts no time");

    Run({"fluidsynth", "-niq", "-r", std::to_string(sampleRate), "-O", "float", "-o", "synth.dynamic-sample-loading=1",
         "-o", "synth.reverb.room-size=0.6", "-F", wave, SOUND_FONT, midi});
    Audio audio = Audio::Load(wave, 2);
    // The rendering rings on past the last bar, and the fold lays that tail over the start.
    // Levelling comes afterwards so that it measures the finished loop.
    audio.FoldIntoLoop(seconds);
    audio.Level(musicLoudness, loudnessWindow);
    return audio;
}

Job MusicJob(const std::string& file, std::string_view ending, const std::string& score) {
    const std::string output = file.substr(0, file.size() - ending.size()) + ".ogg";
    // The text carries the score as it will be played, so a change to an arrangement or to the
    // score beneath it changes the job. The lambda captures by value because it outlives this
    // call.
    return {file, fmt::format("{}\n{}\n{}", formatVersion, output, score),
            [=](const Path& folder) { Perform(score).SaveOgg(folder / output); }};
}

/// The volume line that balances the instrument a line chooses: `control 7` for a voice, `chordvol` for its chords.
bool SetsVolumeOf(const std::string& chooser, const std::string& command, const std::string& number) {
    return (chooser == "program" && command == "control" && number == "7") ||
           (chooser == "chordprog" && command == "chordvol");
}

// With programs {"12": 13} and volumes {"12": 40}, the line `%%MIDI program 12` becomes `%%MIDI
// program 13`, and a `%%MIDI control 7 127` after it becomes `%%MIDI control 7 40`.
std::string Rearrange(const std::string& score, const Json& arrangement) {
    const Json programs = Section(arrangement, "programs");
    const Json volumes = Section(arrangement, "volumes");
    std::set<std::string> replaced, balanced;
    std::string chooser, chosen;  // The last line that chose an instrument, and the score's program on it.
    std::string result;
    std::istringstream lines(score);
    for (std::string line; std::getline(lines, line);) {
        std::string directive, command, program, value;
        std::istringstream(line) >> directive >> command >> program >> value;
        const bool choosesInstrument = directive == "%%MIDI" && (command == "program" || command.ends_with("prog"));
        // The program is noted before the line is rewritten, since the volumes are keyed by the
        // score's numbers and not by their replacements.
        if (choosesInstrument) std::tie(chooser, chosen) = std::pair(command, program);
        // A volume line in a new voice must not be credited to the instrument of the voice before
        // it.
        if (line.starts_with("V:")) chooser.clear();
        if (choosesInstrument && programs.contains(program)) {
            line.replace(line.find(program), program.size(), std::to_string(programs[program].get<int>()));
            replaced.insert(program);
        }
        if (directive == "%%MIDI" && SetsVolumeOf(chooser, command, program) && volumes.contains(chosen)) {
            const std::string& old = command == "control" ? value : program;
            // Searching from the end matters for a line such as `%%MIDI control 7 7`, where the
            // first 7 is the controller and the last one the volume.
            line.replace(line.rfind(old), old.size(), std::to_string(volumes[chosen].get<int>()));
            balanced.insert(chosen);
        }
        if (line.starts_with("Q:") && arrangement.contains("tempo"))
            line = "Q:" + arrangement["tempo"].get<std::string>();
        result += line + '\n';
    }
    // An entry that matched nothing is an error, or a mistyped program number would go unnoticed.
    for (const auto& entry : programs.items()) {
        if (!replaced.contains(entry.key())) Fail("programs: the score does not use {}", entry.key());
    }
    for (const auto& entry : volumes.items()) {
        if (!balanced.contains(entry.key())) Fail("volumes: the score sets no volume after program {}", entry.key());
    }
    return result;
}

}  // namespace

Job ScoreJob(const Path& content, const std::string& file) { return MusicJob(file, ".abc", ReadFile(content / file)); }

Job ArrangementJob(const Path& content, const std::string& file) {
    const Json arrangement = ParseJson(ReadFile(content / file));
    ExpectMembers(arrangement, {"score", "tempo", "programs", "volumes"});
    const std::string score = ReadFile(content / (arrangement.at("score").get<std::string>() + ".abc"));
    return MusicJob(file, ".arrangement.json", Rearrange(score, arrangement));
}

}  // namespace bake
