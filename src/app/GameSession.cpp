/*
 * Sets up one session, runs it and turns its outcome into an exit code. Open seeds the random
 * numbers, makes the view, builds the scene and connects saving, bot and hooks, returning null if
 * the window or the assets fail. After that either Run drives the whole loop, or a host calls
 * Begin, then Frame until it returns false, then End. Both ways finish in Finish. The pending
 * report is shared with an exit handler and points into the session, so the destructor has to
 * clear it.
 */
#include "app/GameSession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "app/RunReport.h"
#include "app/ReplayShare.h"
#include "app/RunSummary.h"
#include "app/SaveFolder.h"
#include "app/Showcase.h"
#include "engine/ads/AdCard.h"
#include "engine/app/AppEvents.h"
#include "engine/app/SplashScreen.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "assembly/GameScene.h"
#include "assembly/LaunchSwitches.h"

namespace {
// At 60 steps a second this makes 600 frames, unless the hooks set a frame limit of their own.
constexpr float kDefaultHeadlessSeconds = 10.0f;
constexpr float kSplashSeconds = 1.6f;
constexpr std::chrono::seconds kReplayNoticeTime{5};

// The --report is written however the program ends: when the session finishes, or from exit()
// when the window system ends the program under us (the window destroyed from outside).
std::function<bool()> pendingReport;

bool WritePendingReport() {
    // Emptying the slot before the call means a report is written at most once, even if both the
    // session's end and exit() come here. With nothing pending the result is success.
    std::function<bool()> write = std::exchange(pendingReport, nullptr);
    return !write || write();
}
}  // namespace

std::unique_ptr<GameSession> GameSession::Open(const LaunchOptions& options,
                                               std::unique_ptr<SessionLaunch> launch) {
    // Seeded before the scene is built, so that random draws made while building it already follow
    // from the seed.
    engine::Random::Seed(options.seed);
    // A headless view is told whether a screenshot is wanted, the one case in which a headless run
    // draws.
    Presentation view = options.headless ? Presentation::Headless(!options.screenshotPath.empty())
                                         : Presentation::ForWindow(options.fullscreen);
    view.stats().visible = options.stats;
    if (!options.headless && !view.hasWindow()) {
        engine::Log::Warning("no window could be opened; run with --headless");
        return nullptr;
    }
    std::unique_ptr<GameSession> session(new GameSession(options, std::move(view), std::move(launch)));
    // A failure here destroys the session before Connect has hooked up the save data, so damaged
    // assets cannot lead to a save.
    if (!session->BuildScene()) return nullptr;
    session->Connect();
    return session;
}

// The loop settings are kept as a member because the frame loop holds a reference to them, and
// Connect still adds the hooks before the loop starts.
GameSession::GameSession(const LaunchOptions& options, Presentation view,
                         std::unique_ptr<SessionLaunch> launch)
    : options_(options),
      settings_{.seconds = options.seconds,
                .screenshotPath = options.screenshotPath,
                .screenshotAt = options.screenshotAt,
                .replaySpeed = options.replaySpeed},
      view_(std::move(view)),
      launch_(std::move(launch)) {
    // Headless, a session without --seconds has a default length; the monkey's goes on until it
    // has pressed enough.
    if (options_.headless && settings_.seconds <= 0 && options_.monkeyPresses == 0)
        settings_.seconds = kDefaultHeadlessSeconds;
}

bool GameSession::BuildScene() {
    // Must exist before anything is loaded, since the warnings counted below are the ones it has
    // collected.
    engine::LogCapture problems;
    engine::Scene& scene = scene_.emplace();
    view_.Attach(scene);
    if (options_.showcase) {
        auto sprites = std::make_shared<const engine::SpriteLibrary>(
            engine::SpriteLibrary::LoadAssets(options_.assetsDir, view_.renderer()));
        if (options_.showcaseCrowd > 0)
            BuildCrowdShowcase(scene, std::move(sprites), options_.showcaseCrowd);
        else
            BuildShowcase(scene, std::move(sprites));
    } else {
        BuildGameScene(scene, options_.assetsDir);
    }
    // The game's own assets load without a word: anything said is a damaged or foreign file, and
    // a game built on it would be a blank screen whose quit save wipes the player's settings. A
    // broken sound file only leaves the game silent, so that one is let through.
    const std::string sounds = (std::filesystem::path(options_.assetsDir) / "audio" / "sounds.json").string();
    // Counts warnings except those whose text begins with the path of the sound list.
    const auto warnings =
        std::count_if(problems.lines().begin(), problems.lines().end(), [&sounds](const engine::LogLine& line) {
            return line.level == engine::LogLevel::Warning && !line.text.starts_with(sounds);
        });
    if (warnings == 0) return true;
    engine::Log::Warning("the assets in " + options_.assetsDir + " are damaged (" + std::to_string(warnings) +
                         " problems above); the game did not start and saved nothing");
    return false;
}

