#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::AppendShapes(std::vector<Shape>& out) const {
    bool vertical = direction == CapsuleDirection::Vertical;
    float across = vertical ? size.x : size.y;
    float along = vertical ? size.y : size.x;
    float radius = across / 2;
    // The straight middle part; a capsule no longer than it is wide is a circle.
    float middle = std::max(along - across, 0.0f);
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    out.push_back({Shape::Kind::Circle, offset + axis * (middle / 2), radius, {}});
    if (middle <= 0) return;
    out.push_back({Shape::Kind::Circle, offset - axis * (middle / 2), radius, {}});
    out.push_back({Shape::Kind::Box, offset, 0, vertical ? Vec2{across, middle} : Vec2{middle, across}});
}

}  // namespace engine
