// How long the physics takes in a crowd: enemies pushing each other and the hero while knives fly
// through them, one simulated frame per iteration.
//
//   SDL_VIDEODRIVER=dummy build/bench/bench/game_bench --benchmark_filter=Physics

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kArenaHalf = 90;  // knives wrap around at this distance from the hero

// Heads for the hero at a fixed speed, as the game's enemies do, and counts the hooks it gets so
// that every report reaches a behaviour.
class Chaser : public engine::Cloneable<Chaser> {
public:
    engine::RigidBody* body = nullptr;
    const engine::SceneObject* target = nullptr;
    long hooks = 0;

    void Update() override {
        engine::Vec3 to = target->position() - sceneObject().position();
        float length = std::sqrt(to.x * to.x + to.y * to.y);
        if (length > 0.01f) body->SetVelocity({to.x / length * 6, to.y / length * 6});
    }
    void OnCollisionEnter(engine::Collider&) override { ++hooks; }
    void OnCollisionStay(engine::Collider&) override { ++hooks; }
    void OnCollisionExit(engine::Collider&) override { ++hooks; }
    void OnTriggerEnter(engine::Collider&) override { ++hooks; }
    void OnTriggerStay(engine::Collider&) override { ++hooks; }
    void OnTriggerExit(engine::Collider&) override { ++hooks; }
};

// Flies straight on and comes back in on the other side of the arena.
class Knife : public engine::Cloneable<Knife> {
public:
    long hooks = 0;

    void Update() override {
        engine::Vec3 p = sceneObject().position();
        if (std::abs(p.x) > kArenaHalf || std::abs(p.y) > kArenaHalf)
            sceneObject().SetPosition({-p.x * 0.95f, -p.y * 0.95f, p.z});
    }
    void OnTriggerEnter(engine::Collider&) override { ++hooks; }
    void OnTriggerStay(engine::Collider&) override { ++hooks; }
    void OnTriggerExit(engine::Collider&) override { ++hooks; }
};

engine::SceneObject& AddCircleBody(engine::Scene& scene, const char* name, engine::Vec3 at, float radius,
                                   bool trigger) {
    auto& object = scene.CreateObject(name);
    object.SetPosition(at);
    auto& circle = object.AddComponent<engine::CircleCollider>();
    circle.radius = radius;
    circle.isTrigger = trigger;
    return object;
}

// The hero, state.range(0) enemies in rings around it and state.range(1) knives crossing them.
void BM_PhysicsCrowd(benchmark::State& state) {
    engine::Scene scene;
    auto& hero = AddCircleBody(scene, "Hero", {0, 0, 0}, 4, false);
    hero.AddComponent<engine::RigidBody>().SetMass(20);

    const int enemies = static_cast<int>(state.range(0));
    for (int i = 0; i < enemies; ++i) {
        float angle = static_cast<float>(i) * 2.39996f;  // golden angle: an even disc
        float distance = 12 + 4.2f * std::sqrt(static_cast<float>(i));
        auto& enemy = AddCircleBody(scene, "Enemy",
                                    {distance * std::cos(angle), distance * std::sin(angle), 0}, 2.5f, false);
        auto& chaser = enemy.AddComponent<Chaser>();
        chaser.body = &enemy.AddComponent<engine::RigidBody>();
        chaser.target = &hero;
    }

    const int knives = static_cast<int>(state.range(1));
    for (int i = 0; i < knives; ++i) {
        float angle = static_cast<float>(i) * 6.2831853f / static_cast<float>(knives);
        auto& knife =
            AddCircleBody(scene, "Knife", {20 * std::cos(angle), 20 * std::sin(angle), 0}, 1.5f, true);
        knife.AddComponent<Knife>();
        auto& body = knife.AddComponent<engine::RigidBody>();
        body.SetType(engine::BodyType::Kinematic);
        body.SetVelocity({40 * std::cos(angle), 40 * std::sin(angle)});
    }

    scene.FinishLoading();
    for (int i = 0; i < 120; ++i)  // let the crowd close in first
        scene.Frame(1.0f / 60);
    for (auto _ : state)
        scene.Frame(1.0f / 60);
}
BENCHMARK(BM_PhysicsCrowd)->Args({250, 40})->Unit(benchmark::kMicrosecond);

}  // namespace
