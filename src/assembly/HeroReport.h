#pragma once
// The hero's growth for the --report summary: level, experience, hit points, the pickups
// collected by kind and the run-clock time of every level-up.
//
//   report["hero"].update(HeroReport());
//   // {"level": 6, "exp": 4, "hp": 72, "pickups": {"gems": 61, "coins": 9, "items": 2,
//   //  "food": 1, "garlic": 1}, "levelUps": [21.4, 38.0, ...]}
//
// A manager missing from the scene leaves its part out.

#include <nlohmann/json.hpp>

nlohmann::json HeroReport();
