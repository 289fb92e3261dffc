#pragma once
// The balance report's line charts. The level pace: for the casual and the skilled profile, the
// level of each character's median fresh-save run over time (the median time of every level-up),
// up to the median survival. The sessions: for each profile, the median survival of each run of
// a session, with the run that bought out the shop marked.
//
//   DrawLevelPace(results, "out/balance-levels.png");
//   DrawSessions(results, "out/balance-sessions.png");   // false, and nothing drawn, without sessions

#include <string>

#include "BalanceResults.h"

bool DrawLevelPace(const BalanceResults& results, const std::string& path);
bool DrawSessions(const BalanceResults& results, const std::string& path);
