// The projectiles manager: volleys (count read once, first projectile unshifted, a wait after
// each), the pools (first free one reused, clones only when all are busy, overlapping volleys),
// the barrier's regrowth and what SetBarrier leaves behind.
#include <gtest/gtest.h>

#include <set>

#include "core/DebugManager.h"
#include "engine/scene/Random.h"
#include "support/TestScene.h"
#include "weapons/Barrier.h"
#include "weapons/DeathHand.h"
#include "weapons/Knife.h"

namespace {

constexpr float kStep = 1.0f / 64;  // exact in binary, so waits end on their frame

// A run starts its volleys at the run parameter, or at the debug switch's own count.
TEST(VolleyTest, ARunStartsAtTheRunParameterOrTheDebugCount) {
    TestScene field({.frame = kStep, .enemies = true, .weapons = true});
    field.game->knifeOneShot = 3;
    field.projectiles->oneShotKnifes = 7;  // what the last run's levels left
    field.projectiles->Init();
    EXPECT_EQ(field.projectiles->oneShotKnifes, 3);

    auto& debug = field.scene.CreateObject("DebugManager").AddComponent<DebugManager>();
    debug.isDebugMode = true;
    debug.haveKnifes = 12;
    field.projectiles->Init();
    EXPECT_EQ(field.projectiles->oneShotKnifes, 12);
}

TEST(VolleyTest, ReadsItsCountOnceShiftsAllButTheFirstAndWaitsAfterEach) {
    TestScene field({.frame = kStep, .enemies = true, .weapons = true});
    Knife& prototype = field.KnifeTemplate();
    prototype.random = 2;
    prototype.shotTimeMin = 0.125f;
    prototype.shotTimeMax = 0.5f;
    prototype.moveSpeed = 0;  // they stay where they were thrown
    field.game->knifeAnchor->SetLocalPosition({1, 1, 0});
    field.projectiles->oneShotKnifes = 3;
    // Knife 0: a wait of 0.125 s. Knife 1: dx +2, dy -2, a wait of 0.5 s. Knife 2: dx 0, dy +1.
    engine::ScriptedRandom script({0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 0.75f, 0.0f});
    field.projectiles->KnifeFire();
    field.projectiles->oneShotKnifes = 10;  // a level-up during the volley counts from the next one

    auto& pool = field.projectiles->knifePoolList;
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0]->sceneObject().position(), (engine::Vec3{1, 1, 0}));
    field.Frames(7);
    EXPECT_EQ(pool.size(), 1u);
    field.Frames(1);  // 0.125 s
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[1]->sceneObject().position(), (engine::Vec3{3, -1, 0}));
    field.Frames(31);
    EXPECT_EQ(pool.size(), 2u);  // still waiting out the 0.5 s
    field.Frames(1);
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool[2]->sceneObject().position(), (engine::Vec3{1, 2, 0}));
    field.Frames(50);
    EXPECT_EQ(pool.size(), 3u);
}

TEST(VolleyTest, NoProjectileWithACountOfZeroOrLess) {
    for (int count : {0, -2}) {
        TestScene field({.frame = kStep, .enemies = true, .weapons = true});
        field.KnifeTemplate();
        field.projectiles->oneShotKnifes = count;
        field.projectiles->KnifeFire();
        field.Frames(10);
        EXPECT_TRUE(field.projectiles->knifePoolList.empty());
    }
}

TEST(PoolTest, TakesTheFirstFreeProjectileAndClonesOnlyWhenAllAreBusy) {
    TestScene field({.frame = kStep, .enemies = true, .weapons = true});
    field.DeathHandTemplate();
    field.projectiles->oneShotKnifes = 1;
    auto& pool = field.projectiles->deathHandPoolList;
    for (int i = 0; i < 3; ++i)
        field.projectiles->DeathHandFire();
    ASSERT_EQ(pool.size(), 3u);
    DeathHand* second = pool[1].get();
    DeathHand* third = pool[2].get();
    third->sceneObject().SetActive(false);
    second->sceneObject().SetActive(false);

    field.projectiles->DeathHandFire();
    EXPECT_TRUE(second->sceneObject().activeSelf());  // the earlier of the two free ones
    EXPECT_FALSE(third->sceneObject().activeSelf());
    field.projectiles->DeathHandFire();
    field.projectiles->DeathHandFire();
    ASSERT_EQ(pool.size(), 4u);  // one clone, appended, once the pool was busy
    EXPECT_EQ(pool[1].get(), second);
    EXPECT_EQ(pool[3]->sceneObject().parent(), field.game->projectilesField.get());

    field.projectiles->Init();
    EXPECT_TRUE(pool.empty());
}

