#include "app/GameLoop.h"

#include <SDL.h>

#include <string>

#include "app/AutoplayBot.h"
#include "app/Presentation.h"
#include "platform/AdSdk.h"
#include "platform/AppEvents.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SplashScreen.h"
#include "platform/UiSystem.h"

namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;
// The window waits for the display; where it cannot (no vsync, a fast display) frames are capped.
constexpr double kShortestFrame = 1.0 / 144.0;

// Takes the screenshot once its time has come: the frame at that time is kept and written.
class ScreenshotPlan {
public:
    explicit ScreenshotPlan(const LoopSettings& settings) : settings_(settings) {}
    bool wanted() const { return !settings_.screenshotPath.empty() && !done_; }
    // True when the frame about to be drawn at `elapsed` is the one to keep.
    bool Due(float elapsed, bool lastFrame) const {
        if (!wanted()) return false;
        return settings_.screenshotAt >= 0 ? elapsed >= settings_.screenshotAt : lastFrame;
    }
    void Save(Presentation& view) {
        done_ = true;
        if (view.SaveScreenshot(settings_.screenshotPath))
            engine::Log::Info("screenshot written to " + settings_.screenshotPath);
    }

private:
    const LoopSettings& settings_;
    bool done_ = false;
};

void RunFrame(engine::Scene& scene, AutoplayBot* bot, float dt) {
    engine::SplashScreen::Advance(dt);
    engine::AdSdk::Instance().Update(dt);
    if (bot && engine::SplashScreen::IsFinished()) bot->Step(scene, dt);
    scene.Frame(dt);
}

// Keys the app itself answers: full screen and a screenshot of the window.
void HandleAppKeys(const SDL_Event& event, Presentation& view, int& shots, bool& shotWanted) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return;
    if (event.key.keysym.sym == SDLK_F11 && view.window()) view.window()->ToggleFullscreen();
    if (event.key.keysym.sym == SDLK_F12) {
        view.CaptureNextFrame();
        shotWanted = true;
        ++shots;
    }
}
}  // namespace

RunFigures RunWindowed(engine::Scene& scene, Presentation& view, AutoplayBot* bot,
                       const LoopSettings& settings) {
    RunFigures figures;
    ScreenshotPlan plan(settings);
    engine::UiSystem& ui = scene.System<engine::UiSystem>();
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    double elapsed = 0;
    int shots = 0;
    while (!engine::AppEvents::QuitRequested()) {
        bool keyShot = false;
        engine::Input::BeginFrame();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            engine::AppEvents::HandleEvent(event);
            engine::Input::HandleEvent(event);
            HandleAppKeys(event, view, shots, keyShot);
            if (!engine::SplashScreen::IsFinished()) {
                if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN)
                    engine::SplashScreen::Skip();
                continue;
            }
            ui.HandleEvent(event);
        }
        Uint64 now = SDL_GetPerformanceCounter();
        auto dt = static_cast<float>((now - last) / ticksPerSecond);
        last = now;
        elapsed += dt;
        bool lastFrame = settings.seconds > 0 && elapsed >= settings.seconds;
        RunFrame(scene, bot, dt);
        bool planned = plan.Due(static_cast<float>(elapsed), lastFrame);
        if (planned) view.CaptureNextFrame();
        view.Draw(scene);
        if (planned) plan.Save(view);
        if (keyShot) view.SaveScreenshot("screenshot-" + std::to_string(shots) + ".png");
        ++figures.frames;
        double spent = (SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        if (spent < kShortestFrame) SDL_Delay(static_cast<Uint32>((kShortestFrame - spent) * 1000));
        if (lastFrame) break;
    }
    figures.seconds = scene.clock().unscaledTime;
    return figures;
}

RunFigures RunHeadless(engine::Scene& scene, Presentation& view, AutoplayBot* bot,
                       const LoopSettings& settings) {
    RunFigures figures;
    ScreenshotPlan plan(settings);
    auto frames = static_cast<unsigned long long>(settings.seconds / kHeadlessStep + 0.5f);
    for (unsigned long long i = 0; i < frames && !engine::AppEvents::QuitRequested(); ++i) {
        engine::Input::BeginFrame();
        RunFrame(scene, bot, kHeadlessStep);
        // Headless, only the frame that is kept is drawn.
        if (plan.Due(static_cast<float>((i + 1) * kHeadlessStep), i + 1 == frames)) {
            view.Draw(scene);
            plan.Save(view);
        }
        ++figures.frames;
    }
    figures.seconds = scene.clock().unscaledTime;
    return figures;
}
