/*
 * Keeps the run's clock and spawns enemies and pickups by a fixed schedule. Each frame of a
 * running game, Update advances minute and seconds, then goes through the rows whose window is
 * open. A row adds the frame time to its repeat timer and, once its period is reached, asks
 * EnemyGenerator for its spawn. The run starts and stops all this through the two steps set in
 * ManagerAwake, and Init must come first, since it clears the timers and sets the clock going.
 */
#include "enemies/TimeManager.h"

#include <cmath>

#include "core/DebugManager.h"
#include "core/RunSteps.h"
#include "core/Util.h"
#include "enemies/EnemyGenerator.h"
#include "engine/scene/PortableMath.h"
#include "engine/scene/Time.h"
#include "engine/ui/NumberFormat.h"

namespace {

constexpr float kSecondsPerMinute = 60;

// Builds rows the way the schedule reads: window first, then what the row does.
EnemyTimer Row(int firstMinute, int lastMinute, SpawnKind kind, int timer, int period, ObjectName object,
               int size, int quantity, float probability = 100, float fromSeconds = 0) {
    EnemyTimer row;
    row.firstMinute = firstMinute;
    row.lastMinute = lastMinute;
    row.fromSeconds = fromSeconds;
    row.kind = kind;
    row.timerListIndex = timer;
    row.time = period;
    row.objectIndex = object;
    row.size = size;
    row.quantity = quantity;
    row.probability = probability;
    return row;
}

int Index(ObjectName name) {
    return static_cast<int>(name);
}

}  // namespace

// The table is built on the first call and shared afterwards. Windows include their last minute,
// so a row for minutes 1 to 2 and one for 2 to 3 are both active during minute 2. Timer indices
// run up to 15, so spawnTimerList needs at least 16 entries for every row to fire.
const std::vector<EnemyTimer>& TimeManager::Schedule() {
    using enum SpawnKind;
    using enum ObjectName;
    constexpr int kOnward = INT_MAX;     // no last minute
    constexpr int kFromStart = INT_MIN;  // no first minute
    // first minute, last minute, kind, timer, period (s), template, group size, quantity,
    // chance (%), from second
    static const std::vector<EnemyTimer> rows = {
        Row(kFromStart, 0, EnemySpawnLoop, 0, 3, Crab, 0, 1),
        Row(kFromStart, kOnward, EnemyGroupSpawnLoopRandomDirection, 1, 20, FireMan, 3, 1),
        Row(kFromStart, kOnward, EnemySpawnLoop, 2, 20, FireMan, 0, 1),
        Row(0, kOnward, EnemySpawnLoopRandomDirection, 3, 10, HellHound, 0, 1, 100, 30),
        Row(1, kOnward, EnemySpawnLoop, 0, 8, Crab, 0, 1),
        Row(1, 2, EnemySpawnLoop, 4, 3, Creeper, 0, 1),
        Row(2, kOnward, EnemySpawnLoopRandomDirection, 5, 15, Nightmare, 0, 1),
        Row(2, 3, EnemySpawnLoop, 4, 8, Creeper, 0, 1),
        Row(2, 3, EnemySpawnLoop, 6, 3, Flame, 0, 1),
        Row(2, 3, EnemySpawnLoop, 7, 20, Warlock, 0, 1),
        Row(3, 4, EnemySpawnLoop, 4, 4, Creeper, 0, 1),
        Row(3, 4, EnemySpawnLoop, 6, 3, Flame, 0, 1),
        Row(3, 4, EnemySpawnLoop, 7, 20, Warlock, 0, 1),
        Row(3, 4, EnemySpawnLoop, 8, 4, Pyramid, 0, 1),
        Row(4, kOnward, EnemySpawnLoop, 7, 20, Warlock, 0, 1),
        Row(4, kOnward, EnemySpawnLoop, 8, 8, Pyramid, 0, 1),
        Row(4, kOnward, EnemySpawnLoop, 9, 3, Bringer, 0, 1),
        Row(4, kOnward, EnemySpawnLoopRandomDirection, 10, 25, DemonSpeed, 0, 1),
        Row(4, kOnward, EnemySpawnLoopRandomDirection, 11, 30, DemonSpeed, 0, 1),
        Row(5, kOnward, EnemySpawnLoop, 9, 2, Bringer, 0, 1),
        Row(kFromStart, kOnward, EnemySpawnLoopRandomDirection, 12, 60, Beast, 0, 1),
        Row(kFromStart, kOnward, EnemyGroupSpawnLoopRandomDirection, 13, 40, GhostPass, 10, 1),
        Row(kFromStart, kOnward, ProbabilityRandomSpawn, 14, 60, Garlic, 0, 1, 50),
        Row(kFromStart, kOnward, ProbabilityRandomSpawn, 15, 60, ChickenLeg, 0, 1, 50),
    };
    return rows;
}

