#pragma once
// Builds the talent shop from assets/scene/shop.json:
//
//   BuildShop(scene, shopJson, sprites, *powerUpManager);
//
// Makes the canvas "PowerUpCanvas" (over the title) holding:
//   "PowerUpQuitPanel"   a full-screen veil behind the window; a tap closes the shop
//   "PowerUpWindow"      the window, its background switching between the two pages:
//       "CharacterImage0/1" the page's character and name, "PrevButton", "NextButton",
//       "PowerUpBoxes" with "PowerUpBox0".."PowerUpBox8" (title, icon, stars),
//       "MessageWindow" (icon, description, coin and price, "MAX n", "BuyButton"),
//       "ClosePowerUp"
// and fills every PowerUpManager field: the two talent pages and the first launch's levels.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
class SpriteLibrary;
}  // namespace engine

class PowerUpManager;

void BuildShop(engine::Scene& scene, const nlohmann::json& data, const engine::SpriteLibrary& sprites,
               PowerUpManager& shop);
