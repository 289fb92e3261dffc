#pragma once
// The two ways the game runs: in a window at the display's pace, or headless on a fixed step.
// Both run the same frame: splash clock, the bot (if any), the scene's frame, drawing, and the
// screenshot when it is due.

#include <memory>
#include <string>

#include "app/RunReport.h"

namespace engine {
class Scene;
}
class AutoplayBot;
class Presentation;
class SessionHooks;

struct LoopSettings {
    float seconds = 0;              // 0: until the player quits, or the hooks stop the session
    std::string screenshotPath;     // empty: none
    float screenshotAt = -1;        // seconds into the run; below 0: the last frame
    SessionHooks* hooks = nullptr;  // recording, replay, monkey; may end the run early
    int replaySpeed = 1;            // a replay in a window: 1x, 2x, 4x or 8x to begin with
};

// The window's frames one at a time, for loops that the host drives (the browser's). Holds
// references: the scene, the view, the bot and the settings must outlive it.
class WindowFrames {
public:
    WindowFrames(engine::Scene& scene, Presentation& view, AutoplayBot* bot, const LoopSettings& settings);
    ~WindowFrames();
    // Runs one frame; false once the run is over (quit asked, or its seconds are up).
    bool Step();
    // Waits until the frame that began at the last Step has lasted `shortestFrame` seconds (a
    // desktop loop's cap; the browser paces frames itself).
    void RestUntil(double shortestFrame) const;
    RunFigures Figures() const;

private:
    struct State;
    // A replay in a window: as many recorded frames as are due at the chosen speed, then one
    // picture; the window's own events go to nobody but the app keys and the speed keys.
    bool StepReplay();
    std::unique_ptr<State> state_;
};

RunFigures RunWindowed(engine::Scene& scene, Presentation& view, AutoplayBot* bot,
                       const LoopSettings& settings);
RunFigures RunHeadless(engine::Scene& scene, Presentation& view, AutoplayBot* bot,
                       const LoopSettings& settings);
