#pragma once
// The run's statistics and the result screen shown after the hero's death.
//
//   ResultManager::Inst->EnemyCount();    // an enemy's death step
//   ResultManager::Inst->GetGemCount();   // an experience gem collected
//   ResultManager::Inst->GetCoinCount();  // a coin collected
//
// Kills and gems count from one run start (Init) to the next; the coin count runs until the
// player leaves the result screen, which credits it.

#include <cstdint>

#include "core/SingletonManager.h"

class ResultManager : public SingletonManager<ResultManager> {
public:
    // False until the first result screen ever has drawn its coin lottery; the title lets the
    // player skip its intro only from then on.
    bool isFirstPlay = false;

    std::int32_t enemyCount = 0;    // enemies defeated this run
    std::int32_t getGemCount = 0;   // experience gems collected this run
    std::int32_t getCoinCount = 0;  // coins collected, until the result screen credits them
    std::int32_t throwKnife = 0;    // knives thrown (nothing counts them yet)
    std::int32_t angelCount = 0;    // angels defeated (nothing counts them yet)

    // Zeroes the run's knife, kill and gem counts; coins and angels are left as they are.
    void Init();
    // Opens the result window after the game-over button (filled in with the result screen).
    void ShowResult() {}

    void EnemyCount() { ++enemyCount; }
    void GetGemCount() { ++getGemCount; }
    void GetCoinCount() { ++getCoinCount; }
    void KnifeCount() { ++throwKnife; }
    void AngelCount() { ++angelCount; }

protected:
    void ManagerAwake() override {}
    void ManagerStart() override {}
};
