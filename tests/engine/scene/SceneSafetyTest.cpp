// What the scene keeps safe when behaviours make, move, clone and remove objects while it runs
// them: load order, clones of trees whose references have died, timers of pooled clones, and
// objects left under a parent that is being removed.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/TweenShortcuts.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace {

using engine::SceneObject;
using Journal = std::vector<std::string>;

Journal journal;

// Writes its hooks as "<id>.<hook>" and runs what a test hands it in Awake, OnDisable or OnDestroy.
class Hooks : public engine::Cloneable<Hooks> {
public:
    std::string id;
    std::function<void()> onAwake, onDisable, onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", nullptr); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    void Note(const char* hook, const std::function<void()>& then) {
        journal.push_back(id + "." + hook);
        if (then) then();
    }
};

Hooks& AddHooks(SceneObject& o, std::string id) {
    auto& h = o.AddComponent<Hooks>();
    h.id = std::move(id);
    return h;
}

class SceneSafety : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Journal Take() { return std::exchange(journal, {}); }
    engine::Scene scene;
};

// Managers register in Inst in Awake and may use each other from OnEnable on: an Awake that
// activates or makes another object must not run anyone's OnEnable before every Awake has run.
TEST_F(SceneSafety, EveryAwakeOfTheLoadedSceneRunsBeforeAnyOnEnableEvenWhenAnAwakeActivatesAnother) {
    auto& hero = scene.CreateObject("hero");
    AddHooks(hero, "hero");
    hero.SetActive(false);
    auto& manager = AddHooks(scene.CreateObject("manager"), "manager");
    AddHooks(scene.CreateObject("sound"), "sound");
    manager.onAwake = [&] {
        hero.SetActive(true);
        AddHooks(scene.CreateObject("made"), "made");
    };
    scene.FinishLoading();
    EXPECT_EQ(Take(), (Journal{"manager.Awake", "sound.Awake", "hero.Awake", "made.Awake", "hero.OnEnable",
                               "manager.OnEnable", "sound.OnEnable", "made.OnEnable"}));
}

// A behaviour whose Ref fields may outlive their targets.
class Holder : public engine::Cloneable<Holder> {
public:
    engine::Ref<SceneObject> object;
    engine::Ref<Hooks> component;
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(object);
        map.Remap(component);
    }
};

TEST_F(SceneSafety, ACloneOfATreeWhoseReferencedObjectsWereRemovedHoldsEmptyReferences) {
    auto& tmpl = scene.CreateTemplate("Knife");
    auto& holder = tmpl.AddComponent<Holder>();
    auto& lastEnemy = scene.CreateObject("enemy");
    holder.object = &lastEnemy;
    holder.component = &AddHooks(lastEnemy, "enemy");
    scene.FinishLoading();
    scene.Destroy(lastEnemy);
    scene.Frame(0.1f);
    // New objects and components now take the freed places.
    for (int i = 0; i < 8; ++i)
        AddHooks(scene.CreateObject("other"), "other");

    auto& clone = scene.Instantiate(tmpl);
    const Holder& copy = *clone.GetComponent<Holder>();
    EXPECT_EQ(copy.object.get(), nullptr);
    EXPECT_EQ(copy.component.get(), nullptr);
}

TEST_F(SceneSafety, ObjectIdsAreNeverReused) {
    auto& first = scene.CreateObject("first");
    std::uint64_t firstId = first.id();
    scene.FinishLoading();
    scene.Destroy(first);
    scene.Frame(0.1f);
    EXPECT_GT(scene.CreateObject("second").id(), firstId);
}

// A pooled effect that restarts its own tween and routine whenever it is shown again.
class Pulse : public engine::Cloneable<Pulse> {
public:
    engine::Tween tween;
    engine::RoutineHandle routine;

    void Play() {
        tween = engine::DoMoveX(sceneObject(), 10, 1);
        routine = StartRoutine(Tick());
    }
    void OnEnable() override {
        tween.Kill();
        StopRoutine(routine);
    }

private:
    engine::Routine Tick() {
        for (;;)
            co_await engine::NextFrame();
    }
};

