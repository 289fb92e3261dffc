#pragma once
// Sets up the session's recording, replay and monkey from the command line, and settles it
// when the loop is over.
//
//   SessionLaunch launch;
//   if (auto message = launch.PrepareReplay(options)) fail(*message);  // before the scene
//   ... build the scene, connect the save ...
//   launch.Begin(options, scene);          // launch.hooks() go to the loop
//   int code = launch.Finish(scene);        // 0, or why the session failed

#include <filesystem>
#include <optional>
#include <string>

#include "app/LaunchOptions.h"
#include "app/SessionHooks.h"

namespace engine {
class Scene;
}

class SessionLaunch {
public:
    SessionLaunch() = default;
    SessionLaunch(const SessionLaunch&) = delete;
    SessionLaunch& operator=(const SessionLaunch&) = delete;
    ~SessionLaunch();

    // With --replay: reads the recording and makes the launch what the recorded one was (its
    // seed, adverts and switches, the save it started from in a folder of its own).
    // A message when the recording cannot be used.
    std::optional<std::string> PrepareReplay(LaunchOptions& options);
    // The scene is built and its save connected.
    void Begin(const LaunchOptions& options, engine::Scene& scene);
    // Null when the launch needs none.
    SessionHooks* hooks() { return active_ ? &session_ : nullptr; }
    // The exit status: 0, 1 when a replay did not end as recorded or the recording could not be
    // written, 3 when an invariant broke.
    int Finish(const engine::Scene& scene);

private:
    SessionHooks session_;
    bool active_ = false;
    std::optional<Replayer> loaded_;
    std::filesystem::path replayFolder_;  // holds the replay's save; removed at the end
    std::string recordPath_;
    bool keepRecording_ = true;  // the monkey's own recording goes when all held
    bool recordFailed_ = false;  // the recording could not be opened
};
