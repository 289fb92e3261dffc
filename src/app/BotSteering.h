#pragma once
// Where the autoplay bot wants the hero to go during a run: away from the enemies close by,
// weighted by how close they are, and toward the nearest pickup; while the garlic power is on,
// into the nearest enemy instead, since the aura defeats it. Closed supply crates count as
// pickups. With nothing near it has no wish and the bot strolls on.
//
//   BotSteering steering;
//   if (auto wish = steering.Wish(dt)) heading = engine::Atan2(wish->y, wish->x);
//
// It looks over the field a few times a second and keeps its last wish in between.

#include <optional>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Scene;
}  // namespace engine

class SupplyCrate;

class BotSteering {
public:
    std::optional<engine::Vec2> Wish(engine::Scene& scene, float dt);

private:
    void Look(engine::Scene& scene);
    void FindCrates(engine::Scene& scene);

    float lookTimer_ = 0;
    std::optional<engine::Vec2> wish_;
    bool cratesFound_ = false;
    std::vector<engine::Ref<SupplyCrate>> crates_;
};
