// The game's whole scene, built from the shipped data, headless.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/TitleManager.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "player/Player.h"
#include "scene/GameScene.h"
#include "weapons/ProjectilesManager.h"

namespace {

// At this step 60 frames make one second, so the counts 120 and 600 below stand for two and ten
// seconds of scene time.
constexpr float kFrame = 1.0f / 60.0f;

void Frames(engine::Scene& scene, int count) {
    for (int i = 0; i < count; ++i)
        scene.Frame(kFrame);
}

TEST(GameScene, BuildsAndRunsTwoSecondsWithoutAWarning) {
    // Made before the scene is built, so lines logged while building and loading are checked along
    // with those of the 120 frames.
    engine::LogCapture log;
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    Frames(scene, 120);

    for (const engine::LogLine& line : log.lines())
        EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
    EXPECT_TRUE(GameManager::Inst->startUp);
    EXPECT_TRUE(TitleManager::Inst->titleCanvas->activeInHierarchy());
}

TEST(GameScene, TitleButtonsLeadThroughTheCharacterChoiceIntoARun) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    auto& ui = scene.System<engine::UiSystem>();
    Frames(scene, 1);
    EXPECT_FALSE(ui.ClickButton("OpenCharacterSelect"));  // still hidden during the intro

    Frames(scene, 600);
    ASSERT_TRUE(ui.ClickButton("OpenCharacterSelect"));
    // One frame runs between clicks, so each button is looked up in the state the click before it
    // has left. A click that fails ends the test, since the later steps depend on it.
    Frames(scene, 1);
    ASSERT_TRUE(ui.ClickButton("ShamanBox"));
    Frames(scene, 1);
    ASSERT_TRUE(ui.ClickButton("GameStartButton"));
    Frames(scene, 60);

    Player& hero = *GameManager::Inst->player;
    EXPECT_TRUE(hero.sceneObject().activeInHierarchy());
    EXPECT_FALSE(TitleManager::Inst->titleCanvas->activeSelf());
    EXPECT_EQ(GameManager::Inst->cameraMain->sceneObject().parent(), &hero.sceneObject());

    // The shaman's barrier is up with the run's charges, and the hero's block event spends one.
    const Barrier& barrier = *ProjectilesManager::Inst->barrier;
    EXPECT_TRUE(barrier.sceneObject().activeInHierarchy());
    // Both asserts pin the barrier at full charge first, so the drop by one can only come from the
    // single Invoke.
    ASSERT_EQ(barrier.maxBarrier, GameManager::Inst->shamanBarrier);
    ASSERT_EQ(barrier.currentBarrier, barrier.maxBarrier);
    hero.barrierEvent.Invoke();
    EXPECT_EQ(barrier.currentBarrier, barrier.maxBarrier - 1);
    // Two more seconds of the run must be enough for at least one death hand to enter the pool.
    Frames(scene, 120);
    EXPECT_FALSE(ProjectilesManager::Inst->deathHandPoolList.empty());
}

}  // namespace
