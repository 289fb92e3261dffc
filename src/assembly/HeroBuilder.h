#pragma once
// Builds the hero from assets/scene/hero.json:
//
//   HeroBuilder::Context context{art, hudCanvas, joystick, *gameManager, *playerManager};
//   engine::SceneObject& hero = BuildHero(scene, heroJson, context);
//
// The hero object ("Hero", tag "Player") is left inactive: the first run activates it. It carries
// the sprite renderer, the animator (battle priest's controller first), a dynamic rigid body, the
// capsule body shape and the Player behaviour, and has these children: "GetItemCircle" (the
// pick-up circle trigger), "PlayerAnchor" (body centre), "GetItemAnchor" (where pickups fly) and
// "KnifeAnchor" (where knives leave the hand). The hit-point gauge ("HPGauge", with its HP
// behaviour) is built under `hudCanvas`, just below the screen centre where the camera keeps the
// hero's feet.
//
// Wiring done here: GameManager's player, playerAnchor, getItemAnchor and knifeAnchor;
// PlayerManager's playerAnimation and animationControllerList (indexed by CharacterName).

#include <nlohmann/json_fwd.hpp>

#include "assembly/BuildContext.h"

namespace engine {
class FloatingJoystick;
class Scene;
class SceneObject;
}  // namespace engine

class GameManager;
class PlayerManager;

namespace HeroBuilder {

struct Context : BuildContext {
    engine::SceneObject& hudCanvas;                  // the run's HUD canvas: parent of the gauge
    engine::FloatingJoystick& joystick;              // the on-screen stick the hero follows
    GameManager& gameManager;
    PlayerManager& playerManager;
};

}  // namespace HeroBuilder

engine::SceneObject& BuildHero(engine::Scene& scene, const nlohmann::json& data,
                               const HeroBuilder::Context& context);
