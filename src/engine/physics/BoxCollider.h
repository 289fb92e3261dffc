#pragma once
// An axis-aligned (in the object's space) box shape: `size` is the full width and height around
// `offset` (see Collider.h). Field tiles use one as their trigger area.
//
//   auto& area = tile.AddComponent<engine::BoxCollider>();
//   area.size = {20, 20};
//   area.isTrigger = true;

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public CloneableAs<BoxCollider, Collider> {
public:
    Vec2 size{1, 1};

    void AppendShapes(std::vector<Shape>& out) const override;
};

}  // namespace engine
