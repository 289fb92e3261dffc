// The battle's report lines and the launch switches.
#include <gtest/gtest.h>

#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "enemies/TimeManager.h"
#include "engine/scene/Scene.h"
#include "results/ResultManager.h"
#include "assembly/BattleReport.h"
#include "assembly/LaunchSwitches.h"

namespace {

TEST(BattleReport, GivesTheClockTheCountersAndLiveEnemiesByTemplate) {
    engine::Scene scene;
    GameManager& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
    TimeManager& time = scene.CreateObject("TimeManager").AddComponent<TimeManager>();
    ResultManager& result = scene.CreateObject("ResultManager").AddComponent<ResultManager>();
    game.enemyField = &scene.CreateObject("EnemyField");
    // Puts an object under the enemy field, where the report looks for enemies, and returns it so
    // that a line below can deactivate or destroy it.
    auto spawned = [&](const char* name, const char* tag) -> engine::SceneObject& {
        engine::SceneObject& object = scene.CreateObject(name, game.enemyField.get());
        object.tag = tag;
        return object;
    };
    // Of the six objects made here three count: two crabs and the first fire man.
    spawned("Crab", "Enemy");
    spawned("Crab", "Enemy");
    spawned("FireMan", "Enemy");
    spawned("Garlic", "Garlic");                 // a scheduled pickup, no enemy
    spawned("Crab", "Enemy").SetActive(false);   // not on the field
    // No frame runs before the report, so the object is only marked for removal and the report
    // itself has to leave it out.
    scene.Destroy(spawned("FireMan", "Enemy"));  // leaving at the end of the frame
    scene.FinishLoading();
    // Set after loading, with no frame to advance it. The 13.5 seconds must read as 13: the half
    // is dropped, not rounded up to 14.
    time.minute = 2;
    time.seconds = 13.5f;
    result.EnemyCount();
    result.GetGemCount();
    result.GetGemCount();

    const nlohmann::json report = BattleReport();
    EXPECT_EQ(report["clock"]["text"], "02 : 13");
    EXPECT_EQ(report["clock"]["minute"], 2);
    EXPECT_EQ(report["counters"]["enemyCount"], 1);
    EXPECT_EQ(report["counters"]["getGemCount"], 2);
    EXPECT_EQ(report["counters"]["getCoinCount"], 0);
    // The whole object is compared, so an extra entry, such as one for the garlic or one with a
    // count of 0, fails too.
    EXPECT_EQ(report["enemies"], (nlohmann::json{{"Crab", 2}, {"FireMan", 1}}));
    EXPECT_EQ(report["enemyTotal"], 3);
}

// A switch that is true turns its flag on; one that is false leaves the flag alone and does not
// clear it. The first call shows this with debug mode already on and its switch false.
TEST(LaunchSwitches, TurnOnWhatIsAskedAndLeaveTheSceneSettingOtherwise) {
    engine::Scene scene;
    DebugManager& debug = scene.CreateObject("DebugManager").AddComponent<DebugManager>();
    scene.FinishLoading();
    debug.isDebugMode = true;
    ApplyDebugSwitches(true, false);
    EXPECT_TRUE(debug.isNoDamage);
    EXPECT_TRUE(debug.isDebugMode);
    // Both flags are cleared so that nothing left from the first call can satisfy the checks on
    // the second.
    debug.isNoDamage = false;
    debug.isDebugMode = false;
    ApplyDebugSwitches(false, true);
    EXPECT_FALSE(debug.isNoDamage);
    EXPECT_TRUE(debug.isDebugMode);
}

}  // namespace
