// Managers registering through Inst, and the shared utilities.
#include <gtest/gtest.h>

#include "core/DebugManager.h"
#include "core/EX_SceneObject.h"
#include "framework/SingletonManager.h"
#include "core/Util.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"

namespace {

// Passing itself to the base template gives this class an Inst of its own, apart from
// DebugManager's. The counters record which hooks ran on each instance.
class CountingManager : public SingletonManager<CountingManager> {
public:
    int awakes = 0;
    int starts = 0;
    bool sawOther = false;

protected:
    void ManagerAwake() override { ++awakes; }
    void ManagerStart() override {
        ++starts;
        // Records whether the other manager was already registered when this start ran.
        sawOther = static_cast<bool>(DebugManager::Inst);
    }
};

TEST(SingletonManager, FirstInstanceRegistersAndEveryManagerIsReachableAtStart) {
    engine::Scene scene;
    auto& first = scene.CreateObject("first").AddComponent<CountingManager>();
    auto& second = scene.CreateObject("second").AddComponent<CountingManager>();
    scene.CreateObject("debug").AddComponent<DebugManager>();  // created after, still seen at start
    scene.FinishLoading();
    // Starts are checked after the first frame, by which time all three managers have been added
    // and loading is finished.
    scene.Frame(0.1f);

    EXPECT_EQ(CountingManager::Inst.get(), &first);
    EXPECT_EQ(first.awakes, 1);
    EXPECT_EQ(second.awakes, 0);  // not registered...
    EXPECT_EQ(second.starts, 1);  // ...but its start still runs
    EXPECT_TRUE(first.sawOther);
    EXPECT_EQ(scene.objects().size(), 3u);  // and nothing was removed
}

TEST(SingletonManager, RemovedInstanceCountsAsAbsentAndANewOneTakesItsPlace) {
    engine::Scene scene;
    auto& firstObject = scene.CreateObject("first");
    firstObject.AddComponent<CountingManager>();
    scene.FinishLoading();
    scene.Destroy(firstObject);
    // Inst is read after a frame has carried out the removal, and must then test as empty.
    scene.Frame(0.1f);
    EXPECT_FALSE(CountingManager::Inst);

    auto& replacement = scene.CreateObject("again").AddComponent<CountingManager>();
    // No frame runs in between: in a loaded scene, adding the component registers and awakes it at
    // once.
    EXPECT_EQ(CountingManager::Inst.get(), &replacement);
    EXPECT_EQ(replacement.awakes, 1);
}

TEST(Util, ProbabilityBorders) {
    struct Case {
        float percent;
        float draw;
        bool expected;
    };
    // A draw passes when draw × 100 is strictly below the percentage, so 50% fails at 0.5. From
    // 100 up it always passes, even at a draw of 1.0, where 99.9 fails. Zero and below never pass.
    const Case cases[] = {
        {100, 1.0f, true}, {100, 0.0f, true}, {100, 0.999f, true}, {0, 0.0f, false},     {-5, 0.0f, false},
        {150, 1.0f, true}, {50, 0.49f, true}, {50, 0.5f, false},   {99.9f, 1.0f, false},
    };
    for (const Case& c : cases) {
        // Fixes the next random draw for this case; the object works just by being alive during
        // the call.
        engine::ScriptedRandom script({c.draw});
        EXPECT_EQ(Util::Probability(c.percent), c.expected) << c.percent << "% with a draw of " << c.draw;
    }
}

TEST(Util, ContactCalcIsStrictAndCalcPercentScales) {
    // Contact needs a distance strictly below the radius, so a radius of 0 fails even for equal
    // points. In the depth case, 0.04 + 0.0625 = 0.1025 exceeds 0.3 squared, 0.09, though neither
    // axis alone reaches 0.3.
    EXPECT_FALSE(Util::ContactCalc({0, 0, 0}, {0.3f, 0, 0}, 0.3f));
    EXPECT_TRUE(Util::ContactCalc({0, 0, 0}, {0.29f, 0, 0}, 0.3f));
    EXPECT_FALSE(Util::ContactCalc({1, 1, 1}, {1, 1, 1}, 0));
    EXPECT_FALSE(Util::ContactCalc({0, 0, 0}, {0, 0.2f, 0.25f}, 0.3f));  // depth counts too
    EXPECT_FLOAT_EQ(Util::CalcPercent(200, 15), 30);
}

TEST(EX_SceneObject, SetActiveSelfLooksOnlyAtTheOwnFlag) {
    engine::Scene scene;
    auto& window = scene.CreateObject("window");
    auto& button = scene.CreateObject("button", &window);
    auto& debug = button.AddComponent<DebugManager>();
    scene.FinishLoading();

    // Hiding the parent leaves the button's own flag on, so the two kinds of active state differ
    // from here.
    window.SetActive(false);
    EX_SceneObject::SetActiveSelf(button, true);  // own flag already on: nothing changes
    EXPECT_TRUE(button.activeSelf());
    EXPECT_FALSE(button.activeInHierarchy());

    EX_SceneObject::SetActiveSelf(debug, false);  // through a component it carries
    EXPECT_FALSE(button.activeSelf());
    EX_SceneObject::SetEnable(debug, false);
    EXPECT_FALSE(debug.enabled());
}

}  // namespace
