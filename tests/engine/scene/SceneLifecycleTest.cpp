// Lifecycle order, activation, removal and weak handles of the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace {

// Drives a scene through loading, frames, activation, removal, cloning and reparenting, and checks
// the exact order of the hooks its components receive. The recorders append to this one journal,
// and Take hands it over and leaves it empty, so each comparison covers just the hooks since the
// last take. Hooks begin with FinishLoading; until then objects are built and configured without
// any. After that, activation and cloning call hooks at once, while Start, Update and removal wait
// for Frame.
std::vector<std::string> journal;

// Writes every hook it receives into the journal as "<name>.<hook>".
class Recorder : public engine::Cloneable<Recorder> {
public:
    std::string id;
    engine::Ref<engine::SceneObject> peer;  // a reference inside a template tree

    void Awake() override { journal.push_back(id + ".Awake"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
    // A clone begins with the template's peer; the map swaps it for the copy when the target was
    // cloned too and leaves it alone otherwise.
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(peer); }
};

Recorder& AddRecorder(engine::SceneObject& o, std::string id) {
    // The id is set only after the component exists, so call this before FinishLoading: a hook
    // that ran inside AddComponent would be written without its name.
    auto& r = o.AddComponent<Recorder>();
    r.id = std::move(id);
    return r;
}

class SceneLifecycle : public ::testing::Test {
protected:
    // The journal is global and outlives each fixture, so entries of an earlier test must go
    // first.
    void SetUp() override { journal.clear(); }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    engine::Scene scene;
};

TEST_F(SceneLifecycle, EveryCreatedHookRunsBeforeAnyActivationAndStartBeforeTheFirstUpdate) {
    AddRecorder(scene.CreateObject("a"), "a");
    AddRecorder(scene.CreateObject("b"), "b");
    scene.FinishLoading();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "b.Update"}));
}

TEST_F(SceneLifecycle, InactiveObjectsWakeOnFirstActivationAndReactivationRunsOnlyOnEnable) {
    auto& parent = scene.CreateObject("parent");
    auto& child = scene.CreateObject("child", &parent);
    AddRecorder(child, "c");
    parent.SetActive(false);
    scene.FinishLoading();
    scene.Frame(0.1f);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    // Off and on again before any frame: Start has not run yet, stays due and comes once in the
    // next Frame, while Awake is not repeated.
    parent.SetActive(false);
    parent.SetActive(true);
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(SceneLifecycle, DisabledComponentIsNotUpdatedAndStartsOnceWhenEnabled) {
    auto& r = AddRecorder(scene.CreateObject("a"), "a");
    // Disabling the component holds back OnEnable, Start and Update but not Awake, because its
    // object is still active.
    r.SetEnabled(false);
    scene.FinishLoading();
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake"}));
    r.SetEnabled(true);
    scene.Frame(0.1f);
    scene.Frame(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(SceneLifecycle, RemovalTakesEffectAtTheEndOfTheFrameAndEmptiesHandles) {
    auto& parent = scene.CreateObject("parent");
    auto& child = scene.CreateObject("child", &parent);
    auto& r = AddRecorder(child, "c");
    scene.FinishLoading();
    scene.Frame(0.1f);
    Take();

    engine::Ref<engine::SceneObject> parentRef = &parent;
    engine::Ref<Recorder> recorderRef = &r;
    scene.Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there for the rest of the frame
    EXPECT_TRUE(parent.isPendingRemoval());
    // The child still gets its Update in this frame; OnDisable and OnDestroy follow, and then the
    // handles read as empty.
    scene.Frame(0.1f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Update", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_TRUE(scene.objects().empty());
}

TEST_F(SceneLifecycle, CloneCopiesTheTreeRemapsInnerReferencesAndKeepsOuterOnes) {
    auto& outside = scene.CreateObject("outside");
    auto& tmpl = scene.CreateTemplate("Enemy");
    tmpl.tag = "Enemy";
    auto& anchor = scene.CreateObject("Anchor", &tmpl);  // a child of a template is a template too
    anchor.SetLocalPosition({0, 2, 0});
    auto& inner = AddRecorder(tmpl, "t");
    inner.peer = &anchor;
    auto& outer = AddRecorder(anchor, "anchor");
    outer.peer = &outside;
    scene.FinishLoading();
    Take();
    EXPECT_TRUE(anchor.isTemplate());
    EXPECT_FALSE(tmpl.activeInHierarchy());

    auto& field = scene.CreateObject("field");
    auto& clone = scene.Instantiate(tmpl, {5, 1, 0}, 0, &field);
    // After loading, Instantiate wakes and enables object by object, parent first, instead of
    // running every Awake before the first OnEnable.
    EXPECT_EQ(Take(), (std::vector<std::string>{"t.Awake", "t.OnEnable", "anchor.Awake", "anchor.OnEnable"}));
    EXPECT_EQ(clone.tag, "Enemy");
    EXPECT_EQ(clone.parent(), &field);
    ASSERT_EQ(clone.childCount(), 1);
    EXPECT_EQ(clone.child(0)->position(), (engine::Vec3{5, 3, 0}));
    EXPECT_EQ(clone.GetComponent<Recorder>()->peer.get(), clone.child(0));
    EXPECT_EQ(clone.child(0)->GetComponent<Recorder>()->peer.get(), &outside);
    EXPECT_EQ(inner.peer.get(), &anchor);  // the template is untouched
}

TEST_F(SceneLifecycle, ReparentingKeepsTheWorldPositionOrTheLocalOne) {
    auto& hero = scene.CreateObject("hero");
    hero.SetPosition({3, 4, 0});
    hero.SetLocalScale({-1, 1, 1});
    auto& camera = scene.CreateObject("camera");
    camera.SetPosition({1, 1, -10});
    camera.SetParent(&hero, true);
    EXPECT_EQ(camera.position(), (engine::Vec3{1, 1, -10}));
    // x is (1 - 3) / -1 = 2 and y is 1 - 4 = -3; with the hero moved to the origin, x comes back
    // as 2 * -1 = -2.
    EXPECT_EQ(camera.localPosition(), (engine::Vec3{2, -3, -10}));  // mirrored by the hero's scale
    hero.SetPosition({0, 0, 0});
    EXPECT_EQ(camera.position(), (engine::Vec3{-2, -3, -10}));
    // The world position is not kept here: the local (2, -3, -10) is taken over as it stands, so x
    // jumps from -2 to 2.
    camera.SetParent(nullptr, false);
    EXPECT_EQ(camera.position(), (engine::Vec3{2, -3, -10}));
}

}  // namespace
