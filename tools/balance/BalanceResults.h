#pragma once
// The first runs of the balance report's sessions, gathered by set-up and character, and their
// figures: the median and the range over the seeds.
//
//   BalanceResults results = BalanceResults::Read(configs, "out/runs");
//   std::string table = results.Table();                 // a Markdown table
//
// The table sets each talent's runs against the fresh save's of the same character, seed by seed:
// on how many seeds the talent's run lasted longer (reached level 10 sooner, earned more), and whether that is beyond the
// spread of the seeds (SeedComparison).
//
// A session's report is out/runs/<config id>/<character>-<seed>.json (the game's --report). Its
// first finished run counts; a session that ended in its first run (its --seconds were up) counts
// with the figures it had then and is marked unfinished, but not for the coins: the purse is only
// credited on the result screen.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BalanceConfigs.h"

struct Spread {
    int count = 0;  // of the values it sums up; none: the figures are 0
    double median = 0, min = 0, max = 0;
};

struct BalanceCell {
    std::string character;  // "battle-priest" or "shaman"
    const BalanceConfig* config = nullptr;
    int sessions = 0;
    int unfinished = 0;
    Spread survival, level, kills, coins;
    Spread pacedLevelAt;            // when the run reached level 10, over the runs that did
    std::map<long, double> survivalBySeed;  // one per session
    std::map<long, double> coinsBySeed;     // of the finished runs
    std::map<long, double> paceBySeed;      // minus the time level 10 was reached; never: the lowest
};

class BalanceResults {
public:
    static const char* const kCharacters[2];

    static BalanceResults Read(const std::vector<BalanceConfig>& configs, const std::filesystem::path& runs);

    // By character, then set-up, in the order of the set-ups; cells without sessions are left out.
    const std::vector<BalanceCell>& cells() const { return cells_; }
    std::string Table() const;

private:
    std::vector<BalanceCell> cells_;
};

// "Battle Priest" for "battle-priest".
std::string CharacterLabel(const std::string& character);
