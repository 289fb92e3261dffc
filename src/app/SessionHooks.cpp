/*
 * Runs the recorder, replayer, monkey and invariants at fixed points of a frame, each only if it
 * is set. EndFrame closes the frame for the recorder and the replayer before any of its checks can
 * stop the session, so the frame that broke an invariant is in the recording too.
 */
#include "app/SessionHooks.h"

#include <utility>

#include "app/RunReport.h"
#include "engine/app/SplashScreen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "results/ResultManager.h"

std::optional<unsigned long long> SessionHooks::frameLimit() const {
    if (replayer) return replayer->recording().frames.size();
    return std::nullopt;
}

std::optional<float> SessionHooks::replayed() const {
    if (!replayer) return std::nullopt;
    const std::size_t total = replayer->recording().frames.size();
    // An empty recording counts as fully played, which avoids dividing by zero; frame 50 of 200
    // gives 0.25.
    return total == 0 ? 1.0f : static_cast<float>(replayer->frame()) / static_cast<float>(total);
}

float SessionHooks::Step(float dt) const {
    return replayer && !replayer->finished() ? replayer->step() : dt;
}

void SessionHooks::Arrive(engine::Scene& scene) {
    // The exchange clears the request even when there is no recorder to answer it.
    if (std::exchange(replayAsked_, false) && recorder && shareReplay)
        shareReplay(recorder->SoFar(StateHash(scene)));
    if (replayer && !replayer->finished()) replayer->Arrive(scene.System<engine::UiSystem>());
}

void SessionHooks::Act(engine::Scene& scene, float dt) {
    if (recorder) recorder->EnterFrame(dt);
    if (replayer && !replayer->finished()) replayer->Act(scene.System<engine::UiSystem>());
    if (monkey && engine::SplashScreen::IsFinished()) monkey->Act(scene, dt);
}

bool SessionHooks::EndFrame() {
    if (recorder) recorder->EndFrame();
    if (replayer) replayer->Next();
    if (invariants) {
        if (std::optional<std::string> broken = invariants->Check()) {
            failure_ = *broken;
            return false;
        }
    }
    if (monkey && monkey->done()) return false;
    if (runLimit > 0 && ResultManager::Inst &&
        ResultManager::Inst->statistics.finishedRuns.size() >= static_cast<std::size_t>(runLimit))
        return false;
    return !replayer || !replayer->finished();
}
