/*
 * Turns a file of sound recipes into one job for each entry. Short forms are resolved while
 * planning, so a job's inputs hold the complete recipe. When the job runs, Synthesise adds up the
 * voices, applies the echo, sets the loudness and saves an Ogg file.
 */
#include "bake/sound/Effects.h"

#include <cmath>

#include "bake/sound/Voice.h"

namespace bake {
namespace {

/// Change this whenever the same recipe would bake differently, or caches will serve the old result.
constexpr std::string_view formatVersion = "effect 1";

// In decibels; a recipe's "level" is added, so a level of 3 aims at -13.
constexpr float usualLoudness = -16;
constexpr double loudnessWindow = 0.1;

/// Spells out the short forms: a bare list of voices, and "like".
Json Resolve(const Json& recipe, const Json& earlier) {
    if (recipe.is_array()) return {{"voices", recipe}};
    ExpectMembers(recipe, {"voices", "like", "speed", "level", "echo"});
    if (!recipe.contains("like")) return recipe;
    const std::string name = recipe["like"].get<std::string>();
    if (!earlier.contains(name)) Fail("like: there is no \"{}\" above it", name);
    // Earlier entries are already resolved, so one lookup covers a whole chain, and a circle
    // cannot form.
    Json resolved = earlier[name];
    // Replaces whole members: a recipe with its own voices keeps none of the copied ones.
    resolved.update(recipe);
    return resolved;
}

/// Repeats the sound every `delay` seconds, duller each time as under water, until it has died away.
void AddEcho(Audio& audio, double delay) {
    constexpr int echoes = 5;
    constexpr float feedback = 0.3F;
    constexpr float brightness = 0.4F;
    const size_t distance = SampleCount(delay);
    // Room for five repeats, the last at no more than 0.3 to the fifth, about 0.002, of the
    // original.
    audio.samples.resize(audio.samples.size() + echoes * distance);
    float dulled = 0;
    for (size_t i = distance; i < audio.samples.size(); ++i) {
        // Moves 40 percent of the way to the delayed sample, which smooths quick changes: a jump
        // from 0 to 1 gives 0.4, then 0.64. The delayed sample already holds earlier echoes, so
        // each repeat is smoothed again. This treats the samples as one channel.
        dulled = std::lerp(dulled, audio.samples[i - distance], brightness);
        audio.samples[i] += feedback * dulled;
    }
}

Audio Synthesise(const Json& recipe) {
    const double speed = recipe.value("speed", 1.0);
    if (speed <= 0) Fail("speed must be above 0");
    Audio audio;
    // Starts from the fixed default seed, so a recipe bakes the same in every run.
    std::minstd_rand random;
    for (const auto& voice : recipe.at("voices").items()) {
        Within("voice " + voice.key(), [&] { Voice(voice.value()).AddTo(audio, speed, random); });
    }
    if (const double echo = recipe.value("echo", 0.0); echo > 0) AddEcho(audio, echo);
    // Comes after the echo, so that the echo counts towards the loudness.
    audio.Level(usualLoudness + recipe.value("level", 0.0F), loudnessWindow);
    return audio;
}

}  // namespace

std::vector<Job> EffectJobs(const Path& content, const std::string& file) {
    const Json recipes = ParseJson(ReadFile(content / file));
    if (!recipes.is_object()) Fail("expected an object");
    Json resolved = Json::object();
    std::vector<Job> jobs;
    for (const auto& entry : recipes.items()) {
        const Json recipe = Within(entry.key(), [&] { return Resolve(entry.value(), resolved); });
        // Entries are visited in file order, so "like" finds only those above.
        resolved[entry.key()] = recipe;
        // The entry "click" in "Sounds/ui.sounds.json" bakes to "Sounds/click.ogg".
        const Path output = Path(file).replace_filename(entry.key() + ".ogg");
        jobs.push_back({file + ": " + entry.key(),
                        fmt::format("{}\n{}\n{}", formatVersion, output.string(), recipe.dump()),
                        [=](const Path& folder) { Synthesise(recipe).SaveOgg(folder / output); }});
    }
    return jobs;
}

}  // namespace bake
