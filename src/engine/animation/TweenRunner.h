#pragma once
// Plays the tweens of one scene. Owned by the scene, which ticks it once a frame after routines;
// game code makes tweens through Tween.h, Sequence.h and TweenShortcuts.h and never calls this.

#include <memory>
#include <vector>

namespace engine {

class Scene;
class TweenState;

class TweenRunner {
public:
    explicit TweenRunner(Scene&) {}
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner();

    void Add(std::shared_ptr<TweenState> tween);
    // Advances every tween that was playing when the step began; ended ones are let go.
    void Tick(float scaledDt, float unscaledDt);
    // Tweens not yet ended, nested ones not counted.
    int count() const;

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
