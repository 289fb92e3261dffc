#pragma once
// Builds the hero's weapons from assets/scene/weapons.json:
//
//   const WeaponsBuilder::Context context{art, hero, *projectilesManager};
//   BuildWeapons(scene, weaponsJson, context);
//
// Templates made (never active; the projectiles manager clones them): "Knife" (sprite pointing
// right, kinematic body, circle trigger, Knife), "DeathHand" (looping rise animation on the
// ground, kinematic body, circle trigger, DeathHand) and "BattlePriestAttack" (burst animation,
// kinematic body, circle trigger, BattlePriestAttack). The barrier ("Barrier", sprite and Barrier
// behaviour, hidden until a run gives it charges) hangs on the hero around its body.
//
// Wiring done here: ProjectilesManager's knife, deathHand, battlePriestAttack and barrier; the
// hero's barrier event spends a barrier charge (Barrier::ReduceBarrier).

#include <nlohmann/json_fwd.hpp>

#include "assembly/BuildContext.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class Player;
class ProjectilesManager;

namespace WeaponsBuilder {

struct Context : BuildContext {
    Player& hero;
    ProjectilesManager& projectiles;
};

}  // namespace WeaponsBuilder

void BuildWeapons(engine::Scene& scene, const nlohmann::json& data, const WeaponsBuilder::Context& context);
