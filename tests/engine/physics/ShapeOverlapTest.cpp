// The crowd's cheap overlap test must agree with Box2D's general one wherever the answer is not a
// matter of rounding: circles against circles and against turned boxes, all round and inside.
#include <gtest/gtest.h>

#include <cmath>

#include <box2d/b2_distance.h>

#include "engine/physics/ShapeOverlap.h"

namespace {

// The distance between the shapes' cores (radii left out), as the general routine finds it.
float CoreDistance(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB) {
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

TEST(ShapeOverlap, AgreesWithTheGeneralTestAllRound) {
    b2CircleShape small;
    small.m_radius = 0.45f;
    small.m_p.Set(0.1f, 0.4f);
    b2CircleShape big;
    big.m_radius = 1.2f;
    b2PolygonShape box;
    box.SetAsBox(2.0f, 0.7f, b2Vec2(0.3f, -0.2f), 0.4f);
    b2PolygonShape tile;
    tile.SetAsBox(5.0f, 5.0f);
    struct Case {
        const char* name;
        const b2Shape* a;
        const b2Shape* b;
    };
    const Case cases[] = {
        {"circle, circle", &small, &big},
        {"circle, turned box", &small, &box},
        {"turned box, circle", &box, &big},
        {"circle, tile", &big, &tile},
        {"box, box (the general test)", &box, &tile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int overlapping = 0, apart = 0;
        const b2Transform xfA(b2Vec2(0.5f, -0.25f), b2Rot(0.3f));
        for (float x = -8; x <= 8; x += 0.173f) {
            for (float y = -8; y <= 8; y += 0.191f) {
                const b2Transform xfB(b2Vec2(x, y), b2Rot(x * 0.7f - y));
                const float reach = c.a->m_radius + c.b->m_radius;
                if (std::fabs(CoreDistance(*c.a, xfA, *c.b, xfB) - reach) < 1e-4f) continue;  // rounding
                const bool general = b2TestOverlap(c.a, 0, c.b, 0, xfA, xfB);
                ASSERT_EQ(engine::ShapesOverlap(*c.a, xfA, *c.b, xfB), general) << "at " << x << ", " << y;
                (general ? overlapping : apart)++;
            }
        }
        EXPECT_GT(overlapping, 50);  // both answers were asked for
        EXPECT_GT(apart, 50);
    }
}

}  // namespace
