#pragma once
// Makes the pickups work, from assets/scene/pickups.json, once the pickup templates exist
// (EnemyTemplatesBuilder) and the hero and the field are built:
//
//   BuildPickups(scene, pickupsJson, {art, *gameManager});
//
// Every root template tagged "Gem", "Coin", "PowerUp", "ChickenLeg" or "Garlic" gets its kind's
// behaviour with that kind's jump and flight values (a gem its experience by template name, food
// its healing); the coin gets its animator: spinning, lit up while it flies home ("Start"), and
// the glint it appears with when a gem turns into it ("Change"). The hero's pick-up circle gets
// GetItemCircle. The air-drop crate template "AirDrop" (bobbing, calling, and breaking open into
// its supplies when the hero walks into it) is made and crates are placed at the data's world
// positions, around where every run starts.

#include <nlohmann/json_fwd.hpp>

#include "assembly/BuildContext.h"

namespace engine {
class Scene;
}  // namespace engine

class GameManager;

namespace PickupsBuilder {

struct Context : BuildContext {
    GameManager& gameManager;
};

}  // namespace PickupsBuilder

void BuildPickups(engine::Scene& scene, const nlohmann::json& data, const PickupsBuilder::Context& context);
