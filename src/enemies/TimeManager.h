#pragma once
// The run clock and the timed spawn schedule. While a run is played the clock counts minutes and
// seconds of scaled time, shows them as "MM : SS" and walks the fixed schedule of waves.
//
//   TimeManager::Inst->Init();        // run start: 00 : 00, every repeat timer at 0, running
//   TimeManager::Inst->StopTimer();   // game over: the clock and the waves stop, the time stays
//   int shownMinute = TimeManager::Inst->minute;
//
// The scene sets the clock label and gives spawnTimerList one entry per repeat timer (16).
// With DebugManager's isDebugMode on, the clock runs but no wave is spawned.

#include <string>
#include <vector>

#include "framework/SingletonManager.h"
#include "enemies/EnemyTimer.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiText.h"

class TimeManager : public SingletonManager<TimeManager> {
public:
    int minute = 0;     // whole minutes of the run
    float seconds = 0;  // seconds within the minute, below 60 after each frame
    bool isGamePlaying = false;
    engine::Ref<engine::UiText> timeViewText;  // the clock label
    std::vector<float> spawnTimerList;         // one repeat timer per timer number, in seconds

    void Init();
    void StopTimer();
    // Back to 0 : 00 without touching the label, the repeat timers or the running flag.
    void ResetTimer();

    // "MM : SS", each at least two digits.
    static std::string ClockText(int minute, float seconds);
    // The waves in the order they are evaluated every frame.
    static const std::vector<EnemyTimer>& Schedule();
    // What an enemy spawned in this minute of the run multiplies its hit points and attack by:
    // 1 before fromMinute, then factor once more each minute (factor^1 in fromMinute). A factor of 0
    // or less counts as 1.
    static float Escalation(int minute, int fromMinute, float factor);

protected:
    // Fills in its steps of the run's start and end (core/RunSteps.h).
    void ManagerAwake() override;
    void Update() override;

private:
    float prevUpdateSeconds = 0;

    void GameTimer();
    void UpdateLabel();
    void EnemySpawn();
    void RunRow(const EnemyTimer& row);
    // Advances the timer by the frame time; true, with the timer back at 0, once it reaches period.
    bool TimerReached(int timerListIndex, int period);
};
