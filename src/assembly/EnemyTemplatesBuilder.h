#pragma once
// Builds the spawnable templates and the spawn areas from assets/scene/enemies.json:
//
//   const EnemyTemplatesBuilder::Context context{art, cameraObject, *generator, *game};
//   BuildEnemyTemplates(scene, enemiesJson, context);
//
// Templates made (never active, cloned by the spawn placement and the enemies' drops):
//   - the sixteen enemies, named as their ObjectName: sprite with a looping "walk" animator,
//     dynamic rigid body, solid circle collider, tag "Enemy", the Enemy behaviour with its tuned
//     values and drop table, and the children "DamageAnchor" and "SortAnchor";
//   - the pickups: Coin, Gem1..Gem6, the four item gems (PowerUpAttack, PowerUpSpeed,
//     PowerUpPenetration, PowerUpPickUp, each with a PowerUpGem), Garlic, ChickenLeg and the
//     beast's UltimateItem: sprite (animated where the art has an animation), kinematic body,
//     circle trigger and their kind's tag ("Coin", "Gem", "PowerUp", "Garlic", "ChickenLeg").
//
// Wiring done here: EnemyGenerator's templateList (all 25 ObjectName entries, in value order),
// surroundTiles (right, top, left, bottom) and startSpawners, whose areas are children of `view`
// so that they move with it; GameManager's coinObj.

#include <nlohmann/json_fwd.hpp>

#include "assembly/BuildContext.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class EnemyGenerator;
class GameManager;

namespace EnemyTemplatesBuilder {

struct Context : BuildContext {
    engine::SceneObject& view;                       // the main camera's object: spawn areas follow it
    EnemyGenerator& generator;
    GameManager& gameManager;
};

}  // namespace EnemyTemplatesBuilder

void BuildEnemyTemplates(engine::Scene& scene, const nlohmann::json& data,
                         const EnemyTemplatesBuilder::Context& context);
