/*
 * Chooses a test by the two shapes' types: circle pairs compare squared distances, a circle and a
 * polygon are checked face by face and then at a corner, and other pairs go to b2TestOverlap.
 * Nothing is kept between calls.
 */
#include "engine/physics/ShapeOverlap.h"

namespace engine {

namespace {

bool CirclesOverlap(const b2CircleShape& a, const b2Transform& xfA, const b2CircleShape& b,
                    const b2Transform& xfB) {
    const b2Vec2 d = b2Mul(xfB, b.m_p) - b2Mul(xfA, a.m_p);
    // The tolerance makes touching circles count: radii 1 and 2 with centres 3 apart compare 9
    // against slightly more than 9.
    const float reach = a.m_radius + b.m_radius + kShapeTouchTolerance;
    return b2Dot(d, d) < reach * reach;
}

// The circle's centre against the polygon's nearest edge, or the nearest corner beyond its ends.
bool CircleOverlapsPolygon(const b2CircleShape& circle, const b2Transform& xfC, const b2PolygonShape& polygon,
                           const b2Transform& xfP) {
    // In the polygon's own frame its stored vertices and normals can be used as they are.
    const b2Vec2 c = b2MulT(xfP, b2Mul(xfC, circle.m_p));
    const float reach = circle.m_radius + polygon.m_radius + kShapeTouchTolerance;
    int edge = 0;
    float separation = -b2_maxFloat;
    for (int i = 0; i < polygon.m_count; ++i) {
        const float s = b2Dot(polygon.m_normals[i], c - polygon.m_vertices[i]);
        // Normals are outward unit vectors, so s is a distance, and one face this far away settles
        // it.
        if (s >= reach) return false;
        if (s > separation) {
            separation = s;
            edge = i;
        }
    }
    if (separation <= 0) return true;  // the centre is inside
    const b2Vec2 v1 = polygon.m_vertices[edge];
    const b2Vec2 v2 = polygon.m_vertices[edge + 1 < polygon.m_count ? edge + 1 : 0];
    b2Vec2 nearest;
    // Passing every face is not enough near a corner: with reach 0.45 and the centre 0.3 and 0.4
    // outside two faces of a square, both pass, yet the corner is 0.5 away.
    if (b2Dot(c - v1, v2 - v1) <= 0) {
        nearest = v1;
    } else if (b2Dot(c - v2, v1 - v2) <= 0) {
        nearest = v2;
    } else {
        return true;  // beside the edge, and within reach of it
    }
    const b2Vec2 d = c - nearest;
    return b2Dot(d, d) < reach * reach;
}

}  // namespace

bool ShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB) {
    const b2Shape::Type ta = a.GetType();
    const b2Shape::Type tb = b.GetType();
    if (ta == b2Shape::e_circle && tb == b2Shape::e_circle)
        return CirclesOverlap(static_cast<const b2CircleShape&>(a), xfA, static_cast<const b2CircleShape&>(b),
                              xfB);
    if (ta == b2Shape::e_circle && tb == b2Shape::e_polygon)
        return CircleOverlapsPolygon(static_cast<const b2CircleShape&>(a), xfA,
                                     static_cast<const b2PolygonShape&>(b), xfB);
    // Each transform must be swapped together with its shape.
    if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle)
        return CircleOverlapsPolygon(static_cast<const b2CircleShape&>(b), xfB,
                                     static_cast<const b2PolygonShape&>(a), xfA);
    return b2TestOverlap(&a, 0, &b, 0, xfA, xfB);
}

}  // namespace engine
