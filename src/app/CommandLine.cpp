// The only source that includes CLI11 (it is slow to compile).
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "engine/ads/AdSdk.h"

namespace {
// The longest run the command line takes: about 31 years, far inside what a frame count holds.
constexpr double kMostSeconds = 1e9;
// Upper bounds for --monkey and --runs; CountUpTo also puts them into the help text and the error
// message.
constexpr long long kMostPresses = 1'000'000'000;
constexpr long long kMostRuns = 1'000'000;

// A length of time on the command line: a plain number of seconds, from 0 to kMostSeconds. NaN and
// infinity are refused, so a headless run always ends.
std::string CheckSeconds(const std::string& text) {
    double value = 0;
    // NaN needs the isfinite test, because both comparisons with it are false and would let it
    // through. Zero is accepted: in a window it means no time limit, and a headless session
    // replaces it with its default length unless the monkey is playing.
    if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < 0 || value > kMostSeconds)
        return "expected a number of seconds from 0 to " + std::to_string(static_cast<long long>(kMostSeconds)) +
               ", not '" + text + "'";
    // To CLI11 an empty string from a check means the value is accepted; other text is the error
    // shown to the user.
    return "";
}

// The whole of `text` as a whole number in [low, high], written in plain decimal digits.
template <typename Number>
bool ReadWholeNumber(const std::string& text, Number low, Number high, Number& value) {
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and takes no leading plus sign, and it reports a number too large
    // for the type as an error. Comparing stop with end refuses trailing text, so "12x" fails
    // although 12 was read.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value >= low && value <= high;
}

// A count on the command line, from 1 to `most`.
CLI::Validator CountUpTo(long long most) {
    // The lambda keeps its own copy of `most`, because the validator is used during parsing, long
    // after this function has returned.
    return CLI::Validator(
        [most](const std::string& text) {
            long long value = 0;
            if (ReadWholeNumber(text, 1LL, most, value)) return std::string();
            return "expected a whole number from 1 to " + std::to_string(most) + ", not '" + text + "'";
        },
        "1.." + std::to_string(most));
}

std::string CheckSeed(const std::string& text) {
    // Reading into an unsigned type makes "-1" an error rather than letting it wrap round to the
    // largest seed.
    std::uint64_t value = 0;
    if (ReadWholeNumber(text, std::uint64_t{0}, UINT64_MAX, value)) return "";
    return "expected a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not '" + text + "'";
}

std::string CheckFileName(const std::string& text) {
    // Only emptiness is checked here; whether the file can be opened shows when it is used.
    return text.empty() ? "expected a file name, not an empty one" : "";
}

std::string CheckAdsMode(const std::string& text) {
    // Asks the ad code's own parser, so the command line accepts the same modes as the code that
    // parses them.
    if (engine::AdSdk::ParseMode(text)) return "";
    return "expected fill, silent or fail:CODE with CODE a whole number, not '" + text + "'";
}

// "crowd N", N a whole number of walkers from 1 to 20000.
bool ReadCrowdShowcase(const std::vector<std::string>& words, int& walkers) {
    constexpr int kMostWalkers = 20000;
    int count = 0;
    // The size is tested first, so words[0] and words[1] exist when they are read. `walkers` is
    // written only on success and keeps its old value otherwise.
    if (words.size() != 2 || words[0] != "crowd" || !CLI::detail::lexical_cast(words[1], count)) return false;
    if (count < 1 || count > kMostWalkers) return false;
    walkers = count;
    return true;
}
}  // namespace

