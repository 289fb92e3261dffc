// The simulation's memory comes from the pool: a block given back is handed out again for its
// size, and a steady world's steps, whose islands outgrow the simulation's own scratch space, take
// no new blocks once the pool holds what they need.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/BlockPool.h"

namespace {

using engine::BlockPool;

TEST(BlockPool, GivesBlocksBackForTheirSizeClass) {
    BlockPool pool;
    struct Case {
        std::size_t first, again;
        bool reused;
    };
    const Case cases[] = {
        {1, 64, true},             // the smallest class
        {64, 65, false},           // past it
        {100'000, 99'000, true},   // a quarter step of 2^16 to 2^17 holds both
        {100'000, 120'000, false}, // the next step
        {1 << 20, 1 << 20, true},
    };
    for (const Case& c : cases) {
        void* a = pool.Take(c.first);
        std::memset(a, 0xab, c.first);  // the whole request is usable (the sanitizer would tell)
        pool.Give(a);
        void* b = pool.Take(c.again);
        std::memset(b, 0xcd, c.again);
        EXPECT_EQ(a == b, c.reused) << c.first << " then " << c.again;
        pool.Give(b);
    }
    pool.Give(nullptr);
    EXPECT_EQ(pool.kept(), 5u);  // all back: one block per class met, as each case reuses the last's
}

TEST(BlockPool, SteadyStepsOfALargeIslandTakeNoNewBlocks) {
    b2World world(b2Vec2(0, 0));
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    // A packed square of 1,600 circles: one island of thousands of contacts, far beyond the
    // simulation's 100 KB of scratch space.
    for (int i = 0; i < 1600; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(static_cast<float>(i % 40) * 0.9f, static_cast<float>(i / 40) * 0.9f);
        world.CreateBody(&def)->CreateFixture(&circle, 1);
    }
    world.SetAllowSleeping(false);
    for (int i = 0; i < 3; ++i)
        world.Step(1 / 60.0f, 8, 3);
    const std::size_t kept = BlockPool::Shared().kept();
    EXPECT_GT(kept, 0u);  // the step's overflow came from the pool and went back to it
    for (int i = 0; i < 5; ++i)
        world.Step(1 / 60.0f, 8, 3);
    EXPECT_EQ(BlockPool::Shared().kept(), kept);  // nothing new was taken, all of it given back
}

}  // namespace
