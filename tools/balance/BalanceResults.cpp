/*
 * Condenses the session reports of the balance runs into one cell for each character and set-up,
 * and prints the cells as a Markdown table. Read finds the reports by folder and file name,
 * ReadRun takes the first run's figures from each, and SpreadOf reduces them to a median and a
 * range. Figures are also kept by seed, so that Table can compare a talent's runs with the fresh
 * save's runs through GainCell. Table relies on the order in which Read adds the cells: grouped by
 * character, with the set-ups in the order given.
 */
#include "BalanceResults.h"

#include "SeedComparison.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

namespace {

// The level whose reaching time shows how fast a run levels (what luck and the pick-up circle buy).
constexpr std::size_t kPacedLevel = 10;

// A run that never reached the paced level, for comparing paces: slower than any that did.
constexpr double kNeverReached = -1e9;

// ReadRun fills this with brace lists by position, so reordering the fields would silently swap
// figures.
struct RunFigures {
    double survival = 0, level = 0, kills = 0, coins = 0;
    bool finished = true;
    double pacedLevelAt = -1;  // seconds into the run; -1: never reached
};

double PacedLevelAt(const nlohmann::json& report) {
    const nlohmann::json levelUps =
        report.value("hero", nlohmann::json::object()).value("levelUps", nlohmann::json::array());
    // Entry 0 is the time level 2 was reached, so level 10 is at index 8 and the list needs at
    // least nine entries. A shorter list, or an entry that is not a number, counts as never
    // reached.
    const std::size_t index = kPacedLevel - 2;  // the first level-up reaches level 2
    return levelUps.is_array() && levelUps.size() > index && levelUps[index].is_number()
               ? levelUps[index].get<double>()
               : -1;
}

bool ReadRun(const std::filesystem::path& file, RunFigures& run) {
    std::ifstream in(file);
    // With exceptions turned off, a missing or broken file gives a discarded value, and the caller
    // skips that report instead of stopping.
    const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    if (report.is_discarded() || !report.is_object()) return false;
    const nlohmann::json& runs = report.value("runs", nlohmann::json::array());
    // Only the session's first run counts; later ones in the same report are ignored.
    if (!runs.empty()) {
        const nlohmann::json& first = runs.front();
        run = {first.value("survivalSeconds", 0.0),
               first.value("level", 0.0),
               first.value("kills", 0.0),
               first.value("coinsEarned", 0.0),
               true,
               PacedLevelAt(report)};
        return true;
    }
    // Still in the first run when the session's time was up.
    const nlohmann::json clock =
        report.value("battle", nlohmann::json::object()).value("clock", nlohmann::json::object());
    const nlohmann::json hero = report.value("hero", nlohmann::json::object());
    const nlohmann::json counters =
        report.value("battle", nlohmann::json::object()).value("counters", nlohmann::json::object());
    if (clock.empty() || hero.empty()) return false;
    // The battle clock stands in for the survival time: minute 3 and 20 seconds give 200. The 0
    // for coins is only a filler, since the false after it makes Read leave the coins out.
    run = {clock.value("minute", 0.0) * 60 + clock.value("seconds", 0.0),
           hero.value("level", 0.0),
           counters.value("enemyCount", 0.0),
           0,
           false,
           PacedLevelAt(report)};
    return true;
}

// Takes the list by value because it sorts it. With an even count the median is the mean of the
// middle two: 10, 20, 40 and 90 give 30, while 10, 20 and 90 give 20.
Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {static_cast<int>(n), median, values.front(), values.back()};
}

Spread SpreadOf(const std::map<long, double>& bySeed) {
    std::vector<double> values;
    for (const auto& [seed, value] : bySeed)
        values.push_back(value);
    return SpreadOf(std::move(values));
}

// The number of the seed in "<character>-<seed>.json", for ordering; -1 when it is none.
long SeedOf(const std::filesystem::path& file, const std::string& character) {
    const std::string stem = file.stem().string();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. For the shaman, "shaman-12" gives 12, while "shaman-x" and the other character's files
    // give -1.
    if (stem.rfind(character + "-", 0) != 0) return -1;
    const std::string digits = stem.substr(character.size() + 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stol(digits);
}

// "+25 s, **19-6** (p 0.007)": the median's gain over the fresh save, and the seeds on which the
// talent did better and worse, in bold when that is beyond the seeds' spread.
std::string GainCell(const Spread& talent, const Spread& fresh, const std::map<long, double>& talentBySeed,
                     const std::map<long, double>& freshBySeed, const char* unit) {
    if (talent.count == 0 || fresh.count == 0) return "-";
    const SeedComparison c = SeedComparison::Of(talentBySeed, freshBySeed);
    const char* bold = c.Clear() ? "**" : "";
    char text[96];
    // The sign is always printed, and the unit brings its own leading space. For the paced level
    // the medians are plain seconds while the wins come from negated times, so a negative figure
    // means the level was reached sooner.
    std::snprintf(text, sizeof text, "%+.0f%s, %s%d-%d%s (p %.2g)", talent.median - fresh.median, unit, bold,
                  c.wins, c.losses, bold, c.pValue);
    return text;
}

// The format must take three doubles, in the order median, lowest, highest.
std::string Cell(const Spread& s, const char* format) {
    if (s.count == 0) return "-";
    char text[96];
    std::snprintf(text, sizeof text, format, s.median, s.min, s.max);
    return text;
}

}  // namespace

// Read adds the cells in this order, and the plot uses the index to choose the bar colour.
const char* const BalanceResults::kCharacters[2] = {"battle-priest", "shaman"};

