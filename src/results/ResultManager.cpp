/*
 * Zeroes three of a run's counts and touches no coins.
 */
#include "results/ResultManager.h"

void ResultManager::Init() {
    throwKnife = 0;
    enemyCount = 0;
    getGemCount = 0;
}
