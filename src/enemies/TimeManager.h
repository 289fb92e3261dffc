#pragma once
// The run clock and the timed spawn schedule.

#include "core/SingletonManager.h"

class TimeManager : public SingletonManager<TimeManager> {
public:
    // Clock at 00 : 00 and running, spawn timers at 0 (filled in with the game clock).
    void Init() {}
    // Stops the clock and the schedule at game over (filled in with the game clock).
    void StopTimer() {}

protected:
    void ManagerAwake() override {}
    void ManagerStart() override {}
};
