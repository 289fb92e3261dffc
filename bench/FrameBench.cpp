// How long a frame takes: the whole game scene stepping headless, and the world drawn offscreen.
//
//   cmake --preset bench && cmake --build --preset bench --target game_bench
//   SDL_VIDEODRIVER=dummy build/bench/bench/game_bench

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Scene.h"
#include "assembly/GameScene.h"

namespace {

// The game's scene at its title, one simulated frame per iteration.
void BM_GameSceneFrame(benchmark::State& state) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    for (auto _ : state)
        scene.Frame(1.0f / 60);
}
BENCHMARK(BM_GameSceneFrame);

// A field of sprites, as a crowded run has them, drawn in a 540x960 software target; past 600 they
// lie on top of each other, all in view, so that every one is drawn. allocs/frame: heap allocations of
// a frame after the first.
void BM_DrawSprites(benchmark::State& state) {
    auto renderer = engine::Renderer::CreateOffscreen(540, 960);
    auto library = engine::SpriteLibrary::LoadAssets(GAME_ASSET_DIR, renderer.get());
    engine::Scene scene;
    auto& cameraObject = scene.CreateObject("MainCamera");
    cameraObject.tag = engine::Camera::kMainTag;
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.SetPosition({0, 0, -18});
    const char* sheets[] = {"crab", "fire_man", "ghost", "gem1", "coin", "demon"};
    for (int i = 0; i < state.range(0); ++i) {
        auto& object = scene.CreateObject("Sprite");
        object.SetPosition({(float(i % 20) - 10) * 8, (float(i / 20 % 30) - 15) * 8, 0});  // 16 px apart
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        if (const engine::Sprite* found = library.Find(sheets[i % 6])) sprite.sprite = *found;
        sprite.sortingOrder = -i;
    }
    scene.FinishLoading();
    engine::WorldRenderer world;
    long long allocations = 0;
    bool warm = false;  // the first frame grows the draw buffers
    for (auto _ : state) {
        const long long before = bench::AllocationCount();
        renderer->BeginFrame(engine::Color::Rgb(0x203040));
        world.Draw(*renderer, scene);
        renderer->EndFrame();
        if (warm) allocations += bench::AllocationCount() - before;
        warm = true;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() - 1);
}
BENCHMARK(BM_DrawSprites)->Arg(100)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
