#pragma once
// The scene-object tags the game sets and compares: who an object is to the hero, the enemies and
// the weapons. The pickup tags are also the keys of the pickup kinds in assets/scene/pickups.json
// and the "tag" of each pickup template in the enemies' data, so they are spelt as stored there.
//
//   hero.tag = Tags::kPlayer;
//   if (other.sceneObject().tag != Tags::kEnemy) return;
//
// The main camera's tag is the engine's own (engine::Camera::kMainTag).

namespace Tags {

inline constexpr const char* kPlayer = "Player";  // the hero
inline constexpr const char* kEnemy = "Enemy";    // every enemy, walking or passing

// The pickups' kinds.
inline constexpr const char* kGem = "Gem";
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kPowerUp = "PowerUp";  // an item gem
inline constexpr const char* kGarlic = "Garlic";
inline constexpr const char* kChickenLeg = "ChickenLeg";

}  // namespace Tags
