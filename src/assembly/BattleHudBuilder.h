#pragma once
// Builds what the battle adds to the run's screens, from assets/scene/battle.json:
//
//   Hud hud = BuildHud(scene, hudJson, sprites, gameManager);
//   BuildBattleHud(scene, battleJson, sprites, hud.canvas, gameManager, timeManager);
//
// On the HUD canvas the clock label "TimeView" (TimeManager's timeViewText); the clock's sixteen
// repeat timers; the ten digit templates "Digit0".."Digit9" from the digits sheet; and the
// damage-number template "DamageText" with its timings, set as GameManager's damageText.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
class SceneObject;
class SpriteLibrary;
}  // namespace engine

class GameManager;
class TimeManager;

void BuildBattleHud(engine::Scene& scene, const nlohmann::json& data, const engine::SpriteLibrary& sprites,
                    engine::SceneObject& hudCanvas, GameManager& gameManager, TimeManager& timeManager);
