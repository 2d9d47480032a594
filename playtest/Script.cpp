/*
 * Splits a script into lines and a line into words, and runs the step that the first word names.
 * Steps are looked up in the shared hooks, to which AddBasicSteps adds the general ones. A step
 * takes its arguments from the left, and RunStep turns away unknown names and leftover words.
 * Errors are thrown without a place and get their line number in RunScript, which stops at the
 * first.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "engine/core/Strings.h"
#include "playtest/Hooks.h"

namespace playtest {
namespace {

/// The line starts after the opening quote, and is left after the closing one.
std::string TakeQuoted(std::string_view& line) {
    std::string word;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return word;
        }
        // A backslash that ends the line escapes nothing and is taken as a letter; the quote then
        // counts as not closed.
        const bool escaped = line[i] == '\\' && i + 1 < line.size();
        const char letter = line[escaped ? ++i : i];
        // Only n and b change their meaning. Any other escaped letter stands for itself, so \"
        // puts a quote into the word without ending it.
        word += escaped && letter == 'n' ? '\n' : escaped && letter == 'b' ? '\b' : letter;
    }
    throw std::invalid_argument("a quote is not closed");
}

// Braces are evaluated from left to right, so the first word is x. Parentheses would not promise
// that.
Vec2 Pixel(Words& words) { return {words.Number(), words.Number()}; }

int Finger(Words& words) { return engine::ToInt(words.NumberOr(0)); }

void Until(Session& session, Words& words) {
    const bool isScene = words.OneOf({"scene", "text"}) == 0;
    const std::string wanted = words.Text();
    const float seconds = words.NumberOr(Session::patience);
    isScene ? session.WaitForScene(wanted, seconds) : session.WaitForText(wanted, seconds);
}

template <void (Session::*touch)(Vec2, int)>
void Touch(Session& session, Words& words) {
    // Read before the call, because the order of function arguments is open and the finger comes
    // after the pixel.
    const Vec2 pixel = Pixel(words);
    (session.*touch)(pixel, Finger(words));
}

void Autoplay(Session& session, Words& words) {
    const float seconds = words.Number();
    // Stops at the first player that returns true. Those before it have declined at once, so no
    // more than one plays.
    if (std::ranges::none_of(hooks().players, [&](const auto& play) { return play(session, seconds); }))
        session.Fail("no automatic player plays this scene");
}

void Dump(Session& session, Words& words) {
    const std::string file = words.Text();
    // The flush in endl makes a failed write show up in this test, along with a file that did not
    // open.
    if (!(std::ofstream(file) << session.Dump() << std::endl)) session.Fail("cannot write " + file);
}

/// Prints the pixel that `press` would tap, for a real pointer to go to.
void Where(Session& session, Words& words) {
    const Vec2 pixel = session.PixelToPress(words.Text());
    // Flushed at once, so that a program reading the output need not wait for the pixel.
    std::cout << std::lround(pixel.x) << ' ' << std::lround(pixel.y) << std::endl;
}

// Blank lines and comments have no words and do nothing.
void RunStep(Session& session, Words words) {
    if (words.empty()) return;
    const std::string name = words.Text();
    const auto step = hooks().steps.find(name);
    if (step == hooks().steps.end()) throw std::invalid_argument("there is no such step");
    step->second(session, words);
    // Tested after the step has run, since only the step knows how many words it takes.
    if (!words.empty()) throw std::invalid_argument("\"" + words.Text() + "\" is one word too many");
}

}  // namespace

Words::Words(std::string_view line) {
    // A # starts a comment only where a word could start: a#b is one word.
    for (line = engine::Trim(line); !line.empty() && line[0] != '#'; line = engine::Trim(line)) {
        if (line[0] == '"') {
            line.remove_prefix(1);
            words_.push_back(TakeQuoted(line));
        } else {
            // With no space or tab left, the word is the rest of the line.
            words_.emplace_back(line.substr(0, line.find_first_of(" \t")));
            line.remove_prefix(words_.back().size());
        }
    }
}

std::string Words::Text() {
    if (empty()) throw std::invalid_argument("a word is missing");
    return words_[next_++];
}

float Words::Number() {
    const std::string word = Text();
    const auto number = engine::ParseFloat(word);
    // Infinity and NaN are refused too, so no step has to deal with them.
    if (!number || !std::isfinite(*number)) throw std::invalid_argument("\"" + word + "\" is no number");
    return *number;
}

int Words::OneOf(std::initializer_list<std::string_view> choices) {
    const auto* found = std::ranges::find(choices, Text());
    if (found == choices.end()) throw std::invalid_argument(fmt::format("expected {}", fmt::join(choices, " or ")));
    return static_cast<int>(found - choices.begin());
}

void AddBasicSteps(Hooks& hooks) {
    // An insert does not replace, so a step already in the map under one of these names would
    // stay.
    hooks.steps.insert({
        {"wait", [](Session& session, Words& words) { session.Run(words.Number()); }},
        {"until", Until},
        {"press", [](Session& session, Words& words) { session.Press(words.Text()); }},
        {"tap", [](Session& session, Words& words) { session.Tap(Pixel(words)); }},
        {"down", Touch<&Session::Down>},
        {"move", Touch<&Session::Move>},
        {"up", [](Session& session, Words& words) { session.Up(Finger(words)); }},
        {"type", [](Session& session, Words& words) { session.Type(words.Text()); }},
        {"back", [](Session& session, Words&) { session.Back(); }},
        {"focus", [](Session& session, Words& words) { session.SetFocus(words.OnOrOff()); }},
        {"autoplay", Autoplay},
        {"shot", [](Session& session, Words& words) { session.Shot(words.Text()); }},
        {"dump", Dump},
        {"where", Where},
    });
}

void RunScript(Session& session, std::string_view steps) {
    int number = 0;
    for (size_t start = 0; start < steps.size();) {
        // On a last line without a line break, find gives npos, and substr cuts the huge length
        // down to what is left.
        const std::string_view line = steps.substr(start, steps.find('\n', start) - start);
        start += line.size() + 1;
        // Blank lines and comments count too, so the number agrees with what an editor shows.
        ++number;
        try {
            RunStep(session, Words(line));
        } catch (const std::exception& error) {
            throw Failure(fmt::format("line {} ({}): {}", number, engine::Trim(line), error.what()));
        }
    }
}

}  // namespace playtest
