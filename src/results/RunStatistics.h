#pragma once
// What the game counts while a run is played, for the result screen to show and pay, and what
// each finished run came to.
//
//   statistics.EnemyCount();   // an enemy's death step
//   statistics.Init();         // a run starts: kills, gems and knives from zero
//
// Kills and gems count from one run start (Init) to the next; the coin count runs until the
// player leaves the result screen, which also adds a first result's gift to it.

#include <cstdint>
#include <vector>

#include "results/RunRecord.h"

class RunStatistics {
public:
    std::int32_t enemyCount = 0;    // enemies defeated this run
    std::int32_t getGemCount = 0;   // experience gems collected this run
    std::int32_t getCoinCount = 0;  // coins collected, until the result screen is left
    std::int32_t throwKnife = 0;    // knives thrown (nothing counts them yet)
    std::int32_t angelCount = 0;    // angels defeated (nothing counts them yet)

    // Every run that has been through the result screen since launch, oldest first.
    std::vector<RunRecord> finishedRuns;

    // Zeroes the run's knife, kill and gem counts; coins and angels are left as they are.
    void Init() {
        throwKnife = 0;
        enemyCount = 0;
        getGemCount = 0;
    }
    void EnemyCount() { ++enemyCount; }
    void GetGemCount() { ++getGemCount; }
    void GetCoinCount() { ++getCoinCount; }
    void KnifeCount() { ++throwKnife; }
    void AngelCount() { ++angelCount; }
};
