// The run clock and its spawn schedule: minute carry and label, each kind of row, shared timers,
// the hound's late start, and the switches that stop the waves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "enemies/EnemyGenerator.h"
#include "enemies/ObjectName.h"
#include "enemies/Spawner.h"
#include "enemies/TimeManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiText.h"

namespace {

constexpr float kFrame = 0.125f;  // exact in binary, so timers reach their periods on the frame
constexpr int kFramesPerSecond = 8;
constexpr int kSpawnAreas = 4;

// The managers the clock reaches, plain templates named after their ObjectName and four side areas.
struct ClockScene {
    engine::Scene scene;
    DebugManager& debug = Manager<DebugManager>();
    GameManager& game = Manager<GameManager>();
    EnemyGenerator& generator = Manager<EnemyGenerator>();
    TimeManager& time = Manager<TimeManager>();
    engine::UiText& label = scene.CreateObject("TimeView").AddComponent<engine::UiText>();

    ClockScene() {
        game.enemyField = &scene.CreateObject("EnemyField");
        for (int i = 0; i <= static_cast<int>(ObjectName::Bringer); ++i)
            generator.templateList.emplace_back(scene.CreateTemplate(std::to_string(i)));
        for (int side = 0; side < kSpawnAreas; ++side) {
            auto& area = scene.CreateObject("Area").AddComponent<Spawner>();
            area.rangeA = &scene.CreateObject("A", &area.sceneObject());
            area.rangeB = &scene.CreateObject("B", &area.sceneObject());
            area.rangeB->SetLocalPosition({2, 2, 0});
            generator.surroundTiles.emplace_back(area);
        }
        time.timeViewText = &label;
        time.spawnTimerList.assign(16, 5.0f);  // Init zeroes them
        scene.FinishLoading();
        game.SetEnabled(false);  // only its enemy field is used here, not its own start
        time.Init();
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond)); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }
    int Count(ObjectName name) const {
        int count = 0;
        for (const engine::SceneObject* child : game.enemyField->children())
            count += child->name == std::to_string(static_cast<int>(name)) ? 1 : 0;
        return count;
    }

private:
    template <class T>
    T& Manager() {
        return scene.CreateObject("manager").AddComponent<T>();
    }
};

