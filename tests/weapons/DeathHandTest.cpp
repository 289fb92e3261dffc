// The death hand: the first hit on contact, the timed hits of each enemy, kills removed at once or
// after the frame's pass, enemies already dead, other tags, leaving and coming back, and reuse.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider.h"
#include "engine/scene/Random.h"
#include "support/TestScene.h"
#include "weapons/DeathHand.h"

namespace {

constexpr float kStep = 1.0f / 64;  // exact in binary, so waits end on their frame

constexpr float kRoll = 5;  // every damage roll with a draw of 0

struct HandScene : TestScene {
    DeathHand* hand = nullptr;
    engine::ScriptedRandom script{{0.0f}};

    HandScene() : TestScene({.frame = kStep, .enemies = true, .weapons = true}) {
        DeathHandTemplate(100).attackSpeed = 0.25f;  // 16 frames
        projectiles->oneShotKnifes = 1;
        projectiles->DeathHandFire();
        hand = projectiles->deathHandPoolList.back().get();
    }

    // Contacts as the physics reports them, straight to the hand.
    void Stay(Enemy& enemy) { Hook().OnTriggerStay(Collider(enemy)); }
    void Leave(Enemy& enemy) { Hook().OnTriggerExit(Collider(enemy)); }
    engine::Behaviour& Hook() { return *hand; }
    static engine::Collider& Collider(Enemy& enemy) {
        return *enemy.sceneObject().GetComponent<engine::CircleCollider>();
    }
};

TEST(DeathHandTest, HitsAtOnceThenEachTimeTheEnemysTimerPassesTheInterval) {
    HandScene field;
    Enemy& enemy = field.Standing(1000, {30, 30, 0});
    field.Stay(enemy);
    field.Stay(enemy);  // the contact persists: no second first hit
    EXPECT_FLOAT_EQ(enemy.currentHp, 1000 - kRoll);

    field.Frames(16);  // exactly the interval: not past it
    EXPECT_FLOAT_EQ(enemy.currentHp, 1000 - kRoll);
    field.Frames(1);
    EXPECT_FLOAT_EQ(enemy.currentHp, 1000 - 2 * kRoll);
    field.Frames(17);
    EXPECT_FLOAT_EQ(enemy.currentHp, 1000 - 3 * kRoll);

    field.Leave(enemy);
    EXPECT_TRUE(field.hand->enemyTimerList.empty());
    field.Stay(enemy);  // back inside: a fresh first hit
    EXPECT_FLOAT_EQ(enemy.currentHp, 1000 - 4 * kRoll);
}

TEST(DeathHandTest, AFirstHitKillRemovesAtOnceATimedKillAfterThePass) {
    HandScene field;
    Enemy& instant = field.Standing(kRoll, {30, 30, 0});
    field.Stay(instant);
    EXPECT_TRUE(instant.sceneObject().isPendingRemoval());
    EXPECT_TRUE(field.hand->enemyTimerList.empty());

    // Three inside: the oldest and the newest die on their timed hit, the middle one lives.
    const engine::Ref<Enemy> first = &field.Standing(2 * kRoll, {-30, 30, 0});
    field.Stay(*first);
    Enemy& middle = field.Standing(1000, {30, -30, 0});
    field.Stay(middle);
    const engine::Ref<Enemy> last = &field.Standing(2 * kRoll, {-30, -30, 0});
    field.Stay(*last);
    field.Frames(17);
    EXPECT_FALSE(first);  // removed at the end of that frame
    EXPECT_FALSE(last);
    EXPECT_TRUE(field.hand->deadEnemyList.empty());
    ASSERT_EQ(field.hand->enemyTimerList.size(), 1u);
    EXPECT_EQ(field.hand->enemyTimerList[0].enemy.get(), &middle);
    EXPECT_FLOAT_EQ(middle.currentHp, 1000 - 2 * kRoll);
    EXPECT_EQ(field.result->statistics.enemyCount, 3);
}

TEST(DeathHandTest, AnEnemyAlreadyDeadIsNeitherHitNorCountedAgain) {
    HandScene field;
    Enemy& enemy = field.Standing(kRoll, {30, 30, 0});
    enemy.TakeDamage(kRoll);  // killed by another weapon in the same step
    ASSERT_EQ(field.result->statistics.enemyCount, 1);
    field.Stay(enemy);
    EXPECT_EQ(field.result->statistics.enemyCount, 1);
    EXPECT_TRUE(field.hand->enemyTimerList.empty());

    // One killed elsewhere while inside keeps its entry and takes no further hit.
    Enemy& inside = field.Standing(1000, {-30, 30, 0});
    field.Stay(inside);
    inside.isDead = true;
    field.Frames(40);
    EXPECT_FLOAT_EQ(inside.currentHp, 1000 - kRoll);
    EXPECT_EQ(field.hand->enemyTimerList.size(), 1u);
}

TEST(DeathHandTest, IgnoresObjectsNotTaggedEnemy) {
    HandScene field;
    Enemy& untagged = field.Standing(1000, {30, 30, 0});
    untagged.sceneObject().tag = "Gem";
    field.Stay(untagged);
    EXPECT_FLOAT_EQ(untagged.currentHp, 1000);
    EXPECT_TRUE(field.hand->enemyTimerList.empty());
}

TEST(DeathHandTest, ReturnsToThePoolEmptiedAndAReuseHitsAfresh) {
    HandScene field;
    field.hand->lifeTime = 0.25f;
    field.hand->sceneObject().SetActive(false);
    field.hand->sceneObject().SetActive(true);  // a fresh life time of 0.25 s
    Enemy& enemy = field.Standing(1000, {30, 30, 0});
    field.Stay(enemy);
    ASSERT_EQ(field.hand->enemyTimerList.size(), 1u);
    field.Frames(16);
    EXPECT_FALSE(field.hand->sceneObject().activeSelf());
    EXPECT_TRUE(field.hand->enemyTimerList.empty());

    field.projectiles->DeathHandFire();
    ASSERT_EQ(field.projectiles->deathHandPoolList.size(), 1u);
    EXPECT_TRUE(field.hand->sceneObject().activeSelf());
    field.Stay(enemy);  // still standing there: a fresh first hit
    EXPECT_FLOAT_EQ(enemy.currentHp, 1000 - 2 * kRoll);
}

}  // namespace

namespace {

TEST(DeathHandTest, PlacedOnTheHeroItHurtsWhatStandsThere) {
    TestScene field({.frame = kStep, .enemies = true, .weapons = true});
    field.DeathHandTemplate();
    Enemy& near = field.Standing(1000, {1, 0, 0});
    Enemy& far = field.Standing(1000, {20, 0, 0});
    field.projectiles->oneShotKnifes = 1;
    field.projectiles->DeathHandFire();
    field.Frames(4);
    EXPECT_LT(near.currentHp, 1000);
    EXPECT_FLOAT_EQ(far.currentHp, 1000);
}

}  // namespace
