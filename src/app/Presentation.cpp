#include "app/Presentation.h"

#include <algorithm>
#include <utility>

#include "engine/app/SplashScreen.h"
#include "engine/audio/AudioClock.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace {
// The colour behind the world where no camera says otherwise.
const engine::Color kClearColor = engine::Color::Rgb(0x1a1423);
constexpr int kNoticePixels = 28;
constexpr float kNoticeMargin = 12;
// The HUD's top band (the clock, the level, the coin counter, the item boxes; the title's purse)
// ends about a third of the game's width below its top edge: notices sit just under it.
constexpr float kNoticeTopOfWidth = 0.36f;
// The replay's progress bar: a few pixels of the game's gold on a dark track, at the very bottom.
constexpr float kProgressOfHeight = 0.006f;
const engine::Color kProgressTrack{0, 0, 0, 0.6f};
const engine::Color kProgressFill = engine::Color::Rgb(0xffdf6b);
}  // namespace

Presentation Presentation::ForWindow(bool fullscreen) {
    Presentation p;
    p.window_ = engine::Window::Create("Gemfield Vigil");
    if (!p.window_) return p;
    p.renderer_ = engine::Renderer::CreateForWindow(p.window_->sdl());
    if (!p.renderer_) {
        // A window without a renderer is given up, so the caller's one test for a window covers
        // both failures.
        p.window_.reset();
        return p;
    }
    if (fullscreen) p.window_->SetFullscreen(true);
    if (!engine::AudioMixer::Default().OpenDevice())
        engine::Log::Info("no sound device: the game runs silent");
    return p;
}

Presentation Presentation::Headless(bool wantsPictures) {
    Presentation p;
    // Without a wish for pictures the renderer stays null, and Draw returns at once.
    if (wantsPictures)
        p.renderer_ =
            engine::Renderer::CreateOffscreen(engine::Window::kDefaultWidth, engine::Window::kDefaultHeight);
    return p;
}

Presentation::Presentation(Presentation&&) noexcept = default;
Presentation& Presentation::operator=(Presentation&&) noexcept = default;
Presentation::~Presentation() = default;

void Presentation::Attach(engine::Scene& scene) {
    // The UI system gets a bare pointer while renderer_ keeps ownership; Detach takes it back.
    scene.System<engine::UiSystem>().SetRenderer(renderer_.get());
    scene.System<engine::AudioClock>().Drive(engine::AudioMixer::Default());
}

void Presentation::Detach(engine::Scene& scene) {
    scene.System<engine::UiSystem>().SetRenderer(nullptr);
}

void Presentation::Draw(engine::Scene& scene) {
    if (!renderer_) return;
    engine::Camera* camera = engine::Camera::main(scene);
    renderer_->BeginFrame(camera ? camera->backgroundColor : kClearColor);
    world_.Draw(*renderer_, scene);
    scene.System<engine::UiSystem>().Draw();
    engine::SplashScreen::Draw(*renderer_);
    // A screenshot shows the game, not the notice or the counter.
    if (!std::exchange(capturing_, false)) {
        DrawNotice();
        DrawProgress();
        stats_->Draw(*renderer_);
    }
    renderer_->EndFrame();
}

void Presentation::ShowNotice(std::string text, std::chrono::milliseconds shownFor) {
    notice_ = std::move(text);
    noticeUntil_ = std::chrono::steady_clock::now() + shownFor;
}

// Centred under the HUD's top band, on a dark band, after the screenshot's own frame has been drawn.
void Presentation::DrawNotice() {
    notices_->EndFrame();
    if (notice_.empty() || std::chrono::steady_clock::now() >= noticeUntil_) return;
    const engine::TextTexture* text =
        notices_->Get(*renderer_, {.text = notice_, .pixelSize = kNoticePixels});
    if (!text) return;
    const engine::RectF game = renderer_->viewport();
    // Sized for the default window's width and grown with a wider game, so that a replay of a
    // larger screen, shown scaled down in the window, reads the same.
    const float grow = std::max(1.0f, game.w / static_cast<float>(engine::Window::kDefaultWidth));
    const float margin = kNoticeMargin * grow;
    // A line wider than the game (a long path) is drawn smaller, whole.
    const float fit = std::min(grow, (game.w - 4 * margin) / static_cast<float>(text->width));
    const float w = static_cast<float>(text->width) * fit, h = static_cast<float>(text->height) * fit;
    const float x = game.x + (game.w - w) / 2;
    const float y = game.y + game.w * kNoticeTopOfWidth;
    renderer_->FillRect({x - margin, y - margin / 2, w + 2 * margin, h + margin},
                        engine::Color{0, 0, 0, 0.7f});
    renderer_->DrawQuad(text->texture, {0, 0, text->width, text->height}, engine::RectF{x, y, w, h},
                        engine::Color::White());
}

void Presentation::DrawProgress() {
    if (!progress_) return;
    const engine::RectF game = renderer_->viewport();
    const float h = std::max(2.0f, game.h * kProgressOfHeight);
    const float y = game.y + game.h - h;
    renderer_->FillRect({game.x, y, game.w, h}, kProgressTrack);
    renderer_->FillRect({game.x, y, game.w * std::clamp(*progress_, 0.0f, 1.0f), h}, kProgressFill);
}

// Must come before the Draw whose picture is wanted.
void Presentation::CaptureNextFrame() {
    if (!renderer_) return;
    renderer_->CaptureNextFrame();
    capturing_ = true;
}

bool Presentation::SaveScreenshot(const std::string& path) {
    if (!renderer_) {
        engine::Log::Warning("no picture to save: nothing was drawn");
        return false;
    }
    return renderer_->SavePng(path);
}
