/*
 * Describes the box as one unscaled shape; its radius goes unused.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::AppendShapes(std::vector<Shape>& out) const {
    out.push_back({Shape::Kind::Box, offset, 0, size});
}

}  // namespace engine
