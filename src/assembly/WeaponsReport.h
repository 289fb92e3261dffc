#pragma once
// The weapons' and items' part of the --report summary: the hero's hit points, the barrier, the
// in-run item levels with the run's coins, and the projectiles alive by kind.
//
//   report["weapons"] = WeaponsReport();
//   // {"hp": {"current": 76, "max": 100},     (max: the run's life)
//   //  "barrier": {"shown": true, "current": 1, "max": 1},
//   //  "items": {"Attack": 1, "Speed": 0, "Penetration": 2, "PickUp": 0, "coins": 3},
//   //  "projectiles": {"Knife": 2, "DeathHand": 0, "knifePool": 4, "deathHandPool": 0}}
//
// A manager missing from the scene leaves its part out.

#include <nlohmann/json.hpp>

nlohmann::json WeaponsReport();
