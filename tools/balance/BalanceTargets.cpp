/*
 * Sets the balance report's figures against fixed targets and prints them as three Markdown
 * tables. Per-seed lists are first boiled down to medians, in which a seed that never got
 * somewhere counts as infinitely late instead of being dropped. The pace and target tables share
 * the level-up medians, the session and target tables the medians by run. A negative time or run
 * number means "never" throughout, and has to be tested before a figure is compared with an upper
 * bound. The target table collects its rows first and prints them at the end; figures whose cell
 * is absent give no row.
 */
#include "BalanceTargets.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <utility>

namespace {

// Sorts after every real time and survives averaging, so a median that touches a missing run comes
// out infinite too.
constexpr double kNever = std::numeric_limits<double>::infinity();
// In seconds, like the level-up times it is compared with.
constexpr double kEarlyMinutes = 300;  // the first five minutes, where the level pace is judged

// The format must take exactly one double; text beyond 63 characters is cut off.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Seconds(double seconds) {
    return seconds < 0 ? "never" : Format("%.0f s", seconds);
}

// The median of the values, counting `missing` more values that are later than any.
double MedianWithMissing(std::vector<double> values, std::size_t missing) {
    // Missing runs count towards n but are not stored. With 20 and 30 plus one missing, n is 3 and
    // the median is 30; with two missing, n is 4, the middle pair is 30 and infinity, and the
    // result is -1.
    const std::size_t n = values.size() + missing;
    if (n == 0) return -1;
    std::sort(values.begin(), values.end());
    auto at = [&](std::size_t i) { return i < values.size() ? values[i] : kNever; };
    const double median = n % 2 ? at(n / 2) : (at(n / 2 - 1) + at(n / 2)) / 2;
    return median == kNever ? -1 : median;
}

// Times are in seconds into the run. The defaults are what a run without level-ups keeps: no gap,
// and an infinite tightest time that passes any lower bound.
struct Pace {
    double first = -1;       // the first level-up
    double widestGap = 0;    // between two level-ups, the first of them within the first five minutes
    double tightest = kNever;  // the shortest time three level-ups took, within the first five minutes
    double capAt = -1;       // when the level cap was reached; -1: never
};

// Expects rising times, the first for level 2. Only the level-up that opens a gap or a group of
// three has to lie within the early minutes: of 20, 50, 290, 380 and 400 the gap 290 to 380 still
// counts, the one after it does not, so the widest is 240 and the tightest three take 110.
Pace PaceOf(const std::vector<double>& t, int levelCap) {
    Pace pace;
    std::vector<double> reached;
    for (double time : t) {
        if (time < 0) break;
        reached.push_back(time);
    }
    if (!reached.empty()) pace.first = reached.front();
    // Adding to i instead of subtracting from size() keeps the unsigned bound from wrapping round
    // when the list is empty.
    for (std::size_t i = 0; i + 1 < reached.size() && reached[i] < kEarlyMinutes; ++i)
        pace.widestGap = std::max(pace.widestGap, reached[i + 1] - reached[i]);
    for (std::size_t i = 0; i + 2 < reached.size() && reached[i] < kEarlyMinutes; ++i)
        pace.tightest = std::min(pace.tightest, reached[i + 2] - reached[i]);
    // Index 0 is level 2, so a cap of 20 is found at index 18. The clamp keeps a small cap from
    // turning into a huge unsigned index.
    const auto capIndex = static_cast<std::size_t>(std::max(levelCap - 2, 0));
    if (capIndex < reached.size()) pace.capAt = reached[capIndex];
    return pace;
}

// The larger over the smaller, so at least 1 whichever comes first. A zero or negative figure
// gives infinity, which fails every "within" target.
double Ratio(double a, double b) {
    if (a <= 0 || b <= 0) return kNever;
    return std::max(a, b) / std::min(a, b);
}

// The run that buys out the page, as the median over the seeds; never-bought sessions count as later.
double MedianBoughtOut(const SessionCell& session) {
    // Bought out in runs 30 and 40 and once never (stored as 0) gives a median of 40, not 35.
    std::vector<double> runs;
    std::size_t never = 0;
    for (const auto& [seed, run] : session.boughtOutBySeed)
        if (run > 0)
            runs.push_back(run);
        else
            ++never;
    return MedianWithMissing(runs, never);
}

