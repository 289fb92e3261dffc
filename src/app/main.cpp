// The game's entry point: reads the command line, opens the window (or not), builds the scene and
// runs it.

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/AutoplayBot.h"
#include "app/GameLoop.h"
#include "app/LaunchOptions.h"
#include "app/Presentation.h"
#include "app/RunReport.h"
#include "app/SaveFolder.h"
#include "app/SessionLaunch.h"
#include "app/Showcase.h"
#include "engine/ads/AdCard.h"
#include "engine/ads/AdSdk.h"
#include "engine/app/AppEvents.h"
#include "engine/app/SplashScreen.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "scene/GameScene.h"
#include "scene/LaunchSwitches.h"
#include "scene/SoundBank.h"

namespace {
constexpr float kDefaultHeadlessSeconds = 10.0f;
constexpr float kSplashSeconds = 1.6f;

bool ApplyAdsMode(const std::string& text) {
    if (text.empty()) return true;
    std::optional<engine::AdModeSetting> mode = engine::AdSdk::ParseMode(text);
    if (!mode) {
        engine::Log::Warning("--ads: expected fill, silent or fail:CODE, not '" + text + "'");
        return false;
    }
    engine::AdSdk::Instance().SetMode(mode->mode, mode->failCode);
    return true;
}

// The --report is written however the program ends: at the end of main, or from exit() when the
// window system ends the program under us (the window destroyed from outside).
std::function<bool()> pendingReport;

bool WritePendingReport() {
    std::function<bool()> write = std::exchange(pendingReport, nullptr);
    return !write || write();
}
}  // namespace

int main(int argc, char** argv) {
    ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    LaunchOptions options = *parsed.options;
    SessionLaunch launch;
    if (std::optional<std::string> message = launch.PrepareReplay(options)) {
        engine::Log::Warning(*message);
        return 2;
    }
    if (!ApplyAdsMode(options.adsMode)) return 2;
    if (!options.writeSoundsDir.empty())
        return SoundBank::Load(GAME_ASSET_DIR "/audio/sounds.json").WriteWavs(options.writeSoundsDir) ? 0 : 1;

    engine::Random::Seed(options.seed);
    Presentation view = options.headless ? Presentation::Headless(!options.screenshotPath.empty())
                                         : Presentation::ForWindow(options.fullscreen);
    if (!options.headless && !view.hasWindow()) {
        engine::Log::Warning("no window could be opened; run with --headless");
        return 1;
    }

    {
        engine::Scene scene;
        view.Attach(scene);
        if (options.showcase)
            BuildShowcase(scene, std::make_shared<const engine::SpriteLibrary>(
                                     engine::SpriteLibrary::LoadAssets(GAME_ASSET_DIR, view.renderer())));
        else
            BuildGameScene(scene, GAME_ASSET_DIR);
        engine::AdCard::Build(scene);
        engine::SplashScreen::Start(kSplashSeconds);
        scene.FinishLoading();
        ApplyDebugSwitches(options.noDamage, options.debugMode);
        ConnectSaveData(options);

        std::optional<AutoplayBot> bot;
        if (options.autoplay)
            bot.emplace(options.seed, AutoplayBot::LoopScript(options.autoplayCharacter, options.seed));
        if (bot) bot->SetIdle(options.idleBot);

        if (!launch.Begin(options, scene)) return 1;
        LoopSettings settings{options.seconds, options.screenshotPath, options.screenshotAt,
                              launch.session()};
        if (options.headless && settings.seconds <= 0) settings.seconds = kDefaultHeadlessSeconds;
        std::optional<RunFigures> figures;
        if (!options.reportPath.empty()) {
            pendingReport = [&] {
                RunFigures now = figures.value_or(
                    RunFigures{.frames = scene.clock().frameCount, .seconds = scene.clock().unscaledTime});
                return WriteRunReport(options.reportPath, BuildRunReport(scene, now));
            };
            std::atexit([] { WritePendingReport(); });
        }
        figures = options.headless ? RunHeadless(scene, view, bot ? &*bot : nullptr, settings)
                                   : RunWindowed(scene, view, bot ? &*bot : nullptr, settings);
        // The end of a timed session is a quit too: it saves like one.
        engine::AppEvents::RequestQuit();
        view.Detach(scene);
        bool reported = WritePendingReport();
        int settled = launch.Finish(scene);
        if (!reported || figures->screenshotFailed) return 1;
        if (settled != 0) return settled;
    }
    engine::Input::Reset();
    return 0;
}
