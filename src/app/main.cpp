// The game's entry point: reads the command line, opens the window (or not), builds the scene and
// runs it.

#include <memory>
#include <optional>

#include "app/AssetFolder.h"
#include "app/AutoplayBot.h"
#include "app/GameLoop.h"
#include "app/LaunchOptions.h"
#include "app/Presentation.h"
#include "app/RunReport.h"
#include "app/Showcase.h"
#include "engine/ads/AdCard.h"
#include "engine/ads/AdSdk.h"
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
    if (!mode) return false;
    engine::AdSdk::Instance().SetMode(mode->mode, mode->failCode);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const LaunchOptions& options = *parsed.options;
    if (!ApplyAdsMode(options.adsMode)) return 2;
    const std::optional<std::string> assets = FindAssetFolder(options.assetsDir, ExecutablePath(argv[0]));
    if (!assets) return 2;
    if (!options.writeSoundsDir.empty())
        return SoundBank::Load(*assets + "/audio/sounds.json").WriteWavs(options.writeSoundsDir) ? 0 : 1;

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
                                     engine::SpriteLibrary::LoadAssets(*assets, view.renderer())));
        else
            BuildGameScene(scene, *assets);
        engine::AdCard::Build(scene);
        engine::SplashScreen::Start(kSplashSeconds);
        scene.FinishLoading();
        ApplyDebugSwitches(options.noDamage, options.debugMode);

        std::optional<AutoplayBot> bot;
        if (options.autoplay)
            bot.emplace(options.seed, AutoplayBot::TitleScript(options.autoplayCharacter, options.seed));

        LoopSettings settings{options.seconds, options.screenshotPath, options.screenshotAt};
        if (options.headless && settings.seconds <= 0) settings.seconds = kDefaultHeadlessSeconds;
        RunFigures figures = options.headless ? RunHeadless(scene, view, bot ? &*bot : nullptr, settings)
                                              : RunWindowed(scene, view, bot ? &*bot : nullptr, settings);
        view.Detach(scene);
        if (!options.reportPath.empty() &&
            !WriteRunReport(options.reportPath, BuildRunReport(scene, figures)))
            return 1;
    }
    engine::Input::Reset();
    return 0;
}
