#pragma once
// Where the player's progress is kept, and the app events that write it.
//
//   ConnectSaveData(options);   // after the scene is built, before its first frame
//
// A window uses --save-dir or the user's data folder. A headless session keeps its progress only
// when given --save-dir: tests, benchmarks and demos never touch the player's own save.
// --save-trace records each save in a file as it begins and returns (see SaveTrace.h).

struct LaunchOptions;

void ConnectSaveData(const LaunchOptions& options);
