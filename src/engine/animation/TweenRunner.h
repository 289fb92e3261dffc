#pragma once
// Plays the tweens of one scene: a scene system, made with the scene's first tween, ticked once a
// frame after routines. Game code makes tweens through Tween.h, Sequence.h and TweenShortcuts.h and
// never calls this.

#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class TweenState;

class TweenRunner : public SceneSystem {
public:
    explicit TweenRunner(Scene&) {}
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner() override;

    void AfterRoutines(const Clock& clock) override { Tick(clock.deltaTime, clock.unscaledDeltaTime); }

    void Add(std::shared_ptr<TweenState> tween);
    // Advances every tween that was playing when the step began; ended ones are let go.
    void Tick(float scaledDt, float unscaledDt);
    // Tweens not yet ended, nested ones not counted.
    int count() const;

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::vector<std::shared_ptr<TweenState>> snapshot_;  // the tweens a step walks
};

}  // namespace engine