void GameSession::Connect() {
    engine::Scene& scene = *scene_;
    engine::AdCard::Build(scene);
    engine::SplashScreen::Start(kSplashSeconds);
    scene.FinishLoading();
    ApplyDebugSwitches(options_.noDamage, options_.debugMode);
    ConnectSaveData(options_, [this](const std::string& text, std::chrono::milliseconds shownFor) {
        view_.ShowNotice(text, shownFor);
    });
    if (options_.autoplay) {
        bot_.emplace(options_.seed, AutoplayBot::LoopScript(options_.autoplayCharacter, options_.seed));
        // A profile name that does not parse falls back to the skilled one.
        bot_->SetProfile(AutoplayBot::ParseProfile(options_.botProfile).value_or(AutoplayBot::Profile::Skilled));
    }
    if (launch_) {
        // Begin comes before hooks() is asked for. The loops read the hooks from settings_, and a
        // null pointer there means a plain session.
        launch_->Begin(options_, scene);
        settings_.hooks = launch_->hooks();
        if (settings_.hooks)
            settings_.hooks->shareReplay = [this](const std::optional<std::string>& recording) {
                view_.ShowNotice(ShareReplay(recording), kReplayNoticeTime);
            };
    }
    if (!options_.reportPath.empty()) {
        // Finish stores the final figures. If exit() comes first there are none, and the scene's
        // clock supplies the frames and seconds so far.
        pendingReport = [this] {
            RunFigures now = figures_.value_or(
                RunFigures{.frames = scene_->clock().frameCount, .seconds = scene_->clock().unscaledTime});
            return WriteRunReport(options_.reportPath, BuildRunReport(*scene_, now));
        };
        // A static initialiser runs once per process, so the handler is registered once however
        // many sessions ask for a report. It captures nothing, because atexit takes a plain
        // function; the report is found through pendingReport.
        static const bool atExit = std::atexit([] { WritePendingReport(); }) == 0;
        (void)atExit;
    }
}

GameSession::~GameSession() {
    // Dropped first, since it reads the scene through this session. Then users go before what they
    // use: the window frames refer to the bot and the scene, so the scene is the last of the four
    // to go.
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
    // Needed before Frame or End, which both use frames_ unchecked. A null bot means the player
    // steers.
    frames_ = std::make_unique<WindowFrames>(*scene_, view_, bot_ ? &*bot_ : nullptr, settings_);
}

bool GameSession::Frame() {
    return frames_->Step();
}

int GameSession::End() {
    return Finish(frames_->Figures());
}

int GameSession::Finish(const RunFigures& figures) {
    // Stored before the report is written, which prefers these figures to the clock.
    figures_ = figures;
    // The end of a timed session is a quit too: it saves like one.
    engine::AppEvents::RequestQuit();
    view_.Detach(*scene_);
    bool reported = WritePendingReport();
    const bool saved = SaveDataKept();
    if (options_.summary)
        std::fputs(BuildRunSummary(*scene_, {.screenshot = options_.screenshotPath,
                                             .screenshotWritten = !figures.screenshotFailed,
                                             .report = options_.reportPath})
                       .c_str(),
                   stdout);
    // Runs even when the report or the save has failed, so the launch can still finish its own
    // work.
    int settled = launch_ ? launch_->Finish(*scene_) : 0;
    // The launch's own code counts only if everything asked for was written. With a code of 0 but
    // a screenshot that was never taken, the program still ends with 1.
    return reported && saved && !figures.screenshotFailed ? settled : 1;
}
