// The triggers' look-up grid finds what the simulation's own broad phase finds: every fixture of
// an enabled body whose shape can overlap a box, walls and stragglers included, and nothing of a
// disabled body.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/FixtureGrid.h"

namespace {

std::set<const b2Fixture*> FromTree(const b2World& world, const b2AABB& box) {
    struct Query : b2QueryCallback {
        std::set<const b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.insert(f);
            return true;
        }
    } query;
    world.QueryAABB(&query, box);
    return query.found;
}

TEST(FixtureGrid, FindsWhatTheBroadPhaseFinds) {
    b2World world(b2Vec2(0, 0));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(-20, 20), radius(0.05f, 0.9f);
    for (int i = 0; i < 400; ++i) {
        b2BodyDef def;
        def.type = i % 3 == 0 ? b2_staticBody : b2_dynamicBody;
        def.position.Set(at(random), at(random));
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = radius(random);
        body->CreateFixture(&circle, 1);
        if (i % 7 == 0) body->SetEnabled(false);  // out of the broad phase, as a far walker
    }
    b2BodyDef wallDef;
    b2Body* wall = world.CreateBody(&wallDef);
    b2PolygonShape wallShape;
    wallShape.SetAsBox(30, 0.5f, b2Vec2(0, -21), 0.3f);  // wider than many cells
    wall->CreateFixture(&wallShape, 0);
    b2BodyDef farDef;
    farDef.position.Set(5000, -3000);  // a straggler: the grid's cells grow coarse
    b2CircleShape farCircle;
    world.CreateBody(&farDef)->CreateFixture(&farCircle, 1);

    engine::FixtureGrid grid;
    grid.Build(world);
    std::uniform_real_distribution<float> size(0, 6);
    for (int i = 0; i < 300; ++i) {
        b2AABB box;
        box.lowerBound.Set(at(random), at(random) - 5);
        box.upperBound = box.lowerBound + b2Vec2(size(random), size(random));
        if (i == 0) {
            box.lowerBound.Set(4990, -3010);
            box.upperBound.Set(5010, -2990);
        }
        std::set<const b2Fixture*> visited;
        grid.Visit(box, [&](b2Fixture& f) {
            EXPECT_TRUE(visited.insert(&f).second) << "visited twice";
            EXPECT_TRUE(f.GetBody()->IsEnabled());
        });
        // Everything the tree finds whose own box meets the one asked about is visited.
        for (const b2Fixture* f : FromTree(world, box)) {
            b2AABB own;
            f->GetShape()->ComputeAABB(&own, f->GetBody()->GetTransform(), 0);
            if (b2TestOverlap(own, box)) {
                EXPECT_TRUE(visited.contains(f)) << "box " << i;
            }
        }
        if (i == 0) {
            EXPECT_EQ(visited.size(), 1u);  // the straggler alone
        }
    }
}

}  // namespace
