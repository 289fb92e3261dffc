#pragma once
// Builds the pause window's "Give up" from the "giveUp" section of assets/scene/settings.json:
//
//   BuildGiveUp(scene, settingsJson["giveUp"], sprites, settingsCanvas, settingsWindow);
//
// Makes, in the settings window:
//   "GiveUpButton"         shown during a run, under the sliders
//   "GiveUpConfirm"        the confirmation over the window: its question, a line on the coins,
//                          "KeepPlayingButton" and "GiveUpConfirmButton"
// and the GiveUpDialog that runs them, on the settings canvas.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
class SceneObject;
class SpriteLibrary;
}  // namespace engine

void BuildGiveUp(engine::Scene& scene, const nlohmann::json& data, const engine::SpriteLibrary& sprites,
                 engine::SceneObject& canvas, engine::SceneObject& window);
