// The crowd pass against the simulation it stands in for: circles at rest that overlap, stepped once
// in a Box2D world (whose velocity solver has nothing to do at rest, so only its position solver
// moves them), end where the pass puts them.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/physics/CrowdPass.h"

namespace {

struct Circle {
    float x, y, radius, mass;
};

std::vector<b2Vec2> StepInBox2d(const std::vector<Circle>& circles) {
    b2World world(b2Vec2(0, 0));
    std::vector<b2Body*> bodies;
    for (const Circle& c : circles) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position.Set(c.x, c.y);
        b2Body* body = world.CreateBody(&def);
        b2CircleShape shape;
        shape.m_radius = c.radius;
        body->CreateFixture(&shape, 1);
        b2MassData mass{c.mass, b2Vec2(0, 0), 0};
        body->SetMassData(&mass);
        bodies.push_back(body);
    }
    world.Step(1.0f / 60, 8, 3);  // finds the contacts first, then solves them
    std::vector<b2Vec2> out;
    for (const b2Body* body : bodies)
        out.push_back(body->GetPosition());
    return out;
}

std::vector<b2Vec2> SeparateInThePass(const std::vector<Circle>& circles) {
    engine::CrowdPass pass;
    for (const Circle& c : circles)
        pass.Add({c.x, c.y}, c.radius, 1 / c.mass, false);
    pass.Separate();
    std::vector<b2Vec2> out;
    for (int i = 0; i < pass.size(); ++i)
        out.emplace_back(pass.centre(i).x, pass.centre(i).y);
    return out;
}

TEST(CrowdPass, PushesOverlappingCirclesApartAsTheSimulationDoes) {
    struct Case {
        const char* name;
        std::vector<Circle> circles;
    };
    const std::vector<Case> cases = {
        {"a deep pair, capped", {{0, 0, 0.5f, 1}, {0.2f, 0, 0.5f, 1}}},
        {"a shallow pair", {{0, 0, 0.5f, 1}, {0.95f, 0.1f, 0.5f, 1}}},
        {"within the slop: left alone", {{0, 0, 0.5f, 1}, {0.998f, 0, 0.5f, 1}}},
        {"the lighter moves further", {{0, 0, 0.5f, 4}, {0.8f, 0, 0.5f, 1}}},
        {"apart: left alone", {{0, 0, 0.5f, 1}, {1.5f, 0, 0.5f, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<b2Vec2> expected = StepInBox2d(c.circles);
        const std::vector<b2Vec2> got = SeparateInThePass(c.circles);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(got[i].x, expected[i].x, 1e-5f) << "circle " << i;
            EXPECT_NEAR(got[i].y, expected[i].y, 1e-5f) << "circle " << i;
        }
    }
}

// A pile: every pair's overlap shrinks to about what the simulation leaves after one step, and the
// pass works the same way every time.
TEST(CrowdPass, ThinsAPileAsMuchAsTheSimulationAndRepeatsItself) {
    std::vector<Circle> pile;
    for (int i = 0; i < 200; ++i) {
        const float angle = static_cast<float>(i) * 2.39996f, distance = 0.3f * std::sqrt(static_cast<float>(i));
        pile.push_back({distance * std::cos(angle), distance * std::sin(angle), 0.5f, 1});
    }
    auto overlap = [&](const std::vector<b2Vec2>& at) {
        float sum = 0;
        for (std::size_t a = 0; a < at.size(); ++a) {
            for (std::size_t b = a + 1; b < at.size(); ++b)
                sum += std::max(0.0f, 1 - b2Distance(at[a], at[b]));
        }
        return sum;
    };
    std::vector<b2Vec2> before;
    for (const Circle& c : pile)
        before.emplace_back(c.x, c.y);
    const std::vector<b2Vec2> pass = SeparateInThePass(pile);
    const float simulated = overlap(StepInBox2d(pile)), passed = overlap(pass);
    EXPECT_LT(passed, overlap(before) * 0.95f);
    EXPECT_NEAR(passed, simulated, simulated * 0.05f);
    const std::vector<b2Vec2> again = SeparateInThePass(pile);
    for (std::size_t i = 0; i < pass.size(); ++i) {
        EXPECT_EQ(pass[i].x, again[i].x);
        EXPECT_EQ(pass[i].y, again[i].y);
    }
}

}  // namespace