TEST(TimeManager, ClockCarriesTheMinuteAndShowsTwoDigitsAtLeast) {
    struct Case {
        int minute;
        float seconds;
        float frame;
        int expectedMinute;
        float expectedSeconds;
        std::string label;
    };
    const std::vector<Case> cases = {
        {0, 59.99f, 0.02f, 1, 0.01f, "01 : 00"},
        {3, 6.9f, 0.2f, 3, 7.1f, "03 : 07"},
        {124, 59.9f, 0.2f, 125, 0.1f, "125 : 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ClockScene s;
        EXPECT_EQ(s.label.text, "00 : 00");
        s.debug.isDebugMode = true;
        s.time.minute = c.minute;
        s.time.seconds = c.seconds;
        s.scene.Frame(0);  // the clock now stands at that time
        s.scene.Frame(c.frame);
        EXPECT_EQ(s.time.minute, c.expectedMinute);
        EXPECT_NEAR(s.time.seconds, c.expectedSeconds, 1e-4f);
        EXPECT_EQ(s.label.text, c.label);
    }
}

TEST(TimeManager, LabelIsRebuiltOnlyWhenTheWholeSecondChanges) {
    ClockScene s;
    s.Frames(4);  // 0.5 s
    s.label.text = "kept";
    s.Frames(3);  // 0.875 s: still second 0
    EXPECT_EQ(s.label.text, "kept");
    s.Frames(1);
    EXPECT_EQ(s.label.text, "00 : 01");
}

// Every area at once, one random side, and a group on one side: each reached exactly at its period.
TEST(TimeManager, RowsSpawnWhenTheirTimerReachesThePeriod) {
    struct Case {
        ObjectName name;
        float period;
        int spawned;
    };
    const std::vector<Case> cases = {
        {ObjectName::Crab, 3, kSpawnAreas},          // row 1: one on every area
        {ObjectName::FireMan, 20, 3 + kSpawnAreas},  // rows 2 and 3: a group of three, one on every area
        {ObjectName::GhostPass, 40, 10},             // a group of ten on one side
        {ObjectName::Beast, 60, 1},                  // one on a random side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.name));
        ClockScene s;
        s.Frames(static_cast<int>(c.period * kFramesPerSecond) - 1);
        EXPECT_EQ(s.Count(c.name), 0);
        s.Frames(1);
        EXPECT_EQ(s.Count(c.name), c.spawned);
    }
}

TEST(TimeManager, NoHoundUntilTenSecondsIntoTheSecondHalfOfTheMinute) {
    ClockScene s;
    s.Seconds(39.75f);
    EXPECT_EQ(s.Count(ObjectName::HellHound), 0);
    s.Seconds(0.25f);
    EXPECT_EQ(s.Count(ObjectName::HellHound), 1);
    s.Seconds(15);  // ten more seconds of the second half: 0:50
    EXPECT_EQ(s.Count(ObjectName::HellHound), 2);
}

TEST(TimeManager, ChanceRowsRestartTheirTimerWhetherOrNotTheySpawn) {
    ClockScene s;
    {
        engine::ScriptedRandom fails({0.75f});  // 75 is not below 50
        s.Seconds(60);
    }
    EXPECT_EQ(s.Count(ObjectName::Garlic), 0);
    EXPECT_EQ(s.Count(ObjectName::ChickenLeg), 0);
    engine::ScriptedRandom succeeds({0.25f});
    s.Seconds(59.875f);  // the next chance is a full period later
    EXPECT_EQ(s.Count(ObjectName::Garlic), 0);
    s.Frames(1);
    EXPECT_EQ(s.Count(ObjectName::Garlic), 1);
    EXPECT_EQ(s.Count(ObjectName::ChickenLeg), 1);
}

// Rows sharing a timer each advance it, so the shorter period decides at twice the pace.
TEST(TimeManager, SharedTimersFireAtTheCadenceOfEachMinute) {
    struct Case {
        int minute;
        ObjectName name;
        int framesPerWave;
    };
    const std::vector<Case> cases = {
        {0, ObjectName::Crab, 3 * kFramesPerSecond},
        {1, ObjectName::Crab, 8 * kFramesPerSecond},
        {2, ObjectName::Creeper, 12},      // rows 6 and 8: every 1.5 s
        {3, ObjectName::Flame, 12},        // rows 9 and 12: every 1.5 s
        {4, ObjectName::Pyramid, 16},      // rows 14 and 16: every 2 s
        {5, ObjectName::Bringer, 8},       // rows 17 and 20: every 1 s
        {5, ObjectName::Creeper, 100000},  // no row left
    };
    constexpr int kFramesInMinute = 60 * kFramesPerSecond - 1;  // the last frame carries the minute
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minute) + " " + std::to_string(static_cast<int>(c.name)));
        ClockScene s;
        s.time.minute = c.minute;
        s.Frames(kFramesInMinute);
        ASSERT_EQ(s.time.minute, c.minute);
        EXPECT_EQ(s.Count(c.name), kSpawnAreas * (kFramesInMinute / c.framesPerWave));
    }
}

TEST(TimeManager, DebugModeRunsTheClockWithoutWaves) {
    ClockScene s;
    s.debug.isDebugMode = true;
    s.Seconds(61);
    EXPECT_EQ(s.label.text, "01 : 01");
    EXPECT_EQ(s.game.enemyField->childCount(), 0);
}

TEST(TimeManager, StopTimerFreezesTheRunAndInitStartsItAgainFromZero) {
    ClockScene s;
    s.Seconds(2.5f);
    s.time.StopTimer();
    s.Seconds(10);
    EXPECT_FALSE(s.time.isGamePlaying);
    EXPECT_EQ(s.time.seconds, 2.5f);
    EXPECT_EQ(s.label.text, "00 : 02");
    EXPECT_EQ(s.Count(ObjectName::Crab), 0);

    s.time.Init();
    EXPECT_EQ(s.label.text, "00 : 00");
    s.Seconds(2.875f);  // the crab timer was zeroed, not left at 2.5
    EXPECT_EQ(s.Count(ObjectName::Crab), 0);
    s.Frames(1);
    EXPECT_EQ(s.Count(ObjectName::Crab), kSpawnAreas);
}

}  // namespace
