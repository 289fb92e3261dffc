#pragma once
// Builds the settings window from assets/scene/settings.json:
//
//   BuildSettings(scene, settingsJson, sprites, titleCanvas, *settingsManager);
//
// Makes the canvas "SettingsCanvas" (over everything) holding:
//   "PauseButton"     the battle screen's pause button (shown in play while the window is closed)
//   "DontTouchPanel"  a full-screen veil that keeps presses from what lies behind the window
//   "Settings"        the window: "SESlider", "BGMSlider", "CameraSlider" with their labels, and
//                     "OkButton", which closes it, and during a run "GiveUpButton" (GiveUpBuilder.h)
// and fills every SettingsManager field, the sliders at their first-launch positions.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
class SceneObject;
class SpriteLibrary;
}  // namespace engine

class SettingsManager;

void BuildSettings(engine::Scene& scene, const nlohmann::json& data, const engine::SpriteLibrary& sprites,
                   engine::SceneObject& titleCanvas, SettingsManager& settings);
