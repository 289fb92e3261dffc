/*
 * Sums frame and update times until a reading is due, keeps the finished line as text, and draws
 * that line each frame until the next reading replaces it.
 */
#include "app/StatsCounter.h"

#include <cstdio>

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {
constexpr double kRenewEvery = 0.5;  // seconds of frames averaged into one reading
constexpr int kPixels = 20;
constexpr float kMargin = 8;
}  // namespace

void StatsCounter::Measure(double frameSeconds, double updateSeconds, const engine::Scene& scene) {
    if (!visible) return;
    frameSum_ += frameSeconds;
    updateSum_ += updateSeconds;
    ++frames_;
    // Past this point at least one frame and half a second are counted, so no division below is by
    // zero. Thirty frames in 0.5 seconds read as 60 fps and 16.7 ms.
    if (frameSum_ < kRenewEvery) return;
    char text[96];
    std::snprintf(text, sizeof text, "%.0f fps %.1f ms  update %.1f ms  %zu objects", frames_ / frameSum_,
                  1000 * frameSum_ / frames_, 1000 * updateSum_ / frames_, scene.objects().size());
    line_ = text;
    frameSum_ = updateSum_ = 0;
    frames_ = 0;
}

// At the bottom left, on a dark band.
void StatsCounter::Draw(engine::Renderer& renderer) {
    // Comes before the early return, so the text cache is told of each frame even while the
    // counter is hidden.
    texts_.EndFrame();
    if (!visible || line_.empty()) return;
    const engine::TextTexture* text = texts_.Get(renderer, {.text = line_, .pixelSize = kPixels});
    if (!text) return;
    const float w = static_cast<float>(text->width), h = static_cast<float>(text->height);
    const float y = static_cast<float>(renderer.outputHeight()) - h - 2 * kMargin;
    renderer.FillRect({0, y, w + 2 * kMargin, h + 2 * kMargin}, engine::Color{0, 0, 0, 0.7f});
    renderer.DrawQuad(text->texture, {0, 0, text->width, text->height},
                      engine::RectF{kMargin, y + kMargin, w, h}, engine::Color::White());
}
