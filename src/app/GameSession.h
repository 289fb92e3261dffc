#pragma once
// One launch of the game once its options are read: the view, the scene, the bot, and the loop
// that runs them. Lives on the heap, so that a loop driven by the host (the browser's, which leaves
// main behind) still finds everything it needs.
//
//   auto session = GameSession::Open(options);   // null when no window could open, or the
//                                                // assets are damaged
//   int code = session->Run();                   // blocks: the window's or the headless loop
//   // or, frame by frame:
//   session->Begin(); while (session->Frame()) {} int code = session->End();

#include <memory>
#include <optional>

#include "app/AutoplayBot.h"
#include "app/GameLoop.h"
#include "app/LaunchOptions.h"
#include "app/Presentation.h"
#include "app/SessionLaunch.h"
#include "engine/scene/Scene.h"

class GameSession {
public:
    // `launch` (optional) records, replays or brings the monkey; its PrepareReplay has run.
    static std::unique_ptr<GameSession> Open(const LaunchOptions& options,
                                             std::unique_ptr<SessionLaunch> launch = nullptr);
    ~GameSession();

    // The whole run; the exit code.
    int Run();

    // The window's loop a frame at a time: Begin once, Frame until it says false, End once.
    void Begin();
    bool Frame();
    int End();

private:
    GameSession(const LaunchOptions& options, Presentation view, std::unique_ptr<SessionLaunch> launch);
    // False, with a warning, when the assets loaded with problems: nothing is connected then.
    bool BuildScene();
    // The save, the bot, the launch's hooks and the report.
    void Connect();
    int Finish(const RunFigures& figures);

    LaunchOptions options_;
    LoopSettings settings_;
    Presentation view_;
    std::optional<engine::Scene> scene_;
    std::optional<AutoplayBot> bot_;
    std::unique_ptr<SessionLaunch> launch_;
    std::unique_ptr<WindowFrames> frames_;
    std::optional<RunFigures> figures_;  // once the loop is over
};
