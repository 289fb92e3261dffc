#pragma once
// Placeholder until the tweening library lands: the scene ticks its tween runner once per frame.

namespace engine {

class Scene;

class TweenRunner {
public:
    explicit TweenRunner(Scene&) {}
    void Tick(float /*scaledDt*/, float /*unscaledDt*/) {}
};

}  // namespace engine