TEST(PoolTest, OverlappingVolleysNeverActivateOneProjectileTwice) {
    TestScene field({.frame = kStep, .enemies = true, .weapons = true});
    Knife& prototype = field.KnifeTemplate(2);
    prototype.shotTimeMin = prototype.shotTimeMax = 0.125f;
    field.projectiles->oneShotKnifes = 3;
    field.projectiles->KnifeFire();
    field.Frames(4);
    field.projectiles->KnifeFire();  // while the first is still throwing
    field.Frames(40);

    auto& pool = field.projectiles->knifePoolList;
    ASSERT_EQ(pool.size(), 6u);  // six knives alive at once: six distinct ones
    for (const auto& knife : pool)
        EXPECT_TRUE(knife->sceneObject().activeSelf());
    field.Frames(200);  // all back
    field.projectiles->oneShotKnifes = 2;
    field.projectiles->KnifeFire();
    field.Frames(10);
    EXPECT_EQ(pool.size(), 6u);
    EXPECT_TRUE(pool[0]->sceneObject().activeSelf());
    EXPECT_TRUE(pool[1]->sceneObject().activeSelf());
    EXPECT_FALSE(pool[2]->sceneObject().activeSelf());
}

struct BarrierScene : TestScene {
    Barrier* barrier = nullptr;

    BarrierScene() : TestScene({.frame = kStep, .enemies = true, .weapons = true}) {
        barrier = &AddBarrier();
        game->increaseBarrierTime = 1;
        game->extensionInvincibleTime = 0.5f;
        game->isGameStart = true;
        Frames(1);
    }
};

TEST(BarrierRegrowthTest, OnlyPastTheIntervalWhileARunsHeroLives) {
    struct Case {
        const char* name;
        bool gameStarted;
        bool heroDead;
        float elapsed;
        int charges;
    };
    const Case cases[] = {
        {"past the interval", true, false, 1.02f, 2},
        {"equal is not enough", true, false, 1.0f, 1},
        {"a dead hero", true, true, 5.0f, 1},
        {"before the first run", false, false, 5.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarrierScene field;
        field.projectiles->SetBarrier(3);
        field.barrier->currentBarrier = 1;
        field.projectiles->Init();
        field.game->isGameStart = c.gameStarted;
        field.hero->isDead = c.heroDead;
        field.projectiles->barrierTimer = c.elapsed - kStep;
        field.Frames(1);
        EXPECT_EQ(field.barrier->currentBarrier, c.charges);
        EXPECT_FLOAT_EQ(field.projectiles->barrierTimer, c.charges == 2 ? 0 : c.elapsed);
    }
}

TEST(SetBarrierTest, ZeroAfterAShamanRunLeavesNoChargeToBlockOrRegrow) {
    BarrierScene field;
    field.projectiles->SetBarrier(3);
    EXPECT_TRUE(field.projectiles->isBarrier);
    EXPECT_TRUE(field.barrier->sceneObject().activeSelf());
    EXPECT_EQ(field.barrier->currentBarrier, 3);
    EXPECT_EQ(field.barrier->maxBarrier, 3);

    field.projectiles->SetBarrier(0);  // the battle priest's run
    field.projectiles->Init();
    EXPECT_FALSE(field.projectiles->isBarrier);
    EXPECT_FALSE(field.barrier->sceneObject().activeSelf());
    EXPECT_FALSE(field.barrier->CheckBarrier());
    field.Frames(100);  // two regrowth intervals
    EXPECT_EQ(field.barrier->currentBarrier, 0);
    field.hero->TakeDamage(10);
    EXPECT_FLOAT_EQ(field.hero->hp->currentHP, 90);
}

}  // namespace
