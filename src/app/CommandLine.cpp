// The only source that includes CLI11 (it is slow to compile).
#include <CLI/CLI.hpp>

#include <cmath>
#include <string>

#include "app/LaunchOptions.h"
#include "engine/ads/AdSdk.h"

namespace {
// A length of time on the command line: a plain number of seconds, 0 or more. NaN and infinity
// are refused, so a headless run always ends.
std::string CheckSeconds(const std::string& text) {
    double value = 0;
    if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < 0)
        return "expected a number of seconds, 0 or more, not '" + text + "'";
    return "";
}

std::string CheckAdsMode(const std::string& text) {
    if (engine::AdSdk::ParseMode(text)) return "";
    return "expected fill, silent or fail:CODE with CODE a whole number, not '" + text + "'";
}
}  // namespace

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    LaunchOptions o;
    CLI::App app{"A portrait action game: steer the hero, survive the waves, collect the gems."};
    app.add_flag("--headless", o.headless, "Run without a window or sound device, on a fixed 1/60 s step");
    app.add_option("--seconds", o.seconds,
                   "Length of the run in seconds (simulated when headless; a window closes after it)")
        ->check(CheckSeconds);
    app.add_option("--seed", o.seed, "Seed of the random generator");
    app.add_option(
        "--save-dir", o.saveDir,
        "Folder of the save file (default: the user's data folder; headless without it, nothing is saved)");
    app.add_option("--save-trace", o.saveTracePath,
                   "Engineers: append a line to FILE before each save starts (its kind and the state "
                   "saved) and one after it returns, each written out at once");
    app.add_option("--assets", o.assetsDir,
                   "Folder of the game's assets (default: the installed copy, else the build's)");
    app.add_option("--report", o.reportPath,
                   "At exit, write a JSON summary of the run to FILE, or - for stdout");
    app.add_option("--screenshot", o.screenshotPath, "Write a PNG of one frame to FILE");
    app.add_option("--screenshot-at", o.screenshotAt,
                   "When to take the screenshot, in seconds into the run (default: the last frame)")
        ->check(CheckSeconds);
    app.add_option("--ads", o.adsMode, "Adverts: fill, fail:CODE or silent (default: fill)")
        ->check(CheckAdsMode);
    app.add_option("--autoplay", o.autoplayCharacter,
                   "Let the bot play, as battle-priest or shaman (default: its own choice)")
        ->expected(0, 1)
        ->check(CLI::IsMember({"", "battle-priest", "shaman"}))
        ->each([&o](const std::string&) { o.autoplay = true; });
    auto* bot = app.add_option("--bot", o.botProfile,
                               "With --autoplay, how the bot plays: idle (presses its buttons but never "
                               "steers, so runs end soon), casual (as a person new to the game) or "
                               "skilled (default)")
                    ->check(CLI::IsMember({"idle", "casual", "skilled"}));
    app.add_flag_callback(
           "--idle-bot", [&o] { o.botProfile = "idle"; }, "Another name for --bot idle")
        ->excludes(bot);
    app.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 toggles)");
    app.add_flag("--stats", o.stats, "Show the frame time and the live objects on screen (F3 toggles)");
    app.add_flag("--no-damage", o.noDamage, "The hero takes no damage (debug)");
    app.add_flag("--debug-mode", o.debugMode,
                 "Debug mode: no opening spawns, no spawn schedule, the title buttons at once");
    app.add_flag("--showcase", o.showcase,
                 "Open the engine's showcase scene instead of the game (a developer tool)");
    app.add_option("--write-sounds", o.writeSoundsDir,
                   "Write every sound effect and music loop as a WAV file into DIR, then stop");
    app.add_option("--record", o.recordPath,
                   "Record the session's inputs, frame by frame, into FILE (for --replay)");
    auto* replay =
        app.add_option("--replay", o.replayPath,
                       "Play a recording back, headless, and check that it ends in its recorded state");
    app.add_option("--monkey", o.monkeyPresses,
                   "Press N times at random on whatever is shown, checking the game's invariants "
                   "after every frame; a failure stops it and keeps the recording (--record, default "
                   "monkey-SEED.rec)")
        ->check(CLI::PositiveNumber)
        ->excludes(replay);
    app.add_option("--runs", o.runs,
                   "End the session once N runs have been through the result screen (it ends "
                   "sooner if --seconds are up first)")
        ->check(CLI::PositiveNumber);
    replay->excludes("--autoplay");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, app.exit(e)};
    }
    if (app.count("--autoplay") > 0) o.autoplay = true;
    return {o, 0};
}
