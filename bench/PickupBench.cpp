// What gems lying on the field cost per frame, against the same number of bare sensors: each gem
// tests its own distance to the pick-up point and nothing searches over all of them, so the two
// should cost about the same. The hero walks up and down beside the field, just out of reach.
//
//   cmake --preset bench && cmake --build --preset bench -j8 --target game_bench
//   SDL_VIDEODRIVER=dummy build/bench/bench/game_bench --benchmark_filter=Pickup

#include <benchmark/benchmark.h>

#include <cmath>

#include "core/GameManager.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "pickups/ExpManager.h"
#include "pickups/Gem.h"
#include "pickups/GetItemCircle.h"
#include "player/Player.h"
#include "presentation/SoundManager.h"
#include "results/ResultManager.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The hero, as far as pickups see it: a body with its pick-up circle and pick-up point.
engine::SceneObject& AddHero(engine::Scene& scene, GameManager& game) {
    engine::SceneObject& hero = scene.CreateObject("Hero");
    hero.tag = "Player";
    hero.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
    engine::SceneObject& circleObject = scene.CreateObject("GetItemCircle", &hero);
    auto& circle = circleObject.AddComponent<engine::CircleCollider>();
    circle.isTrigger = true;
    circle.radius = 12;
    circleObject.AddComponent<GetItemCircle>();
    game.getItemAnchor = &scene.CreateObject("GetItemAnchor", &hero);
    return hero;
}

// Lying pickups in a square grid 6 units apart, with the hero beside it.
template <class AddKind>
void PickupField(benchmark::State& state, AddKind addKind) {
    engine::Scene scene;
    GameManager& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
    game.SetEnabled(false);
    scene.CreateObject("ExpManager").AddComponent<ExpManager>().defaultMaxExp = 1000000;
    scene.CreateObject("ResultManager").AddComponent<ResultManager>();
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    game.dropItemField = &scene.CreateObject("DropItemField");
    engine::SceneObject& hero = AddHero(scene, game);

    const int count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& object = scene.CreateObject("Gem1", game.dropItemField.get());
        object.tag = "Gem";
        object.SetPosition({static_cast<float>(i % side) * 6, static_cast<float>(i / side) * 6, 0});
        object.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
        auto& trigger = object.AddComponent<engine::CircleCollider>();
        trigger.isTrigger = true;
        trigger.radius = 2.8f;
        addKind(object);
    }
    const float edge = static_cast<float>(side) * 6 + 40;
    hero.SetPosition({edge, 0, 0});
    scene.FinishLoading();
    scene.Frame(kFrame);

    float t = 0;
    for (auto _ : state) {
        t += kFrame;
        hero.SetPosition({edge, 80 * std::sin(t * 0.5f), 0});
        scene.Frame(kFrame);
    }
    state.counters["lying"] = static_cast<double>(game.dropItemField->childCount());
}

void BM_PickupGemsLying(benchmark::State& state) {
    PickupField(state, [](engine::SceneObject& object) {
        Gem& gem = object.AddComponent<Gem>();
        gem.exp = 1;
        gem.knockBackDistance = 4;
        gem.knockBackTime = 0.2f;
        gem.moveSpeed = 95;
    });
}

void BM_PickupBareSensors(benchmark::State& state) {
    PickupField(state, [](engine::SceneObject&) {});
}

BENCHMARK(BM_PickupGemsLying)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickupBareSensors)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
