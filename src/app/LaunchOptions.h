#pragma once
// What the game was asked to do at launch, read from the command line.

#include <cstdint>
#include <optional>
#include <string>

struct LaunchOptions {
    bool headless = false;
    float seconds = 0;  // simulated length of a headless run (0: the default length)
    std::uint64_t seed = 1;
    std::string saveDir;     // empty: the user's data folder
    std::string reportPath;  // "-" for stdout; empty: no report
};

// Parses argv. Returns the options, or an exit code when the program should stop now (--help
// printed, or a usage error reported).
struct ParsedCommandLine {
    std::optional<LaunchOptions> options;
    int exitCode = 0;
};
ParsedCommandLine ParseCommandLine(int argc, char** argv);
