#pragma once
// Builds the experience gauge and the level label on the HUD canvas from
// assets/scene/exp_hud.json, and gives the experience manager its requirement per level:
//
//   BuildExpHud(scene, expHudJson, sprites, hud.canvas, *expManager);
//
// "ExpGauge" is a frame with the fill "ExpGaugeFill" laid over it, filled from the left;
// "LevelText" shows "Lv 1" until the first run starts.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
class SceneObject;
class SpriteLibrary;
}  // namespace engine

class ExpManager;

void BuildExpHud(engine::Scene& scene, const nlohmann::json& data, const engine::SpriteLibrary& sprites,
                 engine::SceneObject& hudCanvas, ExpManager& expManager);
