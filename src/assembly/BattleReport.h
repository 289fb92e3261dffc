#pragma once
// The battle's part of the --report summary: the run clock, the run's counters and the enemies
// alive on the field, counted by template name.
//
//   report["battle"] = BattleReport();
//   // {"clock": {"minute": 2, "seconds": 13.4, "text": "02 : 13", "running": true},
//   //  "counters": {"enemyCount": 41, "getGemCount": 30, "getCoinCount": 2},
//   //  "enemies": {"Crab": 12, "Creeper": 20}, "enemyTotal": 32}
//
// A manager missing from the scene leaves its part out.

#include <nlohmann/json.hpp>

nlohmann::json BattleReport();