std::string CharacterLabel(const std::string& character) {
    return character == "shaman" ? "Shaman" : "Battle Priest";
}

BalanceResults BalanceResults::Read(const std::vector<BalanceConfig>& configs,
                                    const std::filesystem::path& runs) {
    BalanceResults results;
    for (const char* character : kCharacters) {
        for (const BalanceConfig& config : configs) {
            std::map<long, RunFigures> bySeed;
            std::error_code error;
            // Passing the error code turns a missing folder into an empty listing instead of an
            // exception, so a set-up that was never run is simply left out.
            for (const auto& entry : std::filesystem::directory_iterator(runs / config.id, error)) {
                const long seed = SeedOf(entry.path(), character);
                RunFigures run;
                // The name is checked before the report is parsed, so other files and the other
                // character's reports cost no reading. Two files with the same seed number, such
                // as 7 and 07, leave only the one listed last.
                if (seed >= 0 && entry.path().extension() == ".json" && ReadRun(entry.path(), run))
                    bySeed[seed] = run;
            }
            if (bySeed.empty()) continue;
            BalanceCell cell;
            cell.character = character;
            // The cell keeps a pointer into the caller's list, so configs must outlive the results
            // and must not be resized meanwhile.
            cell.config = &config;
            cell.sessions = static_cast<int>(bySeed.size());
            std::vector<double> level, pacedLevelAt, kills;
            for (const auto& [seed, run] : bySeed) {
                cell.survivalBySeed[seed] = run.survival;
                level.push_back(run.level);
                if (run.pacedLevelAt >= 0) pacedLevelAt.push_back(run.pacedLevelAt);
                // Paces are negated so that higher is better, as with survival and coins: level 10
                // at 240 s gives -240 and beats -300. A run that never got there still takes part
                // with a value below them all, although it is missing from the spread above.
                cell.paceBySeed[seed] = run.pacedLevelAt >= 0 ? -run.pacedLevelAt : kNeverReached;
                kills.push_back(run.kills);
                // An unfinished run has no final coin figure, so it adds no entry here, and the
                // coin spread can cover fewer seeds than the survival spread.
                if (run.finished)
                    cell.coinsBySeed[seed] = run.coins;
                else
                    ++cell.unfinished;
            }
            cell.survival = SpreadOf(cell.survivalBySeed);
            cell.level = SpreadOf(level);
            cell.pacedLevelAt = SpreadOf(pacedLevelAt);
            cell.kills = SpreadOf(kills);
            cell.coins = SpreadOf(cell.coinsBySeed);
            results.cells_.push_back(std::move(cell));
        }
    }
    return results;
}

std::string BalanceResults::Table() const {
    const std::string paced = std::to_string(kPacedLevel);
    std::string table = "| character | talents | runs | survival s | level | level " + paced +
                        " at s | kills | coins | survival against a fresh save | level " + paced +
                        " against a fresh save | coins against a fresh save |\n"
                        "|---|---|---|---|---|---|---|---|---|---|---|\n";
    const BalanceCell* fresh = nullptr;
    for (const BalanceCell& cell : cells_) {
        // Remembers the fresh save's cell as the rows go by. It must come before the same
        // character's other set-ups, since a row ahead of it has nothing to compare with and shows
        // a dash. The next line drops it when the character changes, so no one is measured against
        // the other character.
        if (cell.config->id == "fresh") fresh = &cell;
        if (fresh && fresh->character != cell.character) fresh = nullptr;
        // The member pointers let one lambda serve all three comparisons. The spread and the map
        // passed together must belong to the same figure, because the gain comes from the first
        // and the wins and losses from the second.
        auto against = [&](Spread BalanceCell::*spread, std::map<long, double> BalanceCell::*bySeed,
                           const char* unit) -> std::string {
            if (!fresh || fresh == &cell) return "-";
            return GainCell(cell.*spread, fresh->*spread, cell.*bySeed, fresh->*bySeed, unit);
        };
        std::string runs = std::to_string(cell.sessions);
        if (cell.unfinished > 0) runs += " (" + std::to_string(cell.unfinished) + " unfinished)";
        const char* spread = "%.0f (%.0f-%.0f)";
        table += "| " + CharacterLabel(cell.character) + " | " + cell.config->label + " | " + runs + " | " +
                 Cell(cell.survival, spread) + " | " + Cell(cell.level, spread) + " | " +
                 Cell(cell.pacedLevelAt, spread) + " | " + Cell(cell.kills, spread) + " | " +
                 Cell(cell.coins, spread) + " | " +
                 against(&BalanceCell::survival, &BalanceCell::survivalBySeed, " s") + " | " +
                 against(&BalanceCell::pacedLevelAt, &BalanceCell::paceBySeed, " s") + " | " +
                 against(&BalanceCell::coins, &BalanceCell::coinsBySeed, "") + " |\n";
    }
    // The level number is inserted from the constant, here as in the headings, so the explanation
    // stays right when the paced level changes.
    table +=
        "\nEach figure: the median over the seeds (the lowest-the highest). Unfinished: still alive when "
        "the session's time was up; its survival is that time, and its coins are left out. Level " +
        paced +
        " at: when the run reached it, over the runs that did. Against a fresh save: the gain of the median, "
        "and the seeds on which the run with the talents did better (lasted longer, reached level " +
        paced +
        " sooner, earned more) and worse than the fresh save's run of "
        "the same character (ties left out), in bold when that many wins would come by chance less than "
        "once in twenty (p, the sign test).\n";
    return table;
}
