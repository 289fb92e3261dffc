#pragma once
// The on-screen counter of how the game keeps up: frames per second, the frame time, the time the
// game's update takes per frame (logic and physics, without drawing) and the live objects.
// Off unless asked for with --stats; F3 switches it in the window.
//
//   StatsCounter stats;
//   stats.visible = options.stats;
//   stats.Measure(frameSeconds, updateSeconds, scene);   // once per frame
//   stats.Draw(renderer);                               // over everything
//
// The figures are averaged and the text renewed twice a second, so it stays readable and a
// steady frame makes no new text texture.

#include <string>

#include "engine/ui/TextTextureCache.h"

namespace engine {
class Renderer;
class Scene;
}  // namespace engine

class StatsCounter {
public:
    bool visible = false;

    void Measure(double frameSeconds, double updateSeconds, const engine::Scene& scene);
    void Draw(engine::Renderer& renderer);

private:
    engine::TextTextureCache texts_;
    std::string line_;
    double frameSum_ = 0;
    double updateSum_ = 0;
    int frames_ = 0;
};
