#pragma once
// Builds the newcomer's hints from assets/scene/hints.json:
//
//   BuildHints(scene, hintsJson, sprites, hudCanvas, *titleManager);   // after BuildTitle
//
// Makes the object "NewcomerHints" (its behaviour decides what shows) and, hidden until it does,
// each hint as a panel with its line: "MoveHint" and "AttackHint" on the HUD canvas, "TapHint" in
// the title's button group. None of them takes presses.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
class SceneObject;
class SpriteLibrary;
}  // namespace engine

class TitleManager;

void BuildHints(engine::Scene& scene, const nlohmann::json& data, const engine::SpriteLibrary& sprites,
                engine::SceneObject& hudCanvas, const TitleManager& title);
