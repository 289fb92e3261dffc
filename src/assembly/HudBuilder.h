#pragma once
// Builds the run's screens over the field from assets/scene/hud.json:
//
//   Hud hud = BuildHud(scene, hudJson, sprites, *gameManager);
//
// Canvases, bottom to top: "HudCanvas" holds the floating joystick over the whole screen
// ("JoystickArea", with "JoystickBase" and "JoystickKnob"); "GameOverCanvas" the game-over window
// "GameOver" (hidden), with its title label and the delayed button "gameOverButton"
// (GameManager::GameOverButton); "MostForwardCanvas" is the layer for floating texts; and
// "StartCanvas" holds "StartPanel", which covers the screen from launch until the title opens. Sets
// GameManager's gameOver, gameOverButton, showGameOverButtonTime, mostForwardCanvas and startPanel.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class FloatingJoystick;
class Scene;
class SceneObject;
class SpriteLibrary;
}  // namespace engine

class GameManager;

struct Hud {
    engine::SceneObject& canvas;  // the HUD canvas: parent of the hero's hit-point gauge
    engine::FloatingJoystick& joystick;
};

Hud BuildHud(engine::Scene& scene, const nlohmann::json& data, const engine::SpriteLibrary& sprites,
             GameManager& gameManager);
