/*
 * Turns the finished-run records and the live managers into a few lines of plain text. One running
 * number covers both sources: finished runs come first, then the run still on the field, and a
 * count left at zero leads to the line saying that no run was started. The managers are read
 * through their Inst pointers and checked for null first, so a scene without them still gets a
 * summary.
 */
#include "app/RunSummary.h"

#include <cmath>
#include <cstdio>

#include "app/RunReport.h"
#include "core/GameManager.h"
#include "enemies/TimeManager.h"
#include "engine/scene/Scene.h"
#include "pickups/ExpManager.h"
#include "player/PlayerManager.h"
#include "results/ResultManager.h"

namespace {

// Shares its name with the type, so signatures here write ::CharacterName; before "::Shaman" the
// lookup skips functions and finds the type. Any value but Shaman reads as the battle priest.
std::string CharacterName(::CharacterName name) {
    return name == CharacterName::Shaman ? "shaman" : "battle priest";
}

// "4:07": minutes and whole seconds.
std::string Clock(float seconds) {
    // Rounds down, so 247.9 becomes 247 and prints "4:07". Minutes never roll over into hours:
    // 3661 prints "61:01".
    const int whole = static_cast<int>(std::floor(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

std::string RunLine(int number, ::CharacterName character, const std::string& time, int level, int kills,
                    long long coins) {
    return "  run " + std::to_string(number) + ", the " + CharacterName(character) + ": " + time + ", level " +
           std::to_string(level) + ", " + std::to_string(kills) + (kills == 1 ? " kill, " : " kills, ") +
           std::to_string(coins) + (coins == 1 ? " coin\n" : " coins\n");
}

}  // namespace

std::string BuildRunSummary(const engine::Scene& scene, const SummaryFiles& files) {
    std::string out = "Played " + Clock(static_cast<float>(scene.clock().unscaledTime)) + " of game time";
    const ResultManager* results = ResultManager::Inst.get();
    const std::size_t finished = results ? results->statistics.finishedRuns.size() : 0;
    out += finished == 0 ? ".\n" : ", " + std::to_string(finished) + (finished == 1 ? " run" : " runs") + " finished:\n";
    int number = 0;
    if (results)
        for (const RunRecord& run : results->statistics.finishedRuns)
            out += RunLine(++number, run.character, "survived " + Clock(run.survivalSeconds), run.level, run.kills,
                           run.coinsEarned);
    // The run still on the field: under way, or fallen before its result screen.
    const std::string state = GameState();
    if ((state == "run" || state == "gameover") && PlayerManager::Inst && TimeManager::Inst &&
        ExpManager::Inst && GameManager::Inst) {
        const TimeManager& clock = *TimeManager::Inst;
        // Joins minute and seconds into one count for Clock to split again: minute 4 and 7.5
        // seconds make 247.5, shown as "4:07".
        const std::string time = Clock(static_cast<float>(clock.minute) * 60 + clock.seconds) +
                                 (state == "run" ? " so far" : ", fallen (no result screen yet)");
        out +=
            RunLine(++number, PlayerManager::Inst->currentPlayerClass, time, ExpManager::Inst->currentLevel,
                    results ? results->statistics.enemyCount : 0, GameManager::Inst->pickupTally.coins);
    }
    if (number == 0) out += "  no run was started (the session ended on the " + state + " screen)\n";
    if (!files.screenshot.empty())
        out += files.screenshotWritten ? "Screenshot: " + files.screenshot + "\n"
                                       : "No screenshot: " + files.screenshot + " could not be written\n";
    // With "-" the report has no path to name, so the line is left out.
    if (!files.report.empty() && files.report != "-") out += "Report (JSON): " + files.report + "\n";
    return out;
}
