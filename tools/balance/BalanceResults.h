#pragma once
// The first runs of the balance report's sessions, gathered by set-up, player profile and
// character, and their figures: the median and the range over the seeds; and the longer sessions
// (several runs each, the bot buying talents between them), by profile and character.
//
//   BalanceResults results = BalanceResults::Read(configs, "out/runs");
//   std::string table = results.Table();                 // a Markdown table
//
// The table sets each talent's runs against the fresh save's of the same character, seed by seed:
// on how many seeds the talent's run lasted longer (reached level 10 sooner, earned more), and whether that is beyond the
// spread of the seeds (SeedComparison).
//
// A session's report is out/runs/<config id>/<profile>/<character>-<seed>.json (the game's --report),
// a longer session's out/runs/session/<profile>/<character>-<seed>.json. A first-run session's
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
    std::string profile;    // how the bot played: "idle", "casual" or "skilled"
    const BalanceConfig* config = nullptr;
    int sessions = 0;
    int unfinished = 0;
    Spread survival, level, kills, coins;
    Spread pacedLevelAt;            // when the run reached level 10, over the runs that did
    std::map<long, double> survivalBySeed;  // one per session
    std::map<long, double> coinsBySeed;     // of the finished runs
    std::map<long, double> paceBySeed;      // minus the time level 10 was reached; never: the lowest
    std::map<long, std::vector<double>> levelUpsBySeed;  // seconds into the run, the first reaching level 2
};

// Sessions of several runs from a fresh save, the bot buying talents between runs.
struct SessionCell {
    std::string character, profile;
    std::map<long, std::vector<double>> survivalBySeed;  // of each run, in order
    std::map<long, int> boughtOutBySeed;  // the run whose coins bought the page's last talent; 0: never
};

class BalanceResults {
public:
    static const char* const kCharacters[2];
    static const char* const kProfiles[3];
    static constexpr const char* kSessionId = "session";  // the folder of the longer sessions

    static BalanceResults Read(const std::vector<BalanceConfig>& configs, const std::filesystem::path& runs);

    // By character, then set-up, in the order of the set-ups; cells without sessions are left out.
    const std::vector<BalanceCell>& cells() const { return cells_; }
    const std::vector<SessionCell>& sessions() const { return sessions_; }
    // The cell of that character, profile and set-up id, or null.
    const BalanceCell* Find(const std::string& character, const std::string& profile,
                            const std::string& config) const;
    std::string Table() const;

private:
    std::vector<BalanceCell> cells_;
    std::vector<SessionCell> sessions_;
};

// The median and the range of the values.
Spread SpreadOf(std::vector<double> values);

// "Battle Priest" for "battle-priest".
std::string CharacterLabel(const std::string& character);
