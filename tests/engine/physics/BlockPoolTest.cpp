// The simulation's memory comes from the pool: a block given back is handed out again for its
// size or a little smaller, memory that grows is taken ahead of the need, and a steady world's steps, whose islands outgrow the simulation's own scratch space, take
// no new blocks once the pool holds what they need.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/BlockPool.h"

namespace {

using engine::BlockPool;

TEST(BlockPool, GivesBlocksBackForTheirSizeOrALittleLarger) {
    struct Case {
        std::size_t first, again;
        bool reused;
    };
    // A lone block comes three quarter-steps larger than its size class: room to grow.
    const Case cases[] = {
        {1, 64, true},              // the smallest class
        {64, 112, true},            // 64 bytes come as 112
        {64, 113, false},           // past them
        {100'000, 99'000, true},    // a smaller request takes a block kept for a larger one
        {100'000, 196'608, true},   // 100,000 bytes come as 196,608
        {100'000, 196'609, false},  // past them
        {1 << 20, 1 << 20, true},
    };
    for (const Case& c : cases) {
        BlockPool pool;
        void* a = pool.Take(c.first);
        std::memset(a, 0xab, c.first);  // the whole request is usable (the sanitizer would tell)
        pool.Give(a);
        void* b = pool.Take(c.again);
        std::memset(b, 0xcd, c.again);
        EXPECT_EQ(a == b, c.reused) << c.first << " then " << c.again;
        pool.Give(b);
        pool.Give(nullptr);
        EXPECT_EQ(pool.kept(), c.reused ? 1u : 2u) << c.first << " then " << c.again;
    }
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
