#pragma once
// Draws the balance report's picture: for each character, one row per talent set-up with the
// median survival of its first runs as a bar, the range over the seeds as a line and every seed as
// a dot, the median level, kills and coins written under it, over a band that marks the survival
// the game aims at for a fresh save.
//
//   if (!DrawBalancePlot(results, "out/balance.png")) fail();

#include <string>

#include "BalanceResults.h"

bool DrawBalancePlot(const BalanceResults& results, const std::string& path, double targetFrom,
                     double targetTo);
