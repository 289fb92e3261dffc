#pragma once
// What the game was asked to do at launch, read from the command line.

#include <cstdint>
#include <optional>
#include <string>

struct LaunchOptions {
    bool headless = false;
    float seconds = 0;  // length of the run: simulated headless, real in a window (0: no limit in a
                        // window, the default length headless, the monkey's: until it has pressed)
    std::uint64_t seed = 1;
    std::string saveDir;         // empty: the user's data folder
    std::string saveTracePath;   // non-empty: each save is traced there as it begins and returns
    std::string assetsDir;       // empty: looked up (see AssetFolder.h)
    std::string reportPath;      // "-" for stdout; empty: no report
    bool summary = false;        // at exit, a few lines for a person on stdout
    std::string screenshotPath;  // empty: no screenshot
    float screenshotAt = -1;     // seconds into the run; below 0: at the end
    std::string adsMode;         // empty: as the scene says ("fill", "fail:CODE", "silent")
    bool autoplay = false;
    std::string autoplayCharacter;  // "battle-priest", "shaman" or empty (the bot's choice)
    std::string botProfile = "skilled";  // how the bot plays a run: "idle", "casual" or "skilled"
    bool fullscreen = false;
    bool stats = false;           // the on-screen counter of frame time and live objects
    bool noDamage = false;        // the hero takes no damage (a debug switch, for this launch)
    bool debugMode = false;       // the debug spawns and timings (a debug switch, for this launch)
    bool showcase = false;        // the engine's showcase scene instead of the game
    int showcaseCrowd = 0;        // with showcase: the crowd showcase with this many walkers
    std::string writeSoundsDir;   // non-empty: write every sound as a WAV file there and stop
    std::string recordPath;       // non-empty: record the session's inputs there
    std::string replayPath;       // non-empty: play that recording back (in a window unless headless)
    int replaySpeed = 1;          // a replay in a window starts at 1x, 2x, 4x or 8x
    long long monkeyPresses = 0;  // above 0: the random-press monkey plays, this many presses
    int runs = 0;                 // above 0: the session ends once this many runs are finished
};

// Parses argv. Returns the options, or an exit code when the program should stop now (--help
// printed, or a usage error reported).
struct ParsedCommandLine {
    std::optional<LaunchOptions> options;
    int exitCode = 0;
};
ParsedCommandLine ParseCommandLine(int argc, char** argv);
