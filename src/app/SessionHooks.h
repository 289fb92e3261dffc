#pragma once
// What a session adds to the game's frame beside the window and the bot: the recording of its
// inputs, the replay of a recording, the monkey, and the invariants checked after every frame.
// The loops call it at three places of each frame:
//
//   session.Arrive(scene);             // before the window's events (a replay's arrive here)
//   dt = session.Step(dt);             // a replay steps as the recording did
//   session.Act(scene, dt);            // where the bot plays, before it
//   if (!session.EndFrame()) stop;
//
// It stops the session when the replay is over, when the monkey has pressed enough, when the runs
// asked for are finished, or when an invariant broke (failure() says which).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Invariants.h"
#include "app/Monkey.h"
#include "app/Recorder.h"
#include "app/Replayer.h"

namespace engine {
class Scene;
}

class SessionHooks {
public:
    std::unique_ptr<Recorder> recorder;
    std::optional<Replayer> replayer;
    std::optional<Monkey> monkey;
    std::optional<Invariants> invariants;
    int runLimit = 0;  // above 0: stop once this many runs are finished
    // Where a recording asked for by AskReplay goes (a file, a download); it gets nothing when the
    // session outgrew what the recorder keeps.
    std::function<void(const std::optional<std::string>& recording)> shareReplay;

    // A replay runs for its recorded frames; nothing: as long as the loop was asked (the monkey
    // stops it once it has pressed enough).
    std::optional<unsigned long long> frameLimit() const;
    // How much of the replay has been played, 0 to 1; nothing without a replay.
    std::optional<float> replayed() const;
    float Step(float dt) const;
    void Arrive(engine::Scene& scene);
    void Act(engine::Scene& scene, float dt);
    bool EndFrame();
    // The recording so far goes to shareReplay at the start of the next frame, where it ends
    // cleanly after a whole frame.
    void AskReplay() { replayAsked_ = true; }

    // Why the session stopped early; empty when it did not.
    const std::string& failure() const { return failure_; }

private:
    std::string failure_;
    bool replayAsked_ = false;
};
