#pragma once
// A capsule: a box with a half circle at each end, `size` the full width and height around
// `offset` (see Collider.h). A vertical capsule has its round ends at the top and bottom (radius
// half the width); a horizontal one at the left and right. It reports contacts as one collider:
// one begin and one end per other collider, however many of its parts touch.
//
//   auto& body = hero.AddComponent<engine::CapsuleCollider>();
//   body.size = {0.6f, 1.0f};
//   body.direction = engine::CapsuleDirection::Vertical;

#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider final : public CloneableAs<CapsuleCollider, Collider> {
public:
    Vec2 size{0.5f, 1};
    CapsuleDirection direction = CapsuleDirection::Vertical;

    void AppendShapes(std::vector<Shape>& out) const override;
};

}  // namespace engine
