#include "app/GameSession.h"

#include <cstdlib>
#include <functional>
#include <utility>

#include "app/RunReport.h"
#include "app/SaveFolder.h"
#include "app/Showcase.h"
#include "engine/ads/AdCard.h"
#include "engine/app/AppEvents.h"
#include "engine/app/SplashScreen.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "scene/GameScene.h"
#include "scene/LaunchSwitches.h"

namespace {
constexpr float kDefaultHeadlessSeconds = 10.0f;
constexpr float kSplashSeconds = 1.6f;

// The --report is written however the program ends: when the session finishes, or from exit()
// when the window system ends the program under us (the window destroyed from outside).
std::function<bool()> pendingReport;

bool WritePendingReport() {
    std::function<bool()> write = std::exchange(pendingReport, nullptr);
    return !write || write();
}
}  // namespace

std::unique_ptr<GameSession> GameSession::Open(const LaunchOptions& options,
                                               std::unique_ptr<SessionLaunch> launch) {
    engine::Random::Seed(options.seed);
    Presentation view = options.headless ? Presentation::Headless(!options.screenshotPath.empty())
                                         : Presentation::ForWindow(options.fullscreen);
    view.stats().visible = options.stats;
    if (!options.headless && !view.hasWindow()) {
        engine::Log::Warning("no window could be opened; run with --headless");
        return nullptr;
    }
    return std::unique_ptr<GameSession>(new GameSession(options, std::move(view), std::move(launch)));
}

GameSession::GameSession(const LaunchOptions& options, Presentation view,
                         std::unique_ptr<SessionLaunch> launch)
    : options_(options),
      settings_{options.seconds, options.screenshotPath, options.screenshotAt},
      view_(std::move(view)),
      launch_(std::move(launch)) {
    if (options_.headless && settings_.seconds <= 0) settings_.seconds = kDefaultHeadlessSeconds;
    engine::Scene& scene = scene_.emplace();
    view_.Attach(scene);
    if (options_.showcase)
        BuildShowcase(scene, std::make_shared<const engine::SpriteLibrary>(
                                 engine::SpriteLibrary::LoadAssets(options_.assetsDir, view_.renderer())));
    else
        BuildGameScene(scene, options_.assetsDir);
    engine::AdCard::Build(scene);
    engine::SplashScreen::Start(kSplashSeconds);
    scene.FinishLoading();
    ApplyDebugSwitches(options_.noDamage, options_.debugMode);
    ConnectSaveData(options_);
    if (options_.autoplay) {
        bot_.emplace(options_.seed, AutoplayBot::LoopScript(options_.autoplayCharacter, options_.seed));
        bot_->SetProfile(AutoplayBot::ParseProfile(options_.botProfile).value_or(AutoplayBot::Profile::Skilled));
    }
    if (launch_) {
        launch_->Begin(options_, scene);
        settings_.hooks = launch_->hooks();
    }
    if (!options_.reportPath.empty()) {
        pendingReport = [this] {
            RunFigures now = figures_.value_or(
                RunFigures{.frames = scene_->clock().frameCount, .seconds = scene_->clock().unscaledTime});
            return WriteRunReport(options_.reportPath, BuildRunReport(*scene_, now));
        };
        static const bool atExit = std::atexit([] { WritePendingReport(); }) == 0;
        (void)atExit;
    }
}

GameSession::~GameSession() {
    pendingReport = nullptr;
    frames_.reset();
    bot_.reset();
    launch_.reset();
    scene_.reset();
    engine::Input::Reset();
}

int GameSession::Run() {
    AutoplayBot* bot = bot_ ? &*bot_ : nullptr;
    return Finish(options_.headless ? RunHeadless(*scene_, view_, bot, settings_)
                                    : RunWindowed(*scene_, view_, bot, settings_));
}

void GameSession::Begin() {
    frames_ = std::make_unique<WindowFrames>(*scene_, view_, bot_ ? &*bot_ : nullptr, settings_);
}

bool GameSession::Frame() {
    return frames_->Step();
}

int GameSession::End() {
    return Finish(frames_->Figures());
}

int GameSession::Finish(const RunFigures& figures) {
    figures_ = figures;
    // The end of a timed session is a quit too: it saves like one.
    engine::AppEvents::RequestQuit();
    view_.Detach(*scene_);
    bool reported = WritePendingReport();
    int settled = launch_ ? launch_->Finish(*scene_) : 0;
    return reported && !figures.screenshotFailed ? settled : 1;
}
