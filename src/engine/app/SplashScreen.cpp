#include "engine/app/SplashScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

float duration = 0;
float elapsed = 0;
bool started = false;

// The engine's emblem: a faceted gem, one character per block ('.' empty, 'o' rim, 'x' face,
// '*' glint), drawn as coloured blocks so the card needs no art file.
constexpr const char* kEmblem[] = {
    "...oooooo...", "..oxx*xxxo..", ".oxx**xxxxo.", "oooooooooooo", ".oxxxxxxxxo.",
    "..oxxxxxxo..", "...oxxxxo...", "....oxxo....", ".....oo.....",
};
constexpr int kEmblemRows = sizeof(kEmblem) / sizeof(kEmblem[0]);
constexpr int kEmblemColumns = 12;

// Fades in over the first quarter, holds, fades out over the last quarter.
float Opacity(float progress) {
    return std::clamp(std::min(progress, 1.0f - progress) * 4.0f, 0.0f, 1.0f);
}

}  // namespace

void SplashScreen::Start(float seconds) {
    duration = std::max(seconds, 0.0f);
    elapsed = 0;
    started = true;
}

void SplashScreen::Advance(float unscaledDeltaTime) {
    if (started) elapsed += std::max(unscaledDeltaTime, 0.0f);
}

void SplashScreen::Skip() {
    elapsed = duration;
}

bool SplashScreen::IsFinished() {
    return !started || elapsed >= duration;
}

float SplashScreen::Progress() {
    if (!started || duration <= 0) return 1;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

void SplashScreen::Draw(Renderer& renderer) {
    if (IsFinished()) return;
    RectF view = renderer.viewport();
    renderer.FillRect({0, 0, float(renderer.outputWidth()), float(renderer.outputHeight())},
                      Color::Rgb(0x0d0a14));
    float alpha = Opacity(Progress());
    float block = std::floor(view.w / 30.0f);
    float left = view.x + (view.w - block * kEmblemColumns) / 2;
    float top = view.y + (view.h - block * kEmblemRows) / 2;
    for (int row = 0; row < kEmblemRows; ++row) {
        for (int column = 0; column < kEmblemColumns; ++column) {
            Color color;
            switch (kEmblem[row][column]) {
                case 'o':
                    color = Color::Rgb(0x3a6ad8);
                    break;
                case 'x':
                    color = Color::Rgb(0x6fc8f0);
                    break;
                case '*':
                    color = Color::Rgb(0xf4f0e6);
                    break;
                default:
                    continue;
            }
            color.a = alpha;
            renderer.FillRect({left + column * block, top + row * block, block, block}, color);
        }
    }
    // A thin bar under the emblem fills while the card shows.
    float barWidth = block * kEmblemColumns;
    float barTop = top + block * (kEmblemRows + 2);
    renderer.FillRect({left, barTop, barWidth, block / 3}, Color{0.25f, 0.25f, 0.3f, alpha});
    renderer.FillRect({left, barTop, barWidth * Progress(), block / 3}, Color{0.87f, 0.63f, 0.18f, alpha});
}

}  // namespace engine
