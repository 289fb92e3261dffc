#pragma once
// Where the player's progress is kept, and the app events that write it.
//
//   ConnectSaveData(options);   // after the scene is built, before its first frame
//
// A window uses --save-dir or the user's data folder. A headless session keeps its progress only
// when given --save-dir: tests, benchmarks and demos never touch the player's own save.
// --save-trace records each save in a file as it begins and returns (see SaveTrace.h).
//
// The first save of the session that cannot be written calls showNotice with a line for the
// player (for a few seconds); at the end of the session SaveDataKept() says, in a plain message,
// which saves or trace lines were lost, and the session's exit status is then non-zero.

#include <chrono>
#include <functional>
#include <string>

struct LaunchOptions;

using ShowNotice = std::function<void(const std::string& text, std::chrono::milliseconds shownFor)>;

void ConnectSaveData(const LaunchOptions& options, ShowNotice showNotice);
// After the session's last save: false (with a warning) when a save or the trace was not written.
bool SaveDataKept();
