#pragma once
// The JSON summary written at exit with --report: how long the run went and what lived in it.

#include <string>

namespace engine {
class Scene;
}

struct RunFigures {
    unsigned long long frames = 0;
    double seconds = 0;
    bool screenshotFailed = false;  // a screenshot was asked for and not written
};

// A fingerprint of every live object's name, activity and place, of everything the report says of
// the game (purse, talents, hero, battle clock and counters, weapons, finished runs) and of the
// scene's clock: two sessions with the same seed and the same inputs end with the same one.
std::string StateHash(const engine::Scene& scene);
// Where the game stands: "splash", "title", "run", "gameover" or "result".
std::string GameState();
// Builds the summary of the scene as it stands now.
std::string BuildRunReport(const engine::Scene& scene, const RunFigures& figures);
// Writes it to a file, or to stdout for "-". Returns false (with a warning) when it cannot, a full
// disk included.
bool WriteRunReport(const std::string& path, const std::string& report);
