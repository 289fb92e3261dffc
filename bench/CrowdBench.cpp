// A run's frame in a crowd: the whole game scene (logic and physics, no drawing) with a given
// number of live enemies pressing on the battle priest, pickups lying among them and a big knife
// volley flying through them; beside it, in the same run, a bare Box2D world holding the same
// bodies and shapes, moved the way the game moved them and stepped the same way. Their ratio is
// what the engine layer and the game's behaviours add to the bare physics step.
//
//   cmake --preset bench && cmake --build --preset bench --target game_bench
//   build/bench/bench/game_bench --benchmark_filter=Crowd
//
// Arguments: live enemies, knives per volley, and 1 for the physics world's crowd pass (its
// default) or 0 for every walker simulated by Box2D. Counters: game_ms (one game frame), bare_ms (the bare
// world's step of the same frame), both in the thread's CPU time (one core's work, however loaded
// the machine), ratio, allocs/frame (heap allocations of a game frame), and the live
// enemies, pickups and knives. Enemies are given hit points no knife can take, and never leave for being off
// screen, so the crowd stays the size asked for.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <time.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "CrowdRun.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "weapons/Knife.h"
#include "weapons/ProjectilesManager.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kMetersPerUnit = 0.125f;  // as the game's physics world

b2Vec2 ToMeters(engine::Vec2 v) {
    return {v.x * kMetersPerUnit, v.y * kMetersPerUnit};
}

// The time this thread has run: what one core spends, however busy the machine is with other work.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(t.tv_sec * 1'000'000'000LL + t.tv_nsec));
    }
};

