// The barrier with the hero: colours by charges, a blocked hit's invulnerability and the charge
// it costs when that ends, the fourth hit hurting; and the battle priest's area attack.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider.h"
#include "support/TestScene.h"
#include "weapons/Barrier.h"
#include "weapons/BattlePriestAttack.h"

namespace {

constexpr float kStep = 1.0f / 64;  // exact in binary, so waits end on their frame

struct ShieldScene : TestScene {
    Barrier* barrier = nullptr;

    ShieldScene() : TestScene({.frame = kStep, .enemies = true, .weapons = true}) {
        barrier = &AddBarrier();
        game->extensionInvincibleTime = 0.5f;  // 32 frames
        game->increaseBarrierTime = 1000;
        projectiles->SetBarrier(3);
        projectiles->Init();
    }

    engine::Color Colour() const { return barrier->sprite->color; }
};

TEST(BarrierTest, EachBlockCostsItsChargeWhenTheInvulnerabilityEndsAndTheFourthHitHurts) {
    ShieldScene field;
    EXPECT_EQ(field.Colour(), field.barrier->green);
    const engine::Color after[] = {field.barrier->yellow, field.barrier->red, {0, 0, 0, 0}};
    for (const engine::Color& colour : after) {
        field.hero->TakeDamage(10);  // blocked: invulnerable from now on
        field.Frames(1);
        field.hero->TakeDamage(10);  // during the invulnerability: no damage, no charge
        field.Frames(30);
        EXPECT_FLOAT_EQ(field.hero->hp->currentHP, 100);
        EXPECT_NE(field.Colour(), colour);  // the charge is not spent yet
        field.Frames(1);                    // the invulnerability is over
        EXPECT_EQ(field.Colour(), colour);
    }
    EXPECT_EQ(field.barrier->currentBarrier, 0);
    EXPECT_FALSE(field.barrier->CheckBarrier());
    field.hero->TakeDamage(10);
    EXPECT_FLOAT_EQ(field.hero->hp->currentHP, 90);
    field.hero->TakeDamage(10);  // ordinary hits grant no invulnerability
    EXPECT_FLOAT_EQ(field.hero->hp->currentHP, 80);
}

TEST(BarrierTest, ChargesComeBackRedFirstAndStopAtTheCapacity) {
    ShieldScene field;
    field.barrier->currentBarrier = 0;
    field.barrier->ChangeColor();
    const engine::Color up[] = {field.barrier->red, field.barrier->yellow, field.barrier->green,
                                field.barrier->green};
    for (const engine::Color& colour : up) {
        field.barrier->IncreaseBarrier();
        EXPECT_EQ(field.Colour(), colour);
    }
    EXPECT_EQ(field.barrier->currentBarrier, 3);

    // Above three charges the colour stays what it was.
    field.barrier->InitDefaultBarrierCount(5);
    field.barrier->ReduceBarrier();
    EXPECT_EQ(field.Colour(), field.barrier->green);
}

TEST(BarrierTest, ReducingAtZeroLeavesTheRegrowthTimerRunning) {
    ShieldScene field;
    field.projectiles->barrierTimer = 4;
    field.barrier->ReduceBarrier();
    EXPECT_FLOAT_EQ(field.projectiles->barrierTimer, 0);
    field.barrier->currentBarrier = 0;
    field.projectiles->barrierTimer = 4;
    field.barrier->ReduceBarrier();
    EXPECT_EQ(field.barrier->currentBarrier, 0);
    EXPECT_FLOAT_EQ(field.projectiles->barrierTimer, 4);
}

TEST(BarrierTest, TheHitFlickerEndsWhereItBegan) {
    ShieldScene field;
    ASSERT_TRUE(field.barrier->CheckBarrier());
    field.Frames(8);  // halfway through the first fade
    EXPECT_LT(field.Colour().a, 1);
    field.Frames(30);  // past 0.4 s
    EXPECT_FLOAT_EQ(field.Colour().a, 1);
    EXPECT_EQ(field.barrier->currentBarrier, 3);  // the check spends nothing
}

TEST(BattlePriestAttackTest, HitsEachLiveEnemyOnceForItsPowerAndLivesATenthOfASecond) {
    TestScene field({.frame = kStep, .enemies = true, .weapons = true});
    engine::SceneObject& t = field.scene.CreateTemplate("BattlePriestAttack");
    t.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
    auto& trigger = t.AddComponent<engine::CircleCollider>();
    trigger.isTrigger = true;
    trigger.radius = 5;
    t.AddComponent<BattlePriestAttack>().attackPower = 7;
    field.projectiles->battlePriestAttack = t.GetComponent<BattlePriestAttack>();
    Enemy& tough = field.Standing(100, {2, 0, 0});
    const engine::Ref<Enemy> weak = &field.Standing(7, {-2, 0, 0});
    Enemy& away = field.Standing(100, {30, 0, 0});

    field.projectiles->BattlePriestAttack();
    field.Frames(3);
    EXPECT_FLOAT_EQ(tough.currentHp, 93);
    EXPECT_FALSE(weak);  // killed and removed
    EXPECT_FLOAT_EQ(away.currentHp, 100);
    EXPECT_EQ(field.scene.FindActive<BattlePriestAttack>().size(), 1u);
    field.Frames(4);  // 0.11 s
    EXPECT_TRUE(field.scene.FindActive<BattlePriestAttack>().empty());
    EXPECT_FLOAT_EQ(tough.currentHp, 93);
}

}  // namespace
