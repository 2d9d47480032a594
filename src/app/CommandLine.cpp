/*
 * Binds the shared command-line options straight to the fields of Options, so an option that is
 * not given keeps its default. The options object must outlive the parsing, which writes through
 * these references.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/core/Strings.h"

namespace app {
namespace {

engine::Vec2 ParseSize(const std::string& text) {
    constexpr int least = 64, most = 8192;
    const auto sides = engine::Split(text, 'x');
    const auto side = [&](size_t index) {
        // Anything but two parts, or a part that is no number, becomes 0 and fails the range check
        // below. "1600x720" passes, while "1600" and "1600x" are refused; 64 and 8192 themselves
        // are allowed.
        const int pixels = sides.size() == 2 ? engine::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < least || pixels > most) throw CLI::ValidationError("--size", "expected a size such as 1600x720");
        return pixels;
    };
    return {side(0), side(1)};
}

}  // namespace

void AddCommonOptions(CLI::App& commandLine, Options& options) {
    commandLine.failure_message(CLI::FailureMessage::help);
    commandLine.add_option("--data-dir", options.dataFolder, "Where saves and settings live")->type_name("DIR");
    commandLine.add_option("--content-dir", options.contentFolder, "Other scenes and templates to run")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--config", options.configFile, "The embedded cloud's configuration")
        ->check(CLI::ExistingFile);
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.windowSize = ParseSize(text); },
            "The window's size in pixels")
        ->type_name("WxH");
}

}  // namespace app
