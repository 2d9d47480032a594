/*
 * Reads the command line, opens the window and the sound, builds the game on them and runs it
 * until the main loop returns. An exception on the way is printed and ends the program with a
 * failure code.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <random>

#include "app/CommandLine.h"
#include "app/FrameLog.h"
#include "engine/audio/Mixer.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"

int main(int argc, char** argv) try {
    app::Options options{.seed = std::random_device()(), .developer = DEVELOPER_TOOLS != 0};
    bool fullscreen = false;
    std::string frameLogFile;
    CLI::App commandLine("Tanko & Gulpa: tend an aquarium, or be the fish.");
    app::AddCommonOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    commandLine.add_option("--frame-log", frameLogFile, "Write a line for every picture shown, as it is shown")
        ->type_name("FILE");
    // Returns from main by itself when the command line is wrong or only asks for help, before a
    // window opens.
    CLI11_PARSE(commandLine, argc, argv);

    engine::Window window({"Tanko & Gulpa", options.windowSize, fullscreen});
    engine::Mixer mixer;
    // The window may not get the size that was asked for, so the game is built with the size it
    // has.
    options.windowSize = window.size();
    app::App game(options);
    std::optional<app::FrameLog> frameLog;
    if (!frameLogFile.empty()) frameLog.emplace(frameLogFile);
    engine::RunMainLoop(
        window, [&] { game.RunFrame(); },
        [&](bool held) {
            if (frameLog) frameLog->Presented(held);
        });
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "tanko-gulpa: " << error.what() << '\n';
    return EXIT_FAILURE;
}
