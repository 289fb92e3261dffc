// What a person feels of the crowd, with the physics world's crowd pass (second argument 1) and
// without it, all walkers simulated (0), at equal crowds (first argument: live walkers), as the
// mean over sixteen crowds of that size (the same disc of walkers turned sixteen ways), with the
// lowest and the highest of them (_min, _max):
//
//   shove_units   how far the crowd shoves a hero standing in it, in 3 s
//   damage/s      the hit points a standing hero loses a second (each walker touching it strikes
//                 once per attack interval for its kind's attack, so this counts the hits, weighted)
//   push_units    how far the hero gets through the crowd walking right at its own speed
//                 (hero_speed units a second) in 3 s
//
//   cmake --preset bench && cmake --build --preset bench --target game_bench
//   build/bench/bench/game_bench --benchmark_filter=CrowdPlay
//
// The crowds are set up the same way every time: the figures are the same on every machine; the
// time is the set-ups and the 6 s played in each.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "CrowdRun.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "engine/physics/RigidBody.h"
#include "player/HP.h"
#include "player/Player.h"

namespace {

constexpr int kThreeSeconds = 180;
constexpr int kCrowds = 16;
constexpr float kHitPoints = 1e5f;  // a float this size still counts a hit of 0.5 exactly

// A figure over the crowds: its mean, lowest and highest.
struct Spread {
    double sum = 0, low = 1e30, high = -1e30;
    void Add(double v) {
        sum += v;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    void Report(benchmark::State& state, const std::string& name) const {
        state.counters[name] = sum / kCrowds;
        state.counters[name + "_min"] = low;
        state.counters[name + "_max"] = high;
    }
};

void BM_CrowdPlay(benchmark::State& state) {
    Spread shove, damage, push;
    double speed = 0;
    for (auto _ : state) {
        for (int crowd = 0; crowd < kCrowds; ++crowd) {
            CrowdRun run(static_cast<int>(state.range(0)), 0, 0,
                         {.crowdPass = state.range(1) != 0, .turn = static_cast<float>(crowd) * 6.2832f / kCrowds});
            DebugManager::Inst->isNoDamage = false;
            Player& hero = *GameManager::Inst->player;
            HP& hp = *hero.hp;
            // It never falls, and a chicken leg it walks over heals it no higher than it starts.
            GameManager::Inst->life = kHitPoints;
            hp.Init();
            engine::SceneObject& self = hero.sceneObject();

            const engine::Vec2 standing = self.position().xy();
            run.Frames(kThreeSeconds);
            shove.Add(engine::Length(self.position().xy() - standing));
            damage.Add((kHitPoints - hp.currentHP) / 3);

            auto& body = *self.GetComponent<engine::RigidBody>();
            const float from = self.position().x;
            speed = GameManager::Inst->moveSpeed;
            for (int frame = 0; frame < kThreeSeconds; ++frame) {
                body.SetVelocity({static_cast<float>(speed), 0});  // the next step walks, as a held stick
                run.Frames(1);
            }
            push.Add(self.position().x - from);
        }
    }
    shove.Report(state, "shove_units");
    damage.Report(state, "damage/s");
    push.Report(state, "push_units");
    state.counters["hero_speed"] = speed;
}
BENCHMARK(BM_CrowdPlay)
    ->ArgsProduct({{100, 300, 1000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
