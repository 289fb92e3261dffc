#pragma once
// One row of the run's spawn schedule: in which minutes it is active, which repeat timer it
// advances, how often it fires and what it spawns.

#include <climits>

#include "enemies/ObjectName.h"

enum class SpawnKind {
    EnemySpawnLoop,                      // quantity singles on every side area
    EnemyGroupSpawnLoop,                 // quantity groups of size on every side area
    EnemySpawnLoopRandomDirection,       // quantity singles on one random side
    EnemyGroupSpawnLoopRandomDirection,  // quantity groups of size on one random side
    ProbabilityRandomSpawn,              // with a chance in percent, quantity singles on one random side
};

struct EnemyTimer {
    // Active while firstMinute <= minute <= lastMinute and seconds >= fromSeconds.
    int firstMinute = INT_MIN;
    int lastMinute = INT_MAX;
    float fromSeconds = 0;

    SpawnKind kind = SpawnKind::EnemySpawnLoop;
    int timerListIndex = 0;  // the repeat timer it advances; rows may share one
    int time = 0;            // period in whole seconds
    ObjectName objectIndex = ObjectName::Crab;
    int size = 0;             // members per group
    int quantity = 0;         // singles or groups per spawn
    float probability = 100;  // percent, for ProbabilityRandomSpawn

    bool IsActive(int minute, float seconds) const {
        return minute >= firstMinute && minute <= lastMinute && seconds >= fromSeconds;
    }
};