// The mean of the medians of `count` runs from `first` (0-based), over those that exist.
double MeanOfRuns(const std::vector<double>& medians, std::size_t first, std::size_t count) {
    // Negative medians are skipped and a range past the end is cut short, so the divisor is the
    // number of runs really added; with none the result is -1.
    double sum = 0;
    int n = 0;
    for (std::size_t i = first; i < std::min(first + count, medians.size()); ++i)
        if (medians[i] >= 0) {
            sum += medians[i];
            ++n;
        }
    return n ? sum / n : -1;
}

struct Row {
    std::string target, figure;
    bool met = false;
    std::string command;
};

}  // namespace

// Entry k belongs to level k + 2. The lists may differ in length, so the longest one sets how many
// levels are tried.
std::vector<double> MedianLevelUps(const BalanceCell& cell) {
    std::size_t most = 0;
    for (const auto& [seed, times] : cell.levelUpsBySeed)
        most = std::max(most, times.size());
    std::vector<double> medians;
    for (std::size_t k = 0; k < most; ++k) {
        std::vector<double> times;
        std::size_t missing = 0;
        for (const auto& [seed, levelUps] : cell.levelUpsBySeed)
            if (k < levelUps.size())
                times.push_back(levelUps[k]);
            else
                ++missing;
        const double median = MedianWithMissing(times, missing);
        // A seed missing at this level is missing at every later one, so no later median could
        // exist. The list therefore ends here and holds no -1.
        if (median < 0) break;
        medians.push_back(median);
    }
    return medians;
}

std::vector<double> MedianSurvivalByRun(const SessionCell& session) {
    std::size_t most = 0;
    for (const auto& [seed, runs] : session.survivalBySeed)
        most = std::max(most, runs.size());
    std::vector<double> medians;
    for (std::size_t k = 0; k < most; ++k) {
        std::vector<double> survival;
        // Shorter sessions drop out instead of counting as late, so the later medians rest on
        // fewer seeds.
        for (const auto& [seed, runs] : session.survivalBySeed)
            if (k < runs.size()) survival.push_back(runs[k]);
        medians.push_back(survival.empty() ? -1 : SpreadOf(survival).median);
    }
    return medians;
}

// Only a reference to the results is kept: they must outlive this object.
BalanceTargets::BalanceTargets(const BalanceResults& results, std::filesystem::path runs, int levelCap)
    : results_(results), runs_(std::move(runs)), levelCap_(levelCap) {}

// The first line of the file, in backticks as Markdown code. A file that is absent or starts with
// an empty line leaves the string empty and gives a dash.
std::string BalanceTargets::Command(const std::string& config, const std::string& profile) const {
    std::ifstream in(runs_ / config / profile / "command.txt");
    std::string line;
    std::getline(in, line);
    return line.empty() ? "-" : "`" + line + "`";
}

std::string BalanceTargets::PaceTable() const {
    std::string table =
        "| character | player | talents | runs | level-ups: the median time of each, in s (level 2, 3, ...) |\n"
        "|---|---|---|---|---|\n";
    // Each cell's config must be set, as its label is printed.
    for (const BalanceCell& cell : results_.cells()) {
        if (cell.profile == "idle") continue;
        std::string times;
        for (double t : MedianLevelUps(cell))
            times += (times.empty() ? "" : ", ") + Format("%.0f", t);
        table += "| " + CharacterLabel(cell.character) + " | " + cell.profile + " | " + cell.config->label +
                 " | " + std::to_string(cell.sessions) + " | " + (times.empty() ? "none" : times) + " |\n";
    }
    table +=
        "\nThe median over the seeds of the time of each level-up: a run that ended before a level counts as "
        "later than every run that reached it, and the list ends where half the runs never got there.\n";
    return table;
}

