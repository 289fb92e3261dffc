// The knife: flight along the facing, which enemies it hits and how often, penetration, kills
// removed by the knife, knock-back, the damage roll's bounds and the return to the pool.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/CircleCollider.h"
#include "engine/scene/Random.h"
#include "support/TestScene.h"
#include "weapons/Knife.h"

namespace {

constexpr float kStep = 1.0f / 64;  // exact in binary, so waits end on their frame

Knife& Throw(TestScene& field) {
    field.projectiles->oneShotKnifes = 1;
    field.projectiles->KnifeFire();
    return *field.projectiles->knifePoolList.back();
}

// A contact as the physics reports it, straight to the knife.
void Touch(Knife& knife, Enemy& enemy) {
    static_cast<engine::Behaviour&>(knife).OnTriggerEnter(
        *enemy.sceneObject().GetComponent<engine::CircleCollider>());
}

TEST(KnifeTest, PassesThroughOneMoreEnemyPerPenetrationLevel) {
    struct Case {
        int penetration;
        std::vector<bool> hit;  // the three enemies in a row up the flight
    };
    for (const Case& c :
         {Case{0, {true, false, false}}, Case{1, {true, true, false}}, Case{2, {true, true, true}}}) {
        SCOPED_TRACE(c.penetration);
        TestScene field({.frame = kStep, .enemies = true, .weapons = true});
        field.KnifeTemplate();
        field.upgrade->powerUpItemLevelList[2] = c.penetration;
        field.hero->direction = {0, 1};
        std::vector<Enemy*> row;
        for (float y : {4.0f, 8.0f, 12.0f})
            row.push_back(&field.Standing(1000, {0, y, 0}));
        Knife& knife = Throw(field);
        EXPECT_FLOAT_EQ(knife.sceneObject().rotation(), 90);  // the blade points up its flight
        field.Frames(150);

        for (std::size_t i = 0; i < row.size(); ++i)
            EXPECT_EQ(row[i]->currentHp < 1000, c.hit[i]) << "enemy " << i;
        EXPECT_FALSE(knife.sceneObject().activeSelf());
    }
}

// A knife taken back from the pool starts its flight with no hits counted, so it pierces as far
// as a new one.
TEST(KnifeTest, AKnifeFromThePoolPiercesAsFarAsANewOne) {
    TestScene field({.frame = kStep, .enemies = true, .weapons = true});
    field.KnifeTemplate();
    field.upgrade->powerUpItemLevelList[2] = 1;
    field.hero->direction = {0, 1};
    std::vector<Enemy*> row;
    for (float y : {4.0f, 8.0f, 12.0f})
        row.push_back(&field.Standing(100000, {0, y, 0}));
    Knife& first = Throw(field);
    field.Frames(150);
    ASSERT_FALSE(first.sceneObject().activeSelf());
    const float secondHp = row[1]->currentHp;
    ASSERT_LT(secondHp, 100000);

    ASSERT_EQ(&Throw(field), &first);
    field.Frames(150);
    EXPECT_LT(row[1]->currentHp, secondHp);
    EXPECT_EQ(row[2]->currentHp, 100000);
}

TEST(KnifeTest, NeverTheSameEnemyTwiceInARowNorADeadOne) {
    TestScene field({.frame = kStep, .enemies = true, .weapons = true});
    field.KnifeTemplate();
    field.upgrade->powerUpItemLevelList[2] = 5;
    Enemy& a = field.Standing(1000, {30, 30, 0});
    Enemy& b = field.Standing(1000, {-30, 30, 0});
    Enemy& dead = field.Standing(1000, {30, -30, 0});
    dead.isDead = true;
    Knife& knife = Throw(field);
    engine::ScriptedRandom script({0.0f});  // every roll 5, no knock-back at 0 %

    Touch(knife, a);
    Touch(knife, a);  // still the last one hit
    EXPECT_FLOAT_EQ(a.currentHp, 995);
    Touch(knife, dead);  // passed through: not counted, and A stays the last one hit
    Touch(knife, a);
    EXPECT_FLOAT_EQ(a.currentHp, 995);
    EXPECT_FLOAT_EQ(dead.currentHp, 1000);
    Touch(knife, b);
    Touch(knife, a);  // A, B, A: A twice
    EXPECT_FLOAT_EQ(a.currentHp, 990);
    EXPECT_FLOAT_EQ(b.currentHp, 995);
    EXPECT_TRUE(knife.sceneObject().activeSelf());  // three hits of six
}

TEST(KnifeTest, AKillRemovesTheEnemyInTheSameContactAndASurvivorStays) {
    TestScene field({.frame = kStep, .enemies = true, .weapons = true});
    field.KnifeTemplate();
    field.upgrade->powerUpItemLevelList[2] = 1;
    Enemy& weak = field.Standing(5, {30, 30, 0});
    Enemy& tough = field.Standing(1000, {-30, 30, 0});
    Knife& knife = Throw(field);
    engine::ScriptedRandom script({0.0f});

    Touch(knife, tough);
    Touch(knife, weak);
    EXPECT_TRUE(weak.isDead);
    EXPECT_TRUE(weak.sceneObject().isPendingRemoval());
    EXPECT_FALSE(tough.sceneObject().isPendingRemoval());
    EXPECT_EQ(field.result->statistics.enemyCount, 1);
}

TEST(KnifeTest, KnockBackChanceOfHundredAlwaysAndOfZeroNever) {
    for (float chance : {0.0f, 100.0f}) {
        SCOPED_TRACE(chance);
        TestScene field({.frame = kStep, .enemies = true, .weapons = true});
        Knife& prototype = field.KnifeTemplate();
        prototype.knockBackProbability = chance;
        prototype.knockBackPower = 4;
        field.upgrade->powerUpItemLevelList[2] = 5;
        Knife& knife = Throw(field);
        const float xs[] = {20.0f, 40.0f};
        for (float x : xs) {
            Enemy& enemy = field.Standing(1000, {x, 0, 0});
            Touch(knife, enemy);
            // Pushed straight away from the hero at the origin.
            EXPECT_FLOAT_EQ(enemy.sceneObject().position().x, chance == 100 ? x + 4 : x);
        }
    }
}

TEST(KnifeTest, DamageRollRunsFromTheMinimumToTheTopPlusOneOnlyOnTheExactBound) {
    struct Case {
        int attackLevel;
        float draw;
        float damage;
    };
    // minAttackPower 5, maxAttackPower 10, 3 per Attack level: the roll spans [5, bonus + 11].
    const Case cases[] = {{0, 0.0f, 5}, {0, 0.999f, 10}, {0, 1.0f, 11}, {1, 0.999f, 13}, {1, 1.0f, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        TestScene field({.frame = kStep, .enemies = true, .weapons = true});
        Knife& knife = field.KnifeTemplate();
        field.upgrade->powerUpItemLevelList[0] = c.attackLevel;
        engine::ScriptedRandom script({c.draw});
        EXPECT_FLOAT_EQ(knife.DamageCalc(), c.damage);
    }
}

TEST(KnifeTest, ReturnsToThePoolAfterItsLifeTimeAndAReusedKnifeGetsAFreshOne) {
    TestScene field({.frame = kStep, .enemies = true, .weapons = true});
    field.KnifeTemplate(0.5f);
    Knife& knife = Throw(field);
    field.Frames(31);
    EXPECT_TRUE(knife.sceneObject().activeSelf());
    field.Frames(1);  // 0.5 s
    ASSERT_FALSE(knife.sceneObject().activeSelf());

    field.Frames(10);
    EXPECT_EQ(&Throw(field), &knife);  // the free knife again, not a clone
    field.Frames(31);
    EXPECT_TRUE(knife.sceneObject().activeSelf());
    EXPECT_EQ(field.projectiles->knifePoolList.size(), 1u);
}

}  // namespace
