// The scene data on any bytes: the game's whole scene is built with every file of assets/scene/
// holding the input (each builder reads its own sections and warns about the rest), then started
// and run for a moment. Bad data gives warnings and zeros, never a crash.
//
// The sprites are the real ones; the sound file is empty, since synthesising the sounds is slow
// and has a fuzz target of its own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "assembly/GameScene.h"
#include "engine/scene/Scene.h"

namespace {

namespace fs = std::filesystem;

const char* const kSceneFiles[] = {"battle.json",         "enemies.json", "field.json",
                                   "game.json",           "hero.json",    "hud.json",
                                   "run_parameters.json", "select.json",  "title.json"};
constexpr int kFrames = 30;

fs::path& Assets() {
    static fs::path assets;
    return assets;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fs::path assets = fuzz::ScratchFolder() / "assets";
    const fs::path real = GAME_ASSET_DIR;
    fs::create_directories(assets / "scene");
    fs::create_directories(assets / "audio");
    fs::create_directory_symlink(real / "sprites", assets / "sprites");
    fs::create_symlink(real / "palette.txt", assets / "palette.txt");
    std::ofstream(assets / "audio" / "sounds.json") << "{}";
    Assets() = assets;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const char* name : kSceneFiles)
        fuzz::WriteBytes(Assets() / "scene" / name, data, size);
    engine::Scene scene;
    BuildGameScene(scene, Assets().string());
    scene.FinishLoading();
    for (int i = 0; i < kFrames; ++i)
        scene.Frame(1.0f / 60.0f);
    return 0;
}
