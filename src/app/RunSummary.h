#pragma once
// A few lines for a person at the end of a session (--summary), where the JSON report is for
// programs: each run the session played (its character, time, level, kills and coins) and where
// the screenshot and the report went.
//
//   std::fputs(BuildRunSummary(scene, {.screenshot = "shot.png", .report = "run.json"}).c_str(), stdout);

#include <string>

namespace engine {
class Scene;
}

struct SummaryFiles {
    std::string screenshot;  // empty: none was asked for
    bool screenshotWritten = false;
    std::string report;  // empty: none; "-": written to standard output
};

std::string BuildRunSummary(const engine::Scene& scene, const SummaryFiles& files);
