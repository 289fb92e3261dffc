#pragma once
// The run's statistics and the result screen shown after the hero's death.

#include "core/SingletonManager.h"

class ResultManager : public SingletonManager<ResultManager> {
public:
    // False until the first result screen ever has drawn its coin lottery; the title lets the
    // player skip its intro only from then on.
    bool isFirstPlay = false;

    // Zeroes the run's kill and gem counts (filled in with the run statistics).
    void Init() {}
    // Opens the result window after the game-over button (filled in with the result screen).
    void ShowResult() {}

protected:
    void ManagerAwake() override {}
    void ManagerStart() override {}
};
