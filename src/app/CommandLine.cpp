// The only source that includes CLI11 (it is slow to compile).
#include <CLI/CLI.hpp>

#include "app/LaunchOptions.h"

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    LaunchOptions o;
    CLI::App app{"A portrait action game: steer the hero, survive the waves, collect the gems."};
    app.add_flag("--headless", o.headless, "Run without a window or sound device, on a fixed 1/60 s step");
    app.add_option("--seconds", o.seconds, "Simulated length of a headless run, in seconds")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", o.seed, "Seed of the random generator");
    app.add_option("--save-dir", o.saveDir, "Folder of the save file (default: the user's data folder)");
    app.add_option("--report", o.reportPath,
                   "At exit, write a JSON summary of the run to FILE, or - for stdout");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, app.exit(e)};
    }
    return {o, 0};
}
