#pragma once
// Builds the in-run items and their HUD from assets/scene/items.json:
//
//   BuildItemHud(scene, itemsJson, sprites, hudCanvas, *upgradeManager);
//
// Under `hudCanvas`: "PowerUpItemBox0".."3", one box per item in PowerUp order (a 9-slice panel
// with the item's icon and a row of level stars over empty star slots; hidden until the item is
// first collected), and "CoinCounter" (the spinning coin icon and the run's six-digit count).
// The popup template "PowerUpText" (a label with its PowerUpTextAnimation) is cloned on the
// topmost UI layer by each gain.
//
// Wiring done here: UpgradeManager's item values, powerUpItemDataList, powerUpItemBoxList,
// powerUpItemLevelList (one 0 per item), powerUpText, coinText and coinAnimation.

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
class SceneObject;
class SpriteLibrary;
}  // namespace engine

class UpgradeManager;

void BuildItemHud(engine::Scene& scene, const nlohmann::json& data,
                  const std::shared_ptr<const engine::SpriteLibrary>& sprites, engine::SceneObject& hudCanvas,
                  UpgradeManager& upgrade);