std::string BalanceTargets::SessionTable() const {
    // Without sessions there is no heading or footnote either.
    if (results_.sessions().empty()) return "";
    std::string table =
        "| character | player | sessions | shop bought out in run | median survival s of run 1, 2, 3, ... |\n"
        "|---|---|---|---|---|\n";
    for (const SessionCell& session : results_.sessions()) {
        // The range covers just the sessions that bought out, while the median counts the others
        // as well: runs 30, 40 and never read "40 (median), 30-40, 1 never".
        std::vector<double> boughtOut;
        int never = 0;
        for (const auto& [seed, run] : session.boughtOutBySeed)
            if (run > 0)
                boughtOut.push_back(run);
            else
                ++never;
        std::string cell = Seconds(MedianBoughtOut(session)) == "never"
                               ? "never (median)"
                               : Format("%.0f (median)", MedianBoughtOut(session));
        if (!boughtOut.empty()) {
            const Spread spread = SpreadOf(boughtOut);
            cell += Format(", %.0f", spread.min) + Format("-%.0f", spread.max);
        }
        if (never > 0) cell += ", " + std::to_string(never) + " never";
        std::string survival;
        for (double s : MedianSurvivalByRun(session))
            survival += (survival.empty() ? "" : ", ") + Format("%.0f", s);
        table += "| " + CharacterLabel(session.character) + " | " + session.profile + " | " +
                 std::to_string(session.survivalBySeed.size()) + " | " + cell + " | " + survival + " |\n";
    }
    table +=
        "\nEach session starts from a fresh save and plays one character, the bot buying the cheapest talent it "
        "can afford after every run. Bought out in run: the run whose coins paid for the page's last talent "
        "(never: not within the session).\n";
    return table;
}

