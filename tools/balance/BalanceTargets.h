#pragma once
// What the balance report aims at, set against its figures: the level pace of the first runs (the
// median time of every level-up), the longer sessions (survival run by run, and the run that buys
// out the character's talent page), and the table of targets, each met or not, with the command
// that measured it.
//
//   BalanceTargets targets(results, "out/runs", 20);
//   std::string markdown = targets.PaceTable() + targets.SessionTable() + targets.Table();
//
// The command of a figure is the one scripts/balance.sh wrote beside its reports
// (out/runs/<config id>/<profile>/command.txt).

#include <filesystem>
#include <string>
#include <vector>

#include "BalanceResults.h"

// The median time of each level-up over the seeds: a run that never reached a level counts as
// later than every one that did; -1 where half the runs or more never did.
std::vector<double> MedianLevelUps(const BalanceCell& cell);

// Over the seeds, the median survival of each run of a session; a seed whose session ended before
// that run is left out. -1 where no seed has that run.
std::vector<double> MedianSurvivalByRun(const SessionCell& session);

class BalanceTargets {
public:
    // levelCap: a fresh save's level cap.
    BalanceTargets(const BalanceResults& results, std::filesystem::path runs, int levelCap);

    std::string PaceTable() const;
    std::string SessionTable() const;
    std::string Table() const;

private:
    std::string Command(const std::string& config, const std::string& profile) const;

    const BalanceResults& results_;
    std::filesystem::path runs_;
    int levelCap_;
};
