#pragma once
// The purse as the title shows it: a coin and the number of coins held.
//
//   game.coinText = &BuildPurse(scene, titleJson["purse"], sprites, titleCanvas, "");
//
// Makes `prefix`"Purse" under `parent`, holding `prefix`"CoinIcon" and `prefix`"CoinText", placed by
// `data` (the rect, "icon", "label", "fontSize", "color"); returns the label.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
class SceneObject;
class SpriteLibrary;
class UiText;
}  // namespace engine

engine::UiText& BuildPurse(engine::Scene& scene, const nlohmann::json& data, const engine::SpriteLibrary& sprites,
                           engine::SceneObject& parent, const std::string& prefix);