std::string BalanceTargets::Table() const {
    std::vector<Row> rows;
    auto fresh = [&](const char* character, const char* profile) {
        return results_.Find(character, profile, "fresh");
    };
    for (const char* character : BalanceResults::kCharacters) {
        const std::string who = CharacterLabel(character);
        if (const BalanceCell* idle = fresh(character, "idle"))
            rows.push_back({who + ", idle: survives 30 s or more (median)", Seconds(idle->survival.median),
                            idle->survival.median >= 30, Command("fresh", "idle")});
        if (const BalanceCell* casual = fresh(character, "casual")) {
            rows.push_back({who + ", casual: the first run lasts 2-4 min (median)",
                            Seconds(casual->survival.median),
                            casual->survival.median >= 120 && casual->survival.median <= 240,
                            Command("fresh", "casual")});
            // Two level-ups mean level 3, as the first reaches level 2. Sessions cut short stay in
            // the divisor, and the unrounded share is judged: 43 of 48 prints as 90 % but is not
            // met.
            int level3 = 0;
            for (const auto& [seed, levelUps] : casual->levelUpsBySeed)
                if (levelUps.size() >= 2) ++level3;
            const double share = 100.0 * level3 / std::max(casual->sessions, 1);
            rows.push_back({who + ", casual: 90 % of first runs reach level 3", Format("%.0f %%", share),
                            share >= 90, Command("fresh", "casual")});
        }
        if (const BalanceCell* skilled = fresh(character, "skilled"))
            rows.push_back({who + ", skilled: the first run lasts 5-8 min (median)",
                            Seconds(skilled->survival.median),
                            skilled->survival.median >= 300 && skilled->survival.median <= 480,
                            Command("fresh", "skilled")});
        for (const char* profile : {"casual", "skilled"}) {
            const BalanceCell* cell = fresh(character, profile);
            if (!cell) continue;
            const Pace pace = PaceOf(MedianLevelUps(*cell), levelCap_);
            const std::string command = Command("fresh", profile);
            const std::string prefix = who + ", " + profile + ": ";
            rows.push_back({prefix + "the first level-up at 15-30 s (median)", Seconds(pace.first),
                            pace.first >= 15 && pace.first <= 30, command});
            // Without any level-up the widest gap is 0, so the first level-up is asked for as
            // well.
            rows.push_back({prefix + "no gap over 60 s between level-ups in the first 5 min",
                            "widest " + Seconds(pace.widestGap), pace.first >= 0 && pace.widestGap <= 60,
                            command});
            // Fewer than three level-ups leave the time infinite, which meets the target.
            rows.push_back({prefix + "never three level-ups within 10 s in the first 5 min",
                            pace.tightest == kNever ? "fewer than three" : "tightest " + Seconds(pace.tightest),
                            pace.tightest >= 10, command});
            // With a median survival of 400 s the last minute starts at 340 s: a cap at 350 s
            // meets the target, one at 300 s does not, and a cap never reached does.
            const double lastMinute = cell->survival.median - 60;
            rows.push_back({prefix + "the level cap, if reached, not before the median run's last minute",
                            "cap at " + Seconds(pace.capAt) + ", last minute from " + Seconds(lastMinute),
                            pace.capAt < 0 || pace.capAt >= lastMinute, command});
        }
    }
    for (const char* profile : BalanceResults::kProfiles) {
        const BalanceCell* priest = fresh("battle-priest", profile);
        const BalanceCell* shaman = fresh("shaman", profile);
        // A comparison needs both characters.
        if (!priest || !shaman) continue;
        const double survival = Ratio(priest->survival.median, shaman->survival.median);
        const double coins = Ratio(priest->coins.median, shaman->coins.median);
        const std::string command = Command("fresh", profile);
        rows.push_back({std::string(profile) + ": the characters within 1.3 x in median survival",
                        Format("%.2f x", survival), survival <= 1.3, command});
        rows.push_back({std::string(profile) + ": the characters within 1.3 x in median coins",
                        Format("%.2f x", coins), coins <= 1.3, command});
    }
    for (const SessionCell& session : results_.sessions()) {
        const bool casual = session.profile == "casual";
        if (!casual && session.profile != "skilled") continue;
        const double from = casual ? 30 : 15, to = casual ? 60 : 40;
        const double boughtOut = MedianBoughtOut(session);
        const std::string who = CharacterLabel(session.character) + ", " + session.profile + ": ";
        const std::string command = Command(BalanceResults::kSessionId, session.profile);
        // A median of "never" is -1 and fails the lower bound.
        rows.push_back({who + Format("the shop bought out in %.0f", from) + Format("-%.0f runs (median of the sessions)", to),
                        boughtOut < 0 ? "never" : Format("run %.0f", boughtOut),
                        boughtOut >= from && boughtOut <= to, command});
        if (casual) {
            const std::vector<double> medians = MedianSurvivalByRun(session);
            // A median of 35.5 is cut to 35, so the late window is indices 30 to 34, runs 31 to
            // 35. Without a buy-out it is the last five runs. With five runs or fewer both windows
            // are the same and the target is not met.
            const std::size_t until = boughtOut > 0 ? static_cast<std::size_t>(boughtOut) : medians.size();
            const double early = MeanOfRuns(medians, 0, 5);
            const double late = MeanOfRuns(medians, until >= 5 ? until - 5 : 0, 5);
            rows.push_back({who + "median survival rising over the runs to the buy-out",
                            "runs 1-5 " + Seconds(early) + ", the 5 before it " + Seconds(late),
                            early >= 0 && late > early, command});
        }
    }
    for (const char* character : BalanceResults::kCharacters) {
        const BalanceCell* maxed = results_.Find(character, "skilled", "all");
        if (!maxed) continue;
        const std::string who = CharacterLabel(character) + ", skilled, every talent at its maximum: ";
        rows.push_back({who + "the run lasts 15-30 min (median)", Seconds(maxed->survival.median),
                        maxed->survival.median >= 900 && maxed->survival.median <= 1800, Command("all", "skilled")});
        // Coins are kept for finished runs only, so walking them skips sessions cut short, which
        // still count in the divisor: 19 of 20 within 2400 s is 95 %. Every seed here must also
        // have a survival entry, or at() throws.
        int over = 0;
        for (const auto& [seed, coins] : maxed->coinsBySeed)
            if (maxed->survivalBySeed.at(seed) <= 2400) ++over;
        const double share = 100.0 * over / std::max(maxed->sessions, 1);
        rows.push_back({who + "95 % of runs over by 40 min", Format("%.0f %%", share), share >= 95,
                        Command("all", "skilled")});
    }

    std::string table = "| target | measured | met | command |\n|---|---|---|---|\n";
    for (const Row& row : rows)
        table += "| " + row.target + " | " + row.figure + " | " + (row.met ? "yes" : "**no**") + " | " +
                 row.command + " |\n";
    return table;
}
