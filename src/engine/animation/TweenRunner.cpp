#include "engine/animation/TweenRunner.h"

#include <algorithm>

#include "engine/animation/TweenState.h"

namespace engine {

TweenRunner::~TweenRunner() {
    for (const auto& tween : tweens_) {
        tween->Kill(false);
        tween->Release();
    }
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenRunner::Tick(float scaledDt, float unscaledDt) {
    // A snapshot: tweens made by callbacks wait for the next step. Kept from step to step, so
    // that a step allocates nothing.
    snapshot_.assign(tweens_.begin(), tweens_.end());
    for (const auto& tween : snapshot_) {
        if (tween->parent || tween->ended() || tween->paused) continue;
        if (!tween->LinksAlive()) {
            tween->Kill(false);
            continue;
        }
        float dt = tween->unscaled ? unscaledDt : scaledDt;
        if (dt > 0) tween->Advance(dt);
    }
    snapshot_.clear();
    // Ended tweens are let go; tweens taken into a sequence now belong to it.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& tween) {
        if (tween->parent) return true;
        if (!tween->ended()) return false;
        tween->Release();
        return true;
    });
}

int TweenRunner::count() const {
    return static_cast<int>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& tween) { return !tween->parent && !tween->ended(); }));
}

}  // namespace engine
