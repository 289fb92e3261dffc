#include "app/GameLoop.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "app/AutoplayBot.h"
#include "app/Presentation.h"
#include "app/ReplayPace.h"
#include "app/SessionHooks.h"
#include "engine/ads/AdSdk.h"
#include "engine/app/AppEvents.h"
#include "engine/app/EventPump.h"
#include "engine/app/FrameClock.h"
#include "engine/app/SplashScreen.h"
#include "engine/input/Input.h"
#include "engine/input/MenuNavigation.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace {
constexpr double kHeadlessFrameRate = 60;
constexpr float kHeadlessStep = static_cast<float>(1 / kHeadlessFrameRate);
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
        if (view.SaveScreenshot(settings_.screenshotPath)) {
            engine::Log::Info("screenshot written to " + settings_.screenshotPath);
        } else {
            engine::Log::Warning("could not write the screenshot to " + settings_.screenshotPath);
            failed_ = true;
        }
    }
    // Asked for and not written: not taken yet, or the file could not be written.
    bool failed() const { return failed_ || wanted(); }

private:
    const LoopSettings& settings_;
    bool done_ = false;
    bool failed_ = false;
};

// F12 in a window: the picture goes to the first screenshot-N.png that does not exist yet, and
// the window says so for a moment.
void SaveNumberedScreenshot(Presentation& view) {
    std::string path;
    for (int n = 1; path.empty() || std::filesystem::exists(path); ++n)
        path = "screenshot-" + std::to_string(n) + ".png";
    if (view.SaveScreenshot(path))
        view.ShowNotice("saved " + path);
    else
        view.ShowNotice("could not save " + path);
}

// The app's own keys, in a window that plays or shows a replay.
void AnswerAppKeys(const engine::AppKeys& keys, Presentation& view) {
    if (keys.toggleFullscreen && view.window()) view.window()->ToggleFullscreen();
    if (keys.screenshot) view.CaptureNextFrame();
    if (keys.toggleStats) view.stats().visible = !view.stats().visible;
}

void RunFrame(engine::Scene& scene, AutoplayBot* bot, SessionHooks* hooks, float dt) {
    engine::SplashScreen::Advance(dt);
    engine::AdSdk::Instance().Update(dt);
    if (hooks) hooks->Act(scene, dt);
    if (engine::SplashScreen::IsFinished()) {
        engine::MenuNavigation::Step(scene.System<engine::UiSystem>(), dt);
        if (bot) bot->Step(scene, dt);
    }
    scene.Frame(dt);
}

}  // namespace

struct WindowFrames::State {
    State(engine::Scene& scene, Presentation& view, AutoplayBot* bot, const LoopSettings& settings)
        : scene(scene),
          view(view),
          bot(bot),
          settings(settings),
          plan(settings),
          ui(scene.System<engine::UiSystem>()),
          pace(settings.replaySpeed) {}
    engine::Scene& scene;
    Presentation& view;
    AutoplayBot* bot;
    const LoopSettings& settings;
    ScreenshotPlan plan;
    engine::UiSystem& ui;
    engine::FrameClock clock;
    ReplayPace pace;
    double elapsed = 0;
    double watched = 0;  // real seconds a replay has been shown
    RunFigures figures;
};

WindowFrames::WindowFrames(engine::Scene& scene, Presentation& view, AutoplayBot* bot,
                           const LoopSettings& settings)
    : state_(std::make_unique<State>(scene, view, bot, settings)) {}

WindowFrames::~WindowFrames() = default;

bool WindowFrames::Step() {
    State& s = *state_;
    if (engine::AppEvents::QuitRequested()) return false;
    SessionHooks* hooks = s.settings.hooks;
    if (hooks && hooks->replayed()) return StepReplay();
    engine::Input::BeginFrame();
    if (hooks) hooks->Arrive(s.scene);
    engine::AppKeys keys = engine::EventPump::Drain(s.ui);
    AnswerAppKeys(keys, s.view);
    float dt = hooks ? hooks->Step(s.clock.Tick()) : s.clock.Tick();
    s.elapsed += dt;
    bool lastFrame = s.settings.seconds > 0 && s.elapsed >= s.settings.seconds;
    const auto updateStart = std::chrono::steady_clock::now();
    RunFrame(s.scene, s.bot, hooks, dt);
    const std::chrono::duration<double> update = std::chrono::steady_clock::now() - updateStart;
    if (hooks && !hooks->EndFrame()) lastFrame = true;
    bool planned = s.plan.Due(static_cast<float>(s.elapsed), lastFrame);
    if (planned) s.view.CaptureNextFrame();
    s.view.Draw(s.scene);
    if (planned) s.plan.Save(s.view);
    if (keys.screenshot) SaveNumberedScreenshot(s.view);
    ++s.figures.frames;
    s.view.stats().Measure(dt, update.count(), s.scene);
    return !lastFrame;
}

