#pragma once
// The browser build's way to run a launch: the page's timer drives the frames, and the report (if
// asked for) is written when the run's seconds are up.

#include <memory>

class GameSession;

[[noreturn]] void RunInBrowser(std::unique_ptr<GameSession> session);
