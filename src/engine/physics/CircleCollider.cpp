/*
 * Describes the circle as one unscaled shape, leaving size zero.
 */
#include "engine/physics/CircleCollider.h"

namespace engine {

void CircleCollider::AppendShapes(std::vector<Shape>& out) const {
    out.push_back({Shape::Kind::Circle, offset, radius, {}});
}

}  // namespace engine