bool WindowFrames::StepReplay() {
    State& s = *state_;
    SessionHooks& hooks = *s.settings.hooks;
    const engine::AppKeys keys = engine::EventPump::DrainWatching();
    AnswerAppKeys(keys, s.view);
    if (s.pace.ChooseSpeed(keys.digit)) s.view.ShowNotice("replay at " + std::to_string(s.pace.speed()) + "x");
    const float real = s.clock.Tick();
    s.pace.Pass(real);
    s.watched += real;
    bool over = false;
    int played = 0;
    double update = 0;
    for (float dt = hooks.Step(0); !over && s.pace.Take(dt); dt = hooks.Step(0)) {
        // Every frame but the one drawn lays the UI out as drawing does, as headless.
        if (played++ > 0) s.ui.Layout();
        engine::Input::BeginFrame();
        hooks.Arrive(s.scene);
        s.elapsed += dt;
        const auto updateStart = std::chrono::steady_clock::now();
        RunFrame(s.scene, s.bot, &hooks, dt);
        update += std::chrono::duration<double>(std::chrono::steady_clock::now() - updateStart).count();
        over = !hooks.EndFrame();
    }
    const bool lastFrame = over || (s.settings.seconds > 0 && s.watched >= s.settings.seconds);
    s.view.ShowProgress(hooks.replayed());
    const bool planned = s.plan.Due(static_cast<float>(s.elapsed), lastFrame);
    if (planned) s.view.CaptureNextFrame();
    s.view.Draw(s.scene);
    if (planned) s.plan.Save(s.view);
    if (keys.screenshot) SaveNumberedScreenshot(s.view);
    ++s.figures.frames;
    s.view.stats().Measure(real, update, s.scene);
    return !lastFrame;
}

void WindowFrames::RestUntil(double shortestFrame) const {
    state_->clock.RestUntil(shortestFrame);
}

RunFigures WindowFrames::Figures() const {
    RunFigures figures = state_->figures;
    figures.seconds = state_->scene.clock().unscaledTime;
    figures.screenshotFailed = state_->plan.failed();
    return figures;
}

RunFigures RunWindowed(engine::Scene& scene, Presentation& view, AutoplayBot* bot,
                       const LoopSettings& settings) {
    WindowFrames frames(scene, view, bot, settings);
    while (frames.Step())
        frames.RestUntil(kShortestFrame);
    return frames.Figures();
}

RunFigures RunHeadless(engine::Scene& scene, Presentation& view, AutoplayBot* bot,
                       const LoopSettings& settings) {
    RunFigures figures;
    ScreenshotPlan plan(settings);
    SessionHooks* hooks = settings.hooks;
    engine::UiSystem& ui = scene.System<engine::UiSystem>();
    // No seconds: until the hooks stop the session (the monkey, once it has pressed enough).
    unsigned long long frames = std::numeric_limits<unsigned long long>::max();
    if (settings.seconds > 0 && settings.seconds * kHeadlessFrameRate < static_cast<double>(frames))
        frames = static_cast<unsigned long long>(std::round(settings.seconds * kHeadlessFrameRate));
    if (hooks && hooks->frameLimit()) frames = *hooks->frameLimit();
    double elapsed = 0;
    for (unsigned long long i = 0; i < frames && !engine::AppEvents::QuitRequested(); ++i) {
        engine::Input::BeginFrame();
        if (hooks) hooks->Arrive(scene);
        float dt = hooks ? hooks->Step(kHeadlessStep) : kHeadlessStep;
        elapsed += dt;
        RunFrame(scene, bot, hooks, dt);
        bool stopped = hooks && !hooks->EndFrame();
        bool lastFrame = stopped || i + 1 == frames;
        // Headless, only the frame that is kept is drawn; the others lay the UI out as drawing
        // does, so that a headless frame ends in the state a window's frame ends in.
        if (plan.Due(static_cast<float>(elapsed), lastFrame)) {
            view.Draw(scene);
            plan.Save(view);
        } else {
            ui.Layout();
        }
        ++figures.frames;
        if (lastFrame) break;
    }
    figures.seconds = scene.clock().unscaledTime;
    figures.screenshotFailed = plan.failed();
    return figures;
}
