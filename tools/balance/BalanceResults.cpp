/*
 * Reads the JSON reports of the balance runs and condenses them into cells, sessions and a
 * Markdown table. Read walks the folders by character, talent set-up and profile; ReadRun takes
 * the first run of each report and MakeCell gathers the seeds into medians and ranges. The session
 * folder is read separately, with every run of a report kept. Values stay keyed by seed next to
 * their spreads, because Table compares a talent set-up with the fresh save seed by seed. Missing
 * or unreadable reports drop out or count as empty instead of stopping the work.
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

// The figures of one run, finished or cut off by the session's end. An unfinished run has no coin
// figure; its zero must not enter the coin medians, which is why MakeCell checks the finished
// flag.
struct RunFigures {
    double survival = 0, level = 0, kills = 0, coins = 0;
    bool finished = true;
    std::vector<double> levelUps;  // seconds into the run, the first reaching level 2
};

// Returns an empty list when the entry is absent or not an array, and passes over elements that
// are not numbers.
std::vector<double> LevelUps(const nlohmann::json& holder) {
    std::vector<double> times;
    const nlohmann::json levelUps = holder.value("levelUps", nlohmann::json::array());
    if (!levelUps.is_array()) return times;
    for (const nlohmann::json& time : levelUps)
        if (time.is_number()) times.push_back(time.get<double>());
    return times;
}

// Looks up when the run reached kPacedLevel, or gives -1 if it never did. Level 10 is the ninth
// level-up and so sits at index 8.
double PacedLevelAt(const RunFigures& run) {
    const std::size_t index = kPacedLevel - 2;  // the first level-up reaches level 2
    return run.levelUps.size() > index ? run.levelUps[index] : -1;
}

// Parses without exceptions: a file that cannot be opened or parsed, or whose top level is not an
// object, comes back as an empty object. Callers can then use value() with defaults, which would
// throw on any other JSON type.
nlohmann::json ReadReport(const std::filesystem::path& file) {
    std::ifstream in(file);
    nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    if (report.is_discarded() || !report.is_object()) return nlohmann::json::object();
    return report;
}

RunFigures FinishedRun(const nlohmann::json& run) {
    return {run.value("survivalSeconds", 0.0), run.value("level", 0.0), run.value("kills", 0.0),
            run.value("coinsEarned", 0.0), true, LevelUps(run)};
}

// Fills the run from the first finished run of the report, or else from the battle still going on
// at exit. Returns false, with the run left as it was, when the report has neither.
bool ReadRun(const std::filesystem::path& file, RunFigures& run) {
    const nlohmann::json report = ReadReport(file);
    const nlohmann::json& runs = report.value("runs", nlohmann::json::array());
    if (!runs.empty()) {
        run = FinishedRun(runs.front());
        return true;
    }
    // Still in the first run when the session's time was up.
    const nlohmann::json clock =
        report.value("battle", nlohmann::json::object()).value("clock", nlohmann::json::object());
    const nlohmann::json hero = report.value("hero", nlohmann::json::object());
    const nlohmann::json counters =
        report.value("battle", nlohmann::json::object()).value("counters", nlohmann::json::object());
    if (clock.empty() || hero.empty()) return false;
    // The clock is split into minutes and seconds: minute 4 with 30 seconds is a survival of 270
    // s.
    run = {clock.value("minute", 0.0) * 60 + clock.value("seconds", 0.0),
           hero.value("level", 0.0),
           counters.value("enemyCount", 0.0),
           0,
           false,
           LevelUps(hero)};
    return true;
}

}  // namespace

// Takes the list by value because it sorts its own copy. An even count averages the two middle
// values: 10, 20, 40, 50 has the median 30. An empty list gives a default Spread, and the table
// code shows a dash for a count of 0.
Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {static_cast<int>(n), median, values.front(), values.back()};
}

namespace {

Spread SpreadOfSeeds(const std::map<long, double>& bySeed) {
    std::vector<double> values;
    for (const auto& [seed, value] : bySeed)
        values.push_back(value);
    return ::SpreadOf(std::move(values));
}

// The number of the seed in "<character>-<seed>.json", for ordering; -1 when it is none.
long SeedOf(const std::filesystem::path& file, const std::string& character) {
    const std::string stem = file.stem().string();
    if (stem.rfind(character + "-", 0) != 0) return -1;
    const std::string digits = stem.substr(character.size() + 1);
    // Only plain digits pass, so a stem such as "shaman-7-old" is turned away before stol would
    // read it as 7.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stol(digits);
}

// "+25 s, **19-6** (p 0.007)": the median's gain over the fresh save, and the seeds on which the
// talent did better and worse, in bold when that is beyond the seeds' spread.
std::string GainCell(const Spread& talent, const Spread& fresh, const std::map<long, double>& talentBySeed,
                     const std::map<long, double>& freshBySeed, const char* unit) {
    // Without values on both sides there is no gain to show.
    if (talent.count == 0 || fresh.count == 0) return "-";
    const SeedComparison c = SeedComparison::Of(talentBySeed, freshBySeed);
    const char* bold = c.Clear() ? "**" : "";
    char text[96];
    std::snprintf(text, sizeof text, "%+.0f%s, %s%d-%d%s (p %.2g)", talent.median - fresh.median, unit, bold,
                  c.wins, c.losses, bold, c.pValue);
    return text;
}

// The format must take three doubles, in the order median, lowest, highest; the one used by Table
// gives "312 (250-400)".
std::string Cell(const Spread& s, const char* format) {
    if (s.count == 0) return "-";
    char text[96];
    std::snprintf(text, sizeof text, format, s.median, s.min, s.max);
    return text;
}

}  // namespace

// The order matters: the charts and the plot use the index as the colour. The names also begin the
// report file names and are the keys of the saved talents.
const char* const BalanceResults::kCharacters[2] = {"battle-priest", "shaman"};

std::string CharacterLabel(const std::string& character) {
    return character == "shaman" ? "Shaman" : "Battle Priest";
}

const char* const BalanceResults::kProfiles[3] = {"idle", "casual", "skilled"};

namespace {

// Every <character>-<seed>.json of the folder, by seed.
std::map<long, std::filesystem::path> ReportsBySeed(const std::filesystem::path& folder,
                                                    const std::string& character) {
    std::map<long, std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that does not exist gives an empty loop instead of an
    // exception, so a set-up that was not run simply has no reports.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const long seed = SeedOf(entry.path(), character);
        if (seed >= 0 && entry.path().extension() == ".json") files[seed] = entry.path();
    }
    return files;
}

// The talent levels of a character's whole page: those of the set-up with every talent at its maximum.
int MaxTalentLevels(const std::vector<BalanceConfig>& configs, const std::string& character) {
    int sum = 0;
    for (const BalanceConfig& config : configs)
        if (config.id == "all")
            for (int level : character == "shaman" ? config.shamanLevels : config.battlePriestLevels)
                sum += level;
    return sum;
}

// Whether the save at the session's exit holds every talent level of the character's page.
bool FullyBought(const nlohmann::json& report, const std::string& character, int maxLevels) {
    const nlohmann::json levels = report.value("save", nlohmann::json::object())
                                      .value("talents", nlohmann::json::object())
                                      .value(character, nlohmann::json::array());
    int sum = 0;
    for (const nlohmann::json& level : levels)
        if (level.is_number_integer()) sum += level.get<int>();
    // Without a set-up of every talent the maximum is 0, which any sum would reach; the first test
    // keeps that from counting as bought out.
    return maxLevels > 0 && sum >= maxLevels;
}

BalanceCell MakeCell(const std::string& character, const std::string& profile, const BalanceConfig& config,
                     const std::map<long, RunFigures>& bySeed) {
    BalanceCell cell;
    cell.character = character;
    cell.profile = profile;
    // Only the address is kept, so the list of configs given to Read must outlive the results and
    // must not be resized meanwhile.
    cell.config = &config;
    cell.sessions = static_cast<int>(bySeed.size());
    std::vector<double> level, pacedLevelAt, kills;
    for (const auto& [seed, run] : bySeed) {
        cell.survivalBySeed[seed] = run.survival;
        cell.levelUpsBySeed[seed] = run.levelUps;
        level.push_back(run.level);
        const double paced = PacedLevelAt(run);
        if (paced >= 0) pacedLevelAt.push_back(paced);
        // The time is negated so that a larger value is better, as with survival: level 10 at 180
        // s becomes -180 and beats -200. Runs that never got there share one very low value, so
        // they lose to any that did and tie with each other.
        cell.paceBySeed[seed] = paced >= 0 ? -paced : kNeverReached;
        kills.push_back(run.kills);
        if (run.finished)
            cell.coinsBySeed[seed] = run.coins;
        else
            ++cell.unfinished;
    }
    cell.survival = SpreadOfSeeds(cell.survivalBySeed);
    cell.level = SpreadOf(level);
    cell.pacedLevelAt = SpreadOf(pacedLevelAt);
    cell.kills = SpreadOf(kills);
    cell.coins = SpreadOfSeeds(cell.coinsBySeed);
    return cell;
}

}  // namespace

BalanceResults BalanceResults::Read(const std::vector<BalanceConfig>& configs,
                                    const std::filesystem::path& runs) {
    BalanceResults results;
    for (const char* character : kCharacters) {
        for (const BalanceConfig& config : configs) {
            for (const char* profile : kProfiles) {
                std::map<long, RunFigures> bySeed;
                for (const auto& [seed, file] : ReportsBySeed(runs / config.id / profile, character)) {
                    RunFigures run;
                    if (ReadRun(file, run)) bySeed[seed] = run;
                }
                // A combination without a readable run gets no cell, so Find can return null for
                // it.
                if (bySeed.empty()) continue;
                results.cells_.push_back(MakeCell(character, profile, config, bySeed));
            }
        }
        const int talentLevels = MaxTalentLevels(configs, character);
        for (const char* profile : kProfiles) {
            SessionCell session{character, profile, {}, {}};
            for (const auto& [seed, file] : ReportsBySeed(runs / kSessionId / profile, character)) {
                const nlohmann::json report = ReadReport(file);
                std::vector<double> survival;
                int boughtOutBy = 0;
                for (const nlohmann::json& run : report.value("runs", nlohmann::json::array())) {
                    survival.push_back(run.value("survivalSeconds", 0.0));
                    // The first run that starts the full sum of levels in its figures dates the
                    // purchase to the run before it: first seen in run 6 gives 5. Zero stands for
                    // not bought out.
                    if (boughtOutBy == 0 && talentLevels > 0 && run.value("talentLevels", 0) >= talentLevels)
                        boughtOutBy = static_cast<int>(survival.size()) - 1;
                }
                // Bought out after the session's last run: the save at exit shows it.
                if (boughtOutBy == 0 && FullyBought(report, character, talentLevels))
                    boughtOutBy = static_cast<int>(survival.size());
                // The list is moved away here, so this has to come after the last use of its size
                // above.
                session.survivalBySeed[seed] = std::move(survival);
                session.boughtOutBySeed[seed] = boughtOutBy;
            }
            if (!session.survivalBySeed.empty()) results.sessions_.push_back(std::move(session));
        }
    }
    return results;
}

// The pointer leads into the results' own list and is valid only as long as they live unchanged.
// Null means there is no such cell.
const BalanceCell* BalanceResults::Find(const std::string& character, const std::string& profile,
                                        const std::string& config) const {
    for (const BalanceCell& cell : cells_)
        if (cell.character == character && cell.profile == profile && cell.config->id == config) return &cell;
    return nullptr;
}

std::string BalanceResults::Table() const {
    const std::string paced = std::to_string(kPacedLevel);
    std::string table = "| character | player | talents | runs | survival s | level | level " + paced +
                        " at s | kills | coins | survival against a fresh save | level " + paced +
                        " against a fresh save | coins against a fresh save |\n"
                        "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const BalanceCell& cell : cells_) {
        const BalanceCell* fresh = Find(cell.character, cell.profile, "fresh");
        // Member pointers let one helper serve three columns, each naming a spread for the medians
        // and a map for the seed comparison. The fresh row itself, and rows without a fresh
        // counterpart, get a dash.
        auto against = [&](Spread BalanceCell::*spread, std::map<long, double> BalanceCell::*bySeed,
                           const char* unit) -> std::string {
            if (!fresh || fresh == &cell) return "-";
            return GainCell(cell.*spread, fresh->*spread, cell.*bySeed, fresh->*bySeed, unit);
        };
        std::string runs = std::to_string(cell.sessions);
        if (cell.unfinished > 0) runs += " (" + std::to_string(cell.unfinished) + " unfinished)";
        const char* spread = "%.0f (%.0f-%.0f)";
        // The cells must follow the order of the twelve header columns. In the pace column the
        // gain comes from the plain times but the wins from the negated ones, so reaching the
        // level 12 s sooner shows as "-12 s" beside more wins than losses.
        table += "| " + CharacterLabel(cell.character) + " | " + cell.profile + " | " + cell.config->label + " | " + runs + " | " +
                 Cell(cell.survival, spread) + " | " + Cell(cell.level, spread) + " | " +
                 Cell(cell.pacedLevelAt, spread) + " | " + Cell(cell.kills, spread) + " | " +
                 Cell(cell.coins, spread) + " | " +
                 against(&BalanceCell::survival, &BalanceCell::survivalBySeed, " s") + " | " +
                 against(&BalanceCell::pacedLevelAt, &BalanceCell::paceBySeed, " s") + " | " +
                 against(&BalanceCell::coins, &BalanceCell::coinsBySeed, "") + " |\n";
    }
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
