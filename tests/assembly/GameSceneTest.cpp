// The game's whole scene, built from the shipped data, headless.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/TitleManager.h"
#include "enemies/TimeManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "player/Player.h"
#include "assembly/GameScene.h"
#include "weapons/Barrier.h"
#include "weapons/ProjectilesManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Frames(engine::Scene& scene, int count) {
    for (int i = 0; i < count; ++i)
        scene.Frame(kFrame);
}

const engine::SceneObject& Named(const engine::Scene& scene, const std::string& name) {
    for (const auto& o : scene.objects()) {
        if (o->name == name) return *o;
    }
    throw std::runtime_error("no object named " + name);
}

TEST(GameScene, BuildsAndRunsTwoSecondsWithoutAWarning) {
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
    const engine::SceneObject& hud = Named(scene, "HudCanvas");
    EXPECT_FALSE(hud.activeInHierarchy()) << "the battle HUD shows through the title";
    ASSERT_TRUE(ui.ClickButton("OpenCharacterSelect"));
    Frames(scene, 1);
    ASSERT_TRUE(ui.ClickButton("ShamanBox"));
    Frames(scene, 1);
    EXPECT_FALSE(hud.activeInHierarchy()) << "the battle HUD shows through the selection";
    ASSERT_TRUE(ui.ClickButton("GameStartButton"));
    Frames(scene, 60);

    EXPECT_TRUE(hud.activeInHierarchy());
    // The run's clock started with the run: a second of play shows on it.
    EXPECT_TRUE(TimeManager::Inst->isGamePlaying);
    EXPECT_NEAR(TimeManager::Inst->minute * 60 + TimeManager::Inst->seconds, 1.0f, 0.1f);
    Player& hero = *GameManager::Inst->player;
    EXPECT_TRUE(hero.sceneObject().activeInHierarchy());
    EXPECT_FALSE(TitleManager::Inst->titleCanvas->activeSelf());
    EXPECT_EQ(GameManager::Inst->cameraMain->sceneObject().parent(), &hero.sceneObject());

    // The shaman's barrier is up with the run's charges, and the hero's block event spends one.
    const Barrier& barrier = *ProjectilesManager::Inst->barrier;
    EXPECT_TRUE(barrier.sceneObject().activeInHierarchy());
    ASSERT_EQ(barrier.maxBarrier, GameManager::Inst->shamanBarrier);
    ASSERT_EQ(barrier.currentBarrier, barrier.maxBarrier);
    hero.barrierEvent.Invoke();
    EXPECT_EQ(barrier.currentBarrier, barrier.maxBarrier - 1);
    Frames(scene, 120);
    EXPECT_FALSE(ProjectilesManager::Inst->deathHandPoolList.empty());

    // The stick's dead zone: its radius is 160 screen pixels here, the dead zone 5 % of it (8 px).
    // A 6-pixel drag leaves the hero standing; 12 pixels walks it.
    const engine::Vec2 press{540, 1500};
    auto walked = [&](float dragPx) {
        const engine::Vec3 before = hero.sceneObject().position();
        ui.PointerDown(press);
        ui.PointerDrag(press + engine::Vec2{dragPx, 0});
        Frames(scene, 10);
        ui.PointerUp(press + engine::Vec2{dragPx, 0});
        Frames(scene, 1);
        return hero.sceneObject().position().x - before.x;
    };
    EXPECT_NEAR(walked(6), 0, 1e-3f) << "a drag inside the dead zone moved the hero";
    EXPECT_GT(walked(12), 1) << "a drag past the dead zone did not move the hero";
}

// Loot lying against a shaman standing still is picked up: inside its barrier ring, and at the feet
// of the enemies that walk into it from any side (about 9 units from its own feet, below it too).
TEST(GameScene, AShamanStandingStillPicksUpTheLootLyingAgainstIt) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    auto& ui = scene.System<engine::UiSystem>();
    Frames(scene, 600);
    ASSERT_TRUE(ui.ClickButton("OpenCharacterSelect"));
    Frames(scene, 1);
    ASSERT_TRUE(ui.ClickButton("ShamanBox"));
    Frames(scene, 1);
    ASSERT_TRUE(ui.ClickButton("GameStartButton"));
    Frames(scene, 2);

    GameManager& game = *GameManager::Inst;
    const engine::SceneObject& gemTemplate = Named(scene, "Gem1");
    const engine::Vec3 ring = ProjectilesManager::Inst->barrier->sceneObject().position();
    const engine::Vec3 feet = game.player->sceneObject().position();
    constexpr float kRingRadius = 8;   // the barrier's art: 32 pixels across, 2 pixels a unit
    constexpr float kEnemyFeet = 9;    // a crab, creeper or fire man touching the hero's body
    constexpr float kPi = 3.14159265f;
    std::vector<engine::Ref<engine::SceneObject>> gems;
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * kPi / 4;
        for (const auto& [centre, radius] : {std::pair{ring, kRingRadius * 0.95f}, std::pair{feet, kEnemyFeet}}) {
            const engine::Vec3 at{centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius, 0};
            gems.emplace_back(&scene.Instantiate(gemTemplate, at, 0, game.dropItemField.get()));
        }
    }
    Frames(scene, 60);
    for (std::size_t i = 0; i < gems.size(); ++i)
        EXPECT_FALSE(gems[i]) << "gem " << i << " lies there still";
}

}  // namespace