// Binds each option to a field of `o` or to a local, lets CLI11 fill them in, then settles what
// the bindings cannot express. The result holds either the options and code 0, or no options and
// the exit code the program should end with.
ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    LaunchOptions o;
    CLI::App app{"A portrait action game: steer the hero, survive the waves, collect the gems."};
    app.add_flag("--headless", o.headless, "Run without a window or sound device, on a fixed 1/60 s step");
    app.add_option("--seconds", o.seconds,
                   "Length of the run in seconds (simulated when headless; a window closes after it)")
        ->check(CheckSeconds);
    app.add_option("--seed", o.seed, "Seed of the random generator")->check(CheckSeed);
    app.add_option(
        "--save-dir", o.saveDir,
        "Folder of the save file (default: the user's data folder; headless without it, nothing is saved)");
    app.add_option("--save-trace", o.saveTracePath,
                   "Engineers: append a line to FILE before each save starts (its kind and the state "
                   "saved) and one after it returns, each written out at once")
        ->check([](const std::string& path) { return path.empty() ? "expected a file name, not ''" : ""; });
    app.add_option("--assets", o.assetsDir,
                   "Folder of the game's assets (default: the installed copy, else the build's)");
    app.add_option("--report", o.reportPath,
                   "At exit, write a JSON summary of the run to FILE, or - for stdout");
    app.add_flag("--summary", o.summary,
                 "At exit, print a few lines for a person: each run's character, time, level, kills and "
                 "coins, and where the screenshot and the report went");
    // The option is kept in a variable so that --screenshot-at can name it as a requirement.
    auto* screenshot = app.add_option("--screenshot", o.screenshotPath, "Write a PNG of one frame to FILE");
    // CheckSeconds refuses negative numbers, so a user cannot enter the below-zero value that the
    // frame loop reads as "the last frame".
    app.add_option("--screenshot-at", o.screenshotAt,
                   "With --screenshot: when to take it, in seconds into the run (default: the last frame)")
        ->check(CheckSeconds)
        ->needs(screenshot);
    app.add_option("--ads", o.adsMode, "Adverts: fill, fail:CODE or silent (default: fill)")
        ->check(CheckAdsMode);
    // The character is optional, so the empty string is in the allowed set to let a bare
    // --autoplay pass.
    auto* autoplay = app.add_option("--autoplay", o.autoplayCharacter,
                   "Let the bot play, as battle-priest or shaman (default: its own choice)")
        ->expected(0, 1)
        ->check(CLI::IsMember({"", "battle-priest", "shaman"}))
        ->each([&o](const std::string&) { o.autoplay = true; });
    auto* bot = app.add_option("--bot", o.botProfile,
                               "With --autoplay, how the bot plays: idle (presses its buttons but never "
                               "steers, so runs end soon), casual (as a person new to the game) or "
                               "skilled (default)")
                    ->check(CLI::IsMember({"idle", "casual", "skilled"}))
                    ->needs(autoplay);
    // Writes to the same field as --bot, so the two exclude each other; otherwise the profile
    // would depend on which was applied last.
    app.add_flag_callback(
           "--idle-bot", [&o] { o.botProfile = "idle"; }, "Another name for --bot idle")
        ->excludes(bot)
        ->needs(autoplay);
    app.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 toggles)");
    app.add_flag("--stats", o.stats, "Show the frame time and the live objects on screen (F3 toggles)");
    app.add_flag("--no-damage", o.noDamage, "The hero takes no damage (debug)");
    app.add_flag("--debug-mode", o.debugMode,
                 "Debug mode: no opening spawns, no spawn schedule, the title buttons at once");
    // The words go into a local first, since they need checking as a group after parsing. It must
    // stay alive until parse has run, because the option writes into it.
    std::vector<std::string> showcase;
    app.add_option("--showcase", showcase,
                   "Open the engine's showcase scene instead of the game (a developer tool); "
                   "--showcase crowd N: N walkers (1 to 20000) chasing a hero that walks by itself")
        ->expected(0, 2);
    app.add_option("--write-sounds", o.writeSoundsDir,
                   "Write every sound effect and music loop as a WAV file into DIR, then stop");
    app.add_option("--record", o.recordPath,
                   "Record the session's inputs, frame by frame, into FILE (for --replay)")
        ->check(CheckFileName);
    // Kept in a variable because --replay-speed needs it, and --monkey and --autoplay exclude it.
    auto* replay =
        app.add_option("--replay", o.replayPath,
                       "Play a recording back and check that it ends in its recorded state: in a window "
                       "(keys 1 to 4: 1x, 2x, 4x, 8x), or with --headless as fast as it goes");
    replay->check(CheckFileName);
    app.add_option("--replay-speed", o.replaySpeed, "With --replay in a window: the speed it starts at (1, 2, 4 or 8)")
        ->check(CLI::IsMember({1, 2, 4, 8}))
        ->needs(replay);
    app.add_option("--monkey", o.monkeyPresses,
                   "Press N times at random on whatever is shown, checking the game's invariants "
                   "after every frame; a failure stops it and keeps the recording (--record, default "
                   "monkey-SEED.rec); it stops sooner if --seconds are up first")
        ->check(CountUpTo(kMostPresses))
        ->excludes(replay);
    app.add_option("--runs", o.runs,
                   "End the session once N runs have been through the result screen (it ends "
                   "sooner if --seconds are up first)")
        ->check(CountUpTo(kMostRuns));
    // Stated here and not where --autoplay is defined, because both options have to exist first.
    // CLI11 applies an exclusion in both directions.
    replay->excludes(autoplay);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for --help. app.exit prints the help or the error and gives the
        // matching exit code, so an empty result with code 0 means that help was asked for, not
        // that something failed.
        return {std::nullopt, app.exit(e)};
    }
    // count looks at whether the option was given, so a bare --autoplay turns the bot on without
    // depending on the per-value callback above.
    if (app.count("--autoplay") > 0) o.autoplay = true;
    if (app.count("--showcase") > 0) {
        o.showcase = true;
        std::erase(showcase, "");  // the bare flag reads as one empty value
        // "--showcase crowd 500" leaves the words crowd and 500 and sets showcaseCrowd to 500. The
        // bare flag leaves no words, skips this check and opens the plain showcase. Anything else,
        // such as "crowd" without a number, ends as a usage error.
        if (!showcase.empty() && !ReadCrowdShowcase(showcase, o.showcaseCrowd))
            return {std::nullopt, app.exit(CLI::ValidationError(
                                      "--showcase", "takes nothing, or crowd N with N walkers from 1 to 20000"))};
    }
    return {o, 0};
}