double Milliseconds(std::chrono::nanoseconds d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The same bodies as the game's physics world, in a world of their own.
class BareWorld {
public:
    explicit BareWorld(const engine::Scene& scene) {
        world_.SetAllowSleeping(false);
        // A static trigger (the field's tiles) is no part of the simulation: the game tests it itself.
        for (engine::Collider* collider : scene.FindActive<engine::Collider>()) {
            if (!collider->isTrigger || collider->attachedRigidbody()) AddShapes(*collider);
        }
    }

    // Puts every body where the game put it, with the game's velocity, and steps once. A body
    // whose object the game has removed (a gem picked up) leaves this world too.
    void Step() {
        std::erase_if(mirrors_, [this](const Mirror& m) {
            if (m.object) return false;
            world_.DestroyBody(m.body);
            return true;
        });
        for (Mirror& m : mirrors_) {
            const engine::SceneObject& object = *m.object;
            if (object.position() != m.position || object.rotation() != m.rotation) {
                m.position = object.position();
                m.rotation = object.rotation();
                m.body->SetTransform(ToMeters(m.position.xy()), m.rotation * 3.14159265f / 180);
            }
            if (m.rigidBody) m.body->SetLinearVelocity(ToMeters(m.rigidBody->velocity()));
        }
        world_.Step(kFrame, 8, 3);
    }

    int contacts() const { return world_.GetContactCount(); }

private:
    struct Mirror {
        engine::Ref<engine::SceneObject> object;
        engine::Ref<engine::RigidBody> rigidBody;
        b2Body* body;
        engine::Vec3 position;  // where the body was last put
        float rotation;
    };

    b2Body& BodyFor(const engine::Collider& collider) {
        engine::RigidBody* rb = collider.attachedRigidbody();
        engine::SceneObject* object = rb ? &rb->sceneObject() : &collider.sceneObject();
        for (const Mirror& m : mirrors_) {
            if (m.object.get() == object) return *m.body;
        }
        b2BodyDef def;
        def.type = !rb                                         ? b2_staticBody
                   : rb->type() == engine::BodyType::Kinematic ? b2_kinematicBody
                   : rb->type() == engine::BodyType::Static    ? b2_staticBody
                                                               : b2_dynamicBody;
        def.position = ToMeters(object->position().xy());
        def.fixedRotation = rb && rb->freezeRotation();
        b2Body* body = world_.CreateBody(&def);
        mirrors_.push_back({object, rb, body, object->position(), object->rotation()});
        return *body;
    }

    void AddShapes(const engine::Collider& collider) {
        b2Body& body = BodyFor(collider);
        std::vector<engine::Collider::Shape> shapes;
        collider.AppendShapes(shapes);
        for (const engine::Collider::Shape& s : shapes) {
            b2CircleShape circle;
            b2PolygonShape box;
            b2FixtureDef def;
            if (s.kind == engine::Collider::Shape::Kind::Circle) {
                circle.m_p = ToMeters(s.center);
                circle.m_radius = s.radius * kMetersPerUnit;
                def.shape = &circle;
            } else {
                box.SetAsBox(s.size.x / 2 * kMetersPerUnit, s.size.y / 2 * kMetersPerUnit, ToMeters(s.center),
                             0);
                def.shape = &box;
            }
            def.density = 1;
            def.friction = 0;
            def.isSensor = collider.isTrigger;
            if (def.isSensor) def.filter.maskBits = 0;  // the game tests trigger overlaps itself
            body.CreateFixture(&def);
        }
    }

    b2World world_{b2Vec2(0, 0)};
    std::vector<Mirror> mirrors_;
};

void BM_CrowdFrame(benchmark::State& state) {
    CrowdRun run(static_cast<int>(state.range(0)), 1000, static_cast<int>(state.range(1)),
                 {.crowdPass = state.range(2) != 0});
    BareWorld bare(run.scene);
    for (int i = 0; i < 30; ++i) {  // the bare world's contacts settle too
        run.Frames(1);
        bare.Step();
    }
    ThreadClock::duration game{}, physics{};
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        long long before = bench::AllocationCount();
        auto t0 = ThreadClock::now();
        run.scene.Frame(kFrame);
        auto t1 = ThreadClock::now();
        allocations += bench::AllocationCount() - before;
        bare.Step();
        physics += ThreadClock::now() - t1;
        game += t1 - t0;
        ++frames;
    }
    const double n = static_cast<double>(frames);
    state.counters["game_ms"] = Milliseconds(game) / n;
    state.counters["bare_ms"] = Milliseconds(physics) / n;
    state.counters["ratio"] = Milliseconds(game) / Milliseconds(physics);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / n;
    state.counters["bare_contacts"] = bare.contacts();
    auto live = run.scene.CountActiveByTag();
    state.counters["enemies"] = live["Enemy"];
    state.counters["pickups"] = live["Gem"];
    int knives = 0;
    for (const auto& knife : ProjectilesManager::Inst->knifePoolList)
        knives += knife && knife->sceneObject().activeInHierarchy();
    state.counters["knives"] = knives;
}
// Enemies and knives per volley. Without knives nothing is hit, so nothing is made or removed: the
// steady state, which should cost the heap nothing.
BENCHMARK(BM_CrowdFrame)
    ->Args({500, 200, 1})
    ->Args({2000, 200, 1})
    ->Args({8000, 200, 1})
    ->Args({10000, 200, 1})
    ->Args({2000, 0, 1})
    ->Args({2000, 200, 0})
    ->Args({8000, 200, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

// What the window draws of a run with this many enemies: the world through the camera (the crowd
// beyond the view culled) and the HUD.
void DrawCrowd(benchmark::State& state, engine::Renderer* renderer) {
    CrowdRun run(static_cast<int>(state.range(0)), 1000, 200, {.renderer = renderer});
    engine::WorldRenderer world;
    auto& ui = run.scene.System<engine::UiSystem>();
    std::chrono::steady_clock::duration worldTime{}, uiTime{}, endTime{};
    long long worldAllocations = 0, uiAllocations = 0;
    bool warm = false;  // the first frame grows the draw buffers
    for (auto _ : state) {
        renderer->BeginFrame(engine::Color::Rgb(0x203040));
        const long long a0 = bench::AllocationCount();
        auto t0 = std::chrono::steady_clock::now();
        world.Draw(*renderer, run.scene);
        auto t1 = std::chrono::steady_clock::now();
        const long long a1 = bench::AllocationCount();
        ui.Draw();
        auto t2 = std::chrono::steady_clock::now();
        if (warm) worldAllocations += a1 - a0, uiAllocations += bench::AllocationCount() - a1;
        warm = true;
        renderer->EndFrame();
        endTime += std::chrono::steady_clock::now() - t2;
        worldTime += t1 - t0;
        uiTime += t2 - t1;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["world_allocs"] = static_cast<double>(worldAllocations) / (n - 1);
    state.counters["ui_allocs"] = static_cast<double>(uiAllocations) / (n - 1);
    state.counters["world_ms"] = Milliseconds(worldTime) / n;
    state.counters["ui_ms"] = Milliseconds(uiTime) / n;
    state.counters["present_ms"] = Milliseconds(endTime) / n;
    ui.SetRenderer(nullptr);
}

// In a 540x960 software target.
void BM_CrowdDraw(benchmark::State& state) {
    auto renderer = engine::Renderer::CreateOffscreen(540, 960);
    DrawCrowd(state, renderer.get());
}
BENCHMARK(BM_CrowdDraw)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(150);

// In a 540x960 window, through whatever renderer SDL picks for it (run under a display, or
// xvfb-run); present_ms includes waiting for the display's refresh.
void BM_CrowdDrawWindow(benchmark::State& state) {
    auto window = engine::Window::Create("crowd", 540, 960);
    auto renderer = window ? engine::Renderer::CreateForWindow(window->sdl()) : nullptr;
    if (!renderer) {
        state.SkipWithError("no window");
        return;
    }
    DrawCrowd(state, renderer.get());
}
BENCHMARK(BM_CrowdDrawWindow)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(150);

}  // namespace