// The starting minute already counts as one step: with fromMinute 5 and factor 1.2, minute 4 gives
// 1, minute 5 gives 1.2 and minute 7 gives 1.2³ = 1.728. A factor of 0 or less turns the growth
// off.
float TimeManager::Escalation(int minute, int fromMinute, float factor) {
    if (factor <= 0 || minute < fromMinute) return 1;
    return engine::Powi(factor, minute - fromMinute + 1);
}

std::string TimeManager::ClockText(int minute, float seconds) {
    // Cut rather than rounded, so 59.9 shows as 59 and not as 60.
    const auto wholeSeconds = static_cast<long long>(std::trunc(seconds));
    return engine::NumberFormat::TwoDigits(minute) + " : " + engine::NumberFormat::TwoDigits(wholeSeconds);
}

void TimeManager::Init() {
    for (float& timer : spawnTimerList)
        timer = 0;
    ResetTimer();
    isGamePlaying = true;
    // Written here because GameTimer only touches the label when the whole second changes.
    UpdateLabel();
}

void TimeManager::StopTimer() {
    isGamePlaying = false;
}

// Resets the clock alone; the spawn timers are cleared in Init.
void TimeManager::ResetTimer() {
    minute = 0;
    seconds = 0;
    prevUpdateSeconds = 0;
}

void TimeManager::Update() {
    if (!isGamePlaying) return;
    GameTimer();
    // In debug mode the clock and its label go on, but the schedule stands still.
    if (DebugManager::Inst && DebugManager::Inst->isDebugMode) return;
    EnemySpawn();
}

void TimeManager::GameTimer() {
    seconds += engine::Time::deltaTime();
    if (seconds >= kSecondsPerMinute) {
        minute += 1;
        // The surplus is carried over, so 60.02 becomes 0.02 and the minutes don't drift.
        seconds -= kSecondsPerMinute;
    }
    // Compares whole seconds, so the text is rebuilt about once a second instead of every frame.
    if (std::trunc(seconds) != std::trunc(prevUpdateSeconds)) UpdateLabel();
    prevUpdateSeconds = seconds;
}

void TimeManager::UpdateLabel() {
    if (timeViewText) timeViewText->text = ClockText(minute, seconds);
}

void TimeManager::EnemySpawn() {
    for (const EnemyTimer& row : Schedule()) {
        if (row.IsActive(minute, seconds)) RunRow(row);
    }
}

void TimeManager::RunRow(const EnemyTimer& row) {
    // Comes before the generator check, so timers advance, and start over when due, even with no
    // generator to spawn anything.
    if (!TimerReached(row.timerListIndex, row.time)) return;
    EnemyGenerator* generator = EnemyGenerator::Inst.get();
    if (!generator) return;
    const int object = Index(row.objectIndex);
    switch (row.kind) {
        case SpawnKind::EnemySpawnLoop:
            generator->Spawn(object, row.quantity);
            break;
        case SpawnKind::EnemyGroupSpawnLoop:
            generator->SpawnGroup(object, row.size, row.quantity);
            break;
        case SpawnKind::EnemySpawnLoopRandomDirection:
            generator->SpawnRandomDirection(object, row.quantity);
            break;
        case SpawnKind::EnemyGroupSpawnLoopRandomDirection:
            generator->SpawnGroupRandomDirection(object, row.size, row.quantity);
            break;
        case SpawnKind::ProbabilityRandomSpawn:
            // The timer has already restarted, so a failed roll waits out another full period. A
            // 50 % row with a period of 60 s spawns about every two minutes on average.
            if (Util::Probability(row.probability)) generator->SpawnRandomDirection(object, row.quantity);
            break;
    }
}

bool TimeManager::TimerReached(int timerListIndex, int period) {
    if (timerListIndex < 0 || static_cast<std::size_t>(timerListIndex) >= spawnTimerList.size()) return false;
    float& timer = spawnTimerList[static_cast<std::size_t>(timerListIndex)];
    // Every active row adds to its timer, so rows that share one speed it up. In minute 5 both
    // Bringer rows feed timer 9: it gains two frame times per frame, reaches the shorter period of
    // 2 after about one second, and its reset keeps the 3 s row from coming due.
    timer += engine::Time::deltaTime();
    if (timer < static_cast<float>(period)) return false;
    // Time beyond the period is dropped, so the real interval is the period rounded up to the next
    // frame.
    timer = 0;
    return true;
}

// The steps look up Inst when they run, not when they are stored here.
void TimeManager::ManagerAwake() {
    RunSteps::clock = [] { TimeManager::Inst->Init(); };
    RunSteps::stopClock = [] { TimeManager::Inst->StopTimer(); };
}
