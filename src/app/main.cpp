// The game's entry point: reads the command line, opens the window (or not), builds the scene and
// runs it.

#include <memory>
#include <optional>
#include <string>

#include "app/AssetFolder.h"
#include "app/GameSession.h"
#include "app/LaunchOptions.h"
#include "app/SessionLaunch.h"
#include "app/WebMain.h"
#include "engine/ads/AdSdk.h"
#include "engine/app/AppEvents.h"
#include "engine/scene/Log.h"
#include "assembly/SoundBank.h"

namespace {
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

// --write-sounds: every sound of the asset folder as a WAV file. A sound file that loads with
// problems writes nothing, rather than silence under the sounds' names.
int WriteSounds(const std::string& assets, const std::string& dir) {
    engine::LogCapture problems;
    const SoundBank bank = SoundBank::Load(assets + "/audio/sounds.json");
    if (!problems.lines().empty()) {
        engine::Log::Warning("--write-sounds: the sounds in " + assets + " are damaged; nothing written");
        return 1;
    }
    return bank.WriteWavs(dir) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    LaunchOptions options = *parsed.options;
    auto launch = std::make_unique<SessionLaunch>();
    if (std::optional<std::string> message = launch->PrepareReplay(options)) {
        engine::Log::Warning(*message);
        return 2;
    }
    if (!ApplyAdsMode(options.adsMode)) return 2;
    const std::optional<std::string> assets = FindAssetFolder(options.assetsDir, ExecutablePath(argv[0]));
    if (!assets) return 2;
    if (!options.writeSoundsDir.empty()) return WriteSounds(*assets, options.writeSoundsDir);

    options.assetsDir = *assets;  // from here on, the folder the assets were found in
    engine::AppEvents::CatchStopSignals();
    std::unique_ptr<GameSession> session = GameSession::Open(options, std::move(launch));
    if (!session) return 1;
#ifdef __EMSCRIPTEN__
    // A headless session runs through inside main, as natively (the page's speed measure).
    if (!options.headless) {
        RunInBrowser(std::move(session));
        return 0;
    }
#endif
    return session->Run();
}
