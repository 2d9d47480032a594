/*
 * Turns the command line into one of five commands, and its outcome into an exit code. The
 * commands content and tour fail if they have gathered any problem, and campaign passes on the
 * verdict of its runner. The other two, monkey and script, succeed unless something throws, which
 * main prints and turns into a failure.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/CommandLine.h"
#include "playtest/Commands.h"
#include "playtest/Hooks.h"

namespace {

std::string ReadScript(const std::string& file) {
    std::ifstream opened(file);
    // For "-" the file stream is never read, so it does not matter that it may not have opened.
    if (file != "-" && !opened) throw std::runtime_error("cannot read " + file);
    // The empty braces make the end iterator, so the input is read to its end before the first
    // step runs.
    return {std::istreambuf_iterator<char>(file == "-" ? std::cin : opened), {}};
}

int Report(const playtest::Problems& problems) {
    for (const std::string& problem : problems.list()) std::cerr << "playtest: " << problem << '\n';
    return problems.list().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    app::Options options;
    CLI::App commandLine("Runs Tanko & Gulpa with no display, on a virtual clock, as fast as it can.");
    app::AddCommonOptions(commandLine, options);
    commandLine.add_option("--seed", options.seed, "The same seed and input give the same run");
    commandLine.add_flag("--developer", options.developer, "Switch the developer tools on");
    commandLine.require_subcommand(1);
    // Lets shared options such as --seed stand after the subcommand too.
    commandLine.fallthrough();

    // Three subcommands can share this variable because exactly one subcommand is accepted.
    std::string subject, only;
    float minutes = 0;
    bool finished = false;
    CLI::App* script = commandLine.add_subcommand("script", "Run steps, one to a line");
    script->add_option("FILE", subject, "- reads standard input")->required();
    CLI::App* content = commandLine.add_subcommand("content", "Load all content and resolve every reference");
    CLI::App* tour = commandLine.add_subcommand("tour", "Write a picture of every scene, panel and creature");
    tour->add_option("DIR", subject)->required();
    tour->add_option("--only", only, "Only the scenes whose names contain this");
    CLI::App* campaign = commandLine.add_subcommand("campaign", "Let the automatic player play a mode through");
    // Checked against the keys of the map, so that at() below finds its entry.
    campaign->add_option("MODE", subject)->required()->check(CLI::IsMember(&playtest::hooks().campaigns));
    CLI::App* monkey = commandLine.add_subcommand("monkey", "Touch at random, and upset focus, network and ads");
    monkey->add_option("MINUTES", minutes)->required()->check(CLI::PositiveNumber);
    monkey->add_flag("--finished", finished, "Start from a save in which everything is open");
    // Returns from main by itself after a mistake or a request for help.
    CLI11_PARSE(commandLine, argc, argv);

    if (*content) return Report(playtest::CheckContent(options));
    if (*tour) return Report(playtest::Tour(options, subject, only));
    if (*campaign) return playtest::hooks().campaigns.at(subject)(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (*monkey) playtest::Monkey(options, minutes, finished);
    if (*script) {
        const std::string steps = ReadScript(subject);
        playtest::Session(options).Script(steps);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
