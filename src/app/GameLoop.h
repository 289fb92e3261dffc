#pragma once
// The two ways the game runs: in a window at the display's pace, or headless on a fixed step.
// Both run the same frame: splash clock, the bot (if any), the scene's frame, drawing, and the
// screenshot when it is due.

#include <string>

#include "app/RunReport.h"

namespace engine {
class Scene;
}
class AutoplayBot;
class Presentation;
class Session;

struct LoopSettings {
    float seconds = 0;           // 0: until the player quits (window only)
    std::string screenshotPath;  // empty: none
    float screenshotAt = -1;     // seconds into the run; below 0: the last frame
    Session* session = nullptr;  // recording, replay, monkey; may end the run early
};

RunFigures RunWindowed(engine::Scene& scene, Presentation& view, AutoplayBot* bot,
                       const LoopSettings& settings);
RunFigures RunHeadless(engine::Scene& scene, Presentation& view, AutoplayBot* bot,
                       const LoopSettings& settings);
