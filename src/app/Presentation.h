#pragma once
// What the player sees and hears: the window (or an offscreen target headless), the drawing of
// the world, the UI and the splash card, the sound device, and screenshots.
//
//   Presentation view = Presentation::ForWindow(options);   // or Headless(wantsPictures)
//   BuildTheScene(view.renderer());                          // sprites need the renderer first
//   view.Draw(scene);                                        // once per frame
//   view.SaveScreenshot("shot.png");                         // the frame drawn last

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/StatsCounter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/TextTextureCache.h"

namespace engine {
class Scene;
}

class Presentation {
public:
    // A window with its renderer and the sound device. A presentation without a window (logged)
    // when the window cannot open.
    static Presentation ForWindow(bool fullscreen);
    // Headless: an offscreen software target when pictures are wanted (screenshots), otherwise
    // nothing draws at all. Never a sound device.
    static Presentation Headless(bool wantsPictures);

    Presentation(Presentation&&) noexcept;
    Presentation& operator=(Presentation&&) noexcept;
    ~Presentation();

    bool hasWindow() const { return window_ != nullptr; }
    engine::Window* window() const { return window_.get(); }
    // Null when nothing draws.
    engine::Renderer* renderer() const { return renderer_.get(); }

    // Hands the renderer to the scene's UI (call once the scene exists).
    void Attach(engine::Scene& scene);
    void Detach(engine::Scene& scene);
    // Draws one frame: the world through the main camera, the canvases, the splash card.
    void Draw(engine::Scene& scene);
    // The next Draw keeps its pixels for SaveScreenshot.
    void CaptureNextFrame();
    bool SaveScreenshot(const std::string& path);
    // A line of text over everything, for a couple of seconds of real time ("saved ...").
    void ShowNotice(std::string text, std::chrono::milliseconds shownFor = std::chrono::seconds(2));
    // A thin bar along the bottom of the game, filled to `fraction` (0 to 1); nothing: none.
    void ShowProgress(std::optional<float> fraction) { progress_ = fraction; }
    // The on-screen counter, drawn over everything when visible.
    StatsCounter& stats() { return *stats_; }

private:
    Presentation() = default;
    void DrawNotice();
    void DrawProgress();

    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::WorldRenderer world_;
    // Declared after the renderer, so that its textures go before the renderer does.
    std::unique_ptr<engine::TextTextureCache> notices_ = std::make_unique<engine::TextTextureCache>();
    std::unique_ptr<StatsCounter> stats_ = std::make_unique<StatsCounter>();
    std::string notice_;
    std::optional<float> progress_;
    bool capturing_ = false;  // the next Draw is kept for a screenshot
    std::chrono::steady_clock::time_point noticeUntil_{};
};
