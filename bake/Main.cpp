/*
 * Command line front end with two subcommands, one to bake a content folder and one to write a
 * contact sheet. CLI11 fills the options while it parses, then the chosen subcommand runs, and
 * exceptions end as a message on stderr and a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/art/Preview.h"
#include "bake/core/Bakery.h"
#include "bake/core/Cache.h"

namespace {

int Bake(const bake::BakeOptions& options) {
    const bake::BakeReport report = bake::BakeAll(options);
    // Errors do not hide the count of updates: a run that failed in part prints both and still
    // returns a failure.
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    if (report.updated > 0) fmt::print("{} updated\n", report.updated);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Turns drawings, scores and sound recipes into the files that the game loads.");
    app.require_subcommand(1);

    // Set before parsing, so that the default stands unless --cache overwrites it.
    bake::BakeOptions options = {.cache = bake::Cache::DefaultFolder()};
    CLI::App* all = app.add_subcommand("all", "Bring a baked folder up to date");
    all->add_option("content", options.content, "The sources")->required()->check(CLI::ExistingDirectory);
    all->add_option("baked", options.baked, "Where the results go")->required();
    all->add_option("--font", options.font, "The game's font")->check(CLI::ExistingFile);
    all->add_option("--cache", options.cache, "Where results are kept for other builds");

    bake::Path png;
    std::vector<bake::Path> drawings;
    bool withClips = false;
    CLI::App* preview = app.add_subcommand("preview", "Write a contact sheet of some drawings");
    preview->add_option("png", png, "The picture to write")->required();
    preview->add_option("drawings", drawings, "SVG files")->required();
    preview->add_flag("--clips", withClips, "Show every frame of every clip");

    // Returns from main by itself on bad arguments or --help, so the lines below only run after a
    // successful parse.
    CLI11_PARSE(app, argc, argv);
    // True if this subcommand was given. As one is required, the rest can take it to be the
    // preview.
    if (*all) return Bake(options);
    bake::WritePreview(png, drawings, withClips);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
