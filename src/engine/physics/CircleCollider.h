#pragma once
// A circle shape: `radius` in local units around `offset` (see Collider.h).
//
//   auto& c = gem.AddComponent<engine::CircleCollider>();
//   c.radius = 0.3f;
//   c.isTrigger = true;

#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider final : public CloneableAs<CircleCollider, Collider> {
public:
    float radius = 0.5f;

    void AppendShapes(std::vector<Shape>& out) const override;
};

}  // namespace engine
