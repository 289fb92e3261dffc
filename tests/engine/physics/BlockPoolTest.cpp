// The simulation's memory comes from the pool: a block given back is handed out again for its
// size or a little smaller, memory that grows is taken ahead of the need, and a steady world's
// steps, whose islands outgrow the simulation's own scratch space, take no new blocks once the
// pool holds what they need.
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
        std::size_t keptOut = 0;  // a block of another size held meanwhile, if not 0
    };
    // A block of a new size comes three quarter-steps larger than its size class, and a request
    // of a size new to its class takes a block at least a class larger: room to grow.
    const Case cases[] = {
        {1, 64, true},              // the smallest class
        {64, 96, true},             // 64 bytes come as 112, for new sizes up to 96
        {64, 97, false},            // past them
        {100'000, 99'000, true},    // a smaller request takes a block kept for a larger one
        {100'000, 163'840, true},   // 100,000 bytes come as 196,608, for new sizes up to 163,840
        {100'000, 163'841, false},  // past them
        {1 << 20, 1 << 20, true},   // the same size again fills its block
        // An array the caller keeps in the same class (a step's contacts beside the broad
        // phase's pairs) leaves it the same room: 164,208 bytes come as 327,680, for new sizes up to
        // 262,144.
        {164'208, 262'144, true, 187'016},
        {164'208, 262'145, false, 187'016},
    };
    for (const Case& c : cases) {
        BlockPool pool;
        void* held = c.keptOut ? pool.Take(c.keptOut) : nullptr;
        void* a = pool.Take(c.first);
        std::memset(a, 0xab, c.first);  // the whole request is usable (the sanitizer would tell)
        pool.Give(a);
        void* b = pool.Take(c.again);
        std::memset(b, 0xcd, c.again);
        EXPECT_EQ(a == b, c.reused) << c.first << " then " << c.again;
        pool.Give(b);
        pool.Give(nullptr);
        EXPECT_EQ(pool.kept(), c.reused ? 1u : 2u) << c.first << " then " << c.again;
        pool.Give(held);
    }
}

// An array that moves on leaves its block to the next one that fits, which keeps room to grow: a
// step's contacts after the broad phase's tree doubled, a few more of them each step.
TEST(BlockPool, AGrowingArrayKeepsRoomInABlockAnotherLeft) {
    BlockPool pool;
    pool.Give(pool.Take(98'304));  // the tree's nodes, in a block of 163,840 bytes
    void* contacts = pool.Take(137'280);
    pool.Give(contacts);
    void* more = pool.Take(164'208);
    EXPECT_EQ(more, contacts);
    pool.Give(more);
}

// Blocks of one size held together (the simulation's contact chunks) come a quarter more at once
// when the pool runs dry, without room to grow: a block for each of the first nine requests and
// one more kept, where taking them one by one would keep none.
TEST(BlockPool, ManyBlocksOfOneSizeComeAQuarterMoreAtOnce) {
    BlockPool pool;
    std::vector<void*> chunks;
    for (int i = 0; i < 9; ++i)
        chunks.push_back(pool.Take(16'384));
    EXPECT_EQ(pool.kept(), 1u);
    void* next = pool.Take(16'384);
    EXPECT_EQ(pool.kept(), 0u);
    for (void* chunk : chunks)
        pool.Give(chunk);
    pool.Give(next);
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
