/*
 * Plays the game's own way into a run, clicking through its menus by button name, and only then
 * fills the field. Loading comes before any use of the managers' `Inst` pointers, and the placed
 * crowd gets its settling frames last. Nothing here draws a random number: positions and kinds
 * follow from the index and the turn.
 */
#include "CrowdRun.h"

#include <cmath>
#include <vector>

#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyGenerator.h"
#include "enemies/ObjectName.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"
#include "pickups/PowerUp.h"
#include "pickups/UpgradeManager.h"
#include "assembly/GameScene.h"
#include "assembly/LaunchSwitches.h"

namespace {

// In radians, about 137.5 degrees: successive points do not line up in spokes.
constexpr float kGoldenAngle = 2.39996f;  // spreads points evenly over a disc

}  // namespace

CrowdRun::CrowdRun(int enemies, int pickups, int knives, const Options& options) {
    if (options.renderer) scene.System<engine::UiSystem>().SetRenderer(options.renderer);
    scene.System<engine::PhysicsWorld>().SetCrowdPass(options.crowdPass);
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    ApplyDebugSwitches(true, true);  // the hero takes no damage; no spawns but ours
    DebugManager::Inst->haveKnifes = knives;
    auto& ui = scene.System<engine::UiSystem>();
    for (const char* button : {"OpenCharacterSelect", "BattlePriestBox", "GameStartButton"}) {
        // Tries the button once a frame, for at most 1200 frames (20 simulated seconds), then
        // moves on.
        for (int wait = 0; wait < 1200 && !ui.ClickButton(button); ++wait)  // the splash first
            Frames(1);
        Frames(1);
    }
    GameManager::Inst->enemyOffScreenDestroyTime = 1e9f;
    // Knives that pass through every enemy, so that a volley stays in the air.
    UpgradeManager::Inst->powerUpItemLevelList[static_cast<int>(PowerUp::Penetration)] = 1 << 20;
    PutEnemies(enemies, options.turn);
    PutPickups(pickups);
    Frames(240);
}

void CrowdRun::Frames(int count) {
    for (int i = 0; i < count; ++i)
        scene.Frame(kFrame);
}

// Distance grows with the root of the index, so density stays roughly even: walker 0 stands at 16
// units, walker 100 at 51. The turn shifts angles only.
void CrowdRun::PutEnemies(int count, float turn) {
    std::vector<const engine::SceneObject*> kinds;
    for (const auto& t : EnemyGenerator::Inst->templateList) {
        const Enemy* enemy = t ? t->GetComponent<Enemy>() : nullptr;
        if (enemy && !enemy->isPass && !enemy->isRare) kinds.push_back(t.get());
    }
    engine::SceneObject* field = GameManager::Inst->enemyField.get();
    for (int i = 0; i < count; ++i) {
        float angle = static_cast<float>(i) * kGoldenAngle + turn;
        float distance = 16 + 3.5f * std::sqrt(static_cast<float>(i));
        // Kinds are dealt in rotation, so a positive count needs at least one eligible template.
        engine::SceneObject& made = scene.Instantiate(
            *kinds[i % kinds.size()], {distance * std::cos(angle), distance * std::sin(angle), 0}, 0, field);
        // Set on the clone, leaving the template's hit points alone.
        made.GetComponent<Enemy>()->maxHp = 1e12f;
    }
}

// Takes no turn: gems lie in the same places for every crowd, the first 30 units out.
void CrowdRun::PutPickups(int count) {
    const auto& gem = EnemyGenerator::Inst->templateList[static_cast<int>(ObjectName::Gem1)];
    engine::SceneObject* field = GameManager::Inst->dropItemField.get();
    for (int i = 0; i < count; ++i) {
        float angle = static_cast<float>(i) * kGoldenAngle + 1;
        float distance = 30 + 4 * std::sqrt(static_cast<float>(i));
        scene.Instantiate(*gem, {distance * std::cos(angle), distance * std::sin(angle), 0}, 0, field);
    }
}