TEST_F(SceneSafety, AClonedPoolObjectStartsWithEmptyTimerHandlesAndLeavesTheOriginalsRunning) {
    auto& original = scene.CreateObject("effect");
    auto& pulse = original.AddComponent<Pulse>();
    scene.FinishLoading();
    pulse.Play();
    scene.Frame(0.25f);
    ASSERT_TRUE(pulse.tween.IsActive());

    auto& clone = scene.Instantiate(original);
    const float clonedAt = clone.position().x;
    const Pulse& copy = *clone.GetComponent<Pulse>();
    EXPECT_FALSE(copy.tween.IsActive());
    EXPECT_FALSE(copy.routine.IsRunning());
    EXPECT_TRUE(pulse.tween.IsActive());
    EXPECT_TRUE(pulse.routine.IsRunning());
    scene.Frame(0.25f);
    EXPECT_GT(original.position().x, clonedAt);  // the original moves on, the clone stays
    EXPECT_EQ(clone.position().x, clonedAt);

    // Ordinary copies still name the same tween.
    engine::Tween same = pulse.tween;
    same.Kill();
    EXPECT_FALSE(pulse.tween.IsActive());
}

struct OrphanCase {
    const char* name;
    // Given the parent being removed and a live bystander, makes or moves objects in a hook.
    std::function<void(engine::Scene&, SceneObject& parent, SceneObject& bystander, Hooks& parentHooks)>
        arrange;
};
void PrintTo(const OrphanCase& c, std::ostream* os) {
    *os << c.name;
}

class ChildrenOfARemovedParent : public SceneSafety, public ::testing::WithParamInterface<OrphanCase> {};

TEST_P(ChildrenOfARemovedParent, GoWithItAndNothingLeftPointsAtIt) {
    auto& parent = scene.CreateObject("parent");
    auto& hooks = AddHooks(parent, "parent");
    auto& bystander = scene.CreateObject("bystander");
    scene.FinishLoading();
    engine::Ref<SceneObject> parentRef = &parent;
    GetParam().arrange(scene, parent, bystander, hooks);
    scene.Destroy(parent);
    scene.Frame(0.1f);

    EXPECT_FALSE(parentRef);
    ASSERT_EQ(scene.objects().size(), 1u) << "only the bystander lives on";
    EXPECT_EQ(scene.objects()[0].get(), &bystander);
    EXPECT_EQ(bystander.childCount(), 0);
    EXPECT_EQ(bystander.parent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    SceneSafety, ChildrenOfARemovedParent,
    ::testing::Values(OrphanCase{"CreatedInTheSameFrame",
                                 [](engine::Scene& s, SceneObject& p, SceneObject&, Hooks&) {
                                     s.Destroy(p);
                                     AddHooks(s.CreateObject("late", &p), "late");
                                 }},
                      OrphanCase{"CreatedByItsOnDisable",
                                 [](engine::Scene& s, SceneObject& p, SceneObject&, Hooks& h) {
                                     h.onDisable = [&s, &p] { AddHooks(s.CreateObject("late", &p), "late"); };
                                 }},
                      OrphanCase{"CreatedByItsOnDestroy",
                                 [](engine::Scene& s, SceneObject& p, SceneObject&, Hooks& h) {
                                     h.onDestroy = [&s, &p] {
                                         SceneObject& late = s.CreateObject("late", &p);
                                         s.CreateObject("grandchild", &late);
                                     };
                                 }},
                      OrphanCase{"ABystanderMovedUnderItByItsOnDestroy",
                                 [](engine::Scene& s, SceneObject& p, SceneObject&, Hooks& h) {
                                     SceneObject& other = s.CreateObject("other");
                                     h.onDestroy = [&p, &other] { other.SetParent(&p); };
                                 }},
                      OrphanCase{"AChildMovedOutToABystanderByItsOnDisable",
                                 [](engine::Scene& s, SceneObject& p, SceneObject& bystander, Hooks& h) {
                                     SceneObject& child = s.CreateObject("child", &p);
                                     h.onDisable = [&child, &bystander] { child.SetParent(&bystander); };
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
