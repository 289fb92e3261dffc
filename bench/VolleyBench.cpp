// Heap allocations of the hero's volleys once the pools have grown: a volley of knives and one of
// death hands, each thrown and run until every projectile is back in its pool.
//
//   cmake --preset bench && cmake --build --preset bench --target game_bench
//   build/bench/bench/game_bench --benchmark_filter=Volley
//
// The "allocs/volley" counter is what a steady volley costs the heap: every block allocated from
// the fire call to the last projectile's return, frames included. No clone is made once the pool
// has grown; what is left is each projectile's life-time routine and what the physics does when a
// projectile's body comes and goes and while it moves.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "core/GameManager.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "weapons/DeathHand.h"
#include "weapons/Knife.h"
#include "weapons/ProjectilesManager.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kVolleySize = 5;

struct VolleyScene {
    engine::Scene scene;
    ProjectilesManager* projectiles = nullptr;

    VolleyScene() {
        auto& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
        game.SetEnabled(false);
        projectiles = &scene.CreateObject("ProjectilesManager").AddComponent<ProjectilesManager>();
        engine::SceneObject& heroObject = scene.CreateObject("Hero");
        auto& hero = heroObject.AddComponent<Player>();
        hero.SetEnabled(false);
        game.player = &hero;
        hero.direction = {1, 0};
        game.knifeAnchor = &scene.CreateObject("KnifeAnchor", &heroObject);
        game.playerAnchor = &scene.CreateObject("PlayerAnchor", &heroObject);
        game.projectilesField = &scene.CreateObject("ProjectilesField");
        projectiles->knife = &Weapon<Knife>("Knife");
        projectiles->deathHand = &Weapon<DeathHand>("DeathHand");
        scene.FinishLoading();
        projectiles->oneShotKnifes = kVolleySize;
    }

    template <class T>
    T& Weapon(const char* name) {
        engine::SceneObject& t = scene.CreateTemplate(name);
        t.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
        auto& trigger = t.AddComponent<engine::CircleCollider>();
        trigger.isTrigger = true;
        trigger.radius = 2;
        auto& weapon = t.AddComponent<T>();
        weapon.lifeTime = 0.3f;
        weapon.shotTimeMin = weapon.shotTimeMax = 0.05f;
        weapon.random = 3;
        return weapon;
    }

    // Fires and runs until the volley is over and every projectile is back.
    template <class Fire>
    void Volley(Fire fire) {
        fire();
        for (int frame = 0; frame < 40; ++frame)
            scene.Frame(kFrame);
    }
};

template <class Fire>
void RunVolleys(benchmark::State& state, Fire fire) {
    VolleyScene field;
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        field.Volley([&] { fire(*field.projectiles); });
    const long long before = bench::AllocationCount();
    long long volleys = 0;
    for (auto _ : state) {
        field.Volley([&] { fire(*field.projectiles); });
        ++volleys;
    }
    state.counters["allocs/volley"] = double(bench::AllocationCount() - before) / double(volleys);
}

void BM_KnifeVolley(benchmark::State& state) {
    RunVolleys(state, [](ProjectilesManager& p) { p.KnifeFire(); });
}
BENCHMARK(BM_KnifeVolley);

void BM_DeathHandVolley(benchmark::State& state) {
    RunVolleys(state, [](ProjectilesManager& p) { p.DeathHandFire(); });
}
BENCHMARK(BM_DeathHandVolley);

// The same frames without a volley: what the frame loop itself costs.
void BM_VolleyFramesOnly(benchmark::State& state) {
    RunVolleys(state, [](ProjectilesManager&) {});
}
BENCHMARK(BM_VolleyFramesOnly);

}  // namespace
