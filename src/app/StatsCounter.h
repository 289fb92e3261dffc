#pragma once
// The on-screen counter of how the game keeps up: frames per second, the time the game's own work
// takes per frame (update and drawing, without the wait for the display) and the live objects.
// Off unless asked for with --stats; F3 switches it in the window.
//
//   StatsCounter stats;
//   stats.visible = options.stats;
//   stats.Measure(frameSeconds, workSeconds, scene);   // once per frame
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

    void Measure(double frameSeconds, double workSeconds, const engine::Scene& scene);
    void Draw(engine::Renderer& renderer);

private:
    engine::TextTextureCache texts_;
    std::string line_;
    double frameSum_ = 0;
    double workSum_ = 0;
    int frames_ = 0;
};
