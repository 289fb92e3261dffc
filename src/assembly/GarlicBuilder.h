#pragma once
// Gives the hero its garlic power from assets/scene/garlic.json, once the hero is built:
//
//   BuildGarlic(scene, garlicJson, {art, *gameManager->player});
//
// Sets the power's length, speed, materials and rainbow gradient on Player, and hangs two
// children on the hero, both hidden until the power is on: "GarlicRange", the aura's circle
// trigger with GarlicRange, and "GarlicEffect", the glowing ring drawn around the hero.

#include <nlohmann/json_fwd.hpp>

#include "assembly/BuildContext.h"

namespace engine {
class Scene;
}  // namespace engine

class Player;

namespace GarlicBuilder {

struct Context : BuildContext {
    Player& player;
};

}  // namespace GarlicBuilder

void BuildGarlic(engine::Scene& scene, const nlohmann::json& data, const GarlicBuilder::Context& context);
