#pragma once
// Builds the hero's weapons from assets/scene/weapons.json:
//
//   const WeaponsBuilder::Context context{sprites, frames, hero, *projectilesManager};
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

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class AnimatorOutput;
class Scene;
class SceneObject;
class SpriteLibrary;
}  // namespace engine

class Player;
class ProjectilesManager;

namespace WeaponsBuilder {

struct Context {
    const engine::SpriteLibrary& sprites;
    std::shared_ptr<engine::AnimatorOutput> frames;  // shows the animators' frames on the sprites
    Player& hero;
    ProjectilesManager& projectiles;
};

}  // namespace WeaponsBuilder

void BuildWeapons(engine::Scene& scene, const nlohmann::json& data, const WeaponsBuilder::Context& context);
