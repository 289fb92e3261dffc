#pragma once
// Whether two Box2D shapes overlap, as the general distance test finds it, but cheaply for the
// pairs a crowd makes by the thousand: circle against circle and circle against a convex polygon.
// Other pairs go to the general test. Polygons count their skin radius, as in the simulation.

#include <box2d/box2d.h>

namespace engine {

// Shapes this close count as overlapping (the general test's own tolerance), in meters.
constexpr float kShapeTouchTolerance = 10 * b2_epsilon;

bool ShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB);

}  // namespace engine
