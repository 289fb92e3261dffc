// Enemies: the death step and its drops, the weighted lottery, the beast's item swap, knock-back,
// leaving the game off screen, contact damage, facing, walking and flying, and the late minutes' escalation.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TestScene.h"
#include "enemies/TimeManager.h"
#include "engine/scene/Random.h"

namespace {

constexpr float kFrame = 0.25f;  // exact in binary, so timers land on their limits
constexpr int kMaxLevel = TestScene::kEnemiesMaxLevel;

constexpr float kRollHits = 0.1f;    // a 50 % chance succeeds
constexpr float kRollMisses = 0.9f;  // a 50 % chance fails

struct DropCase {
    const char* name;
    bool isRare;
    bool isBeast;
    int level;
    std::vector<float> draws;  // the no-drop and coin rolls, then the lottery, as far as they come
    const char* expected;      // the template dropped, "" for none
};

TEST(EnemyDeathTest, FatalHitDropsByTheLevelCapRuleAndCountsTheKill) {
    const std::vector<DropCase> cases = {
        {"ordinary below the cap draws from its table",
         false,
         false,
         kMaxLevel - 1,
         {kRollMisses, 0.5f},
         "Gem"},
        {"ordinary at the cap drops a coin", false, false, kMaxLevel, {kRollMisses}, "Coin"},
        {"ordinary above the cap drops a coin", false, false, kMaxLevel + 3, {kRollMisses}, "Coin"},
        {"no-drop roll without the coin chance", false, false, 1, {kRollHits, kRollMisses}, ""},
        {"no-drop roll turned into a coin", false, false, 1, {kRollHits, kRollHits}, "Coin"},
        {"beast that is not rare follows the ordinary rule", false, true, kMaxLevel, {kRollMisses}, "Coin"},
        {"rare below the cap skips the rolls", true, false, 1, {0.5f}, "Gem"},
        {"rare at the cap drops a coin", true, false, kMaxLevel, {}, "Coin"},
        {"rare beast at the cap still draws", true, true, kMaxLevel, {0.5f}, "Gem"},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestScene field({.frame = kFrame, .enemies = true});
        field.game->nonItemDropRate = 50;
        field.game->nonDropChangeCoin = 50;
        field.exp->currentLevel = c.level;
        Enemy& t = field.EnemyTemplate(10);
        t.isRare = c.isRare;
        t.isBeast = c.isBeast;
        Enemy& enemy = field.Spawn(t, {0, 0, 0});

        engine::ScriptedRandom script(c.draws);
        enemy.TakeDamage(10);  // exactly to 0

        EXPECT_TRUE(enemy.isDead);
        EXPECT_EQ(field.FirstDrop(), c.expected);
        EXPECT_LE(field.Drops(), 1);
        EXPECT_EQ(script.used(), static_cast<int>(c.draws.size()));
        EXPECT_EQ(field.result->statistics.enemyCount, 1);
    }
}

TEST(EnemyDeathTest, HitsOnADeadEnemyOnlyRepeatTheCount) {
    TestScene field({.frame = kFrame, .enemies = true});
    field.game->damageText = &field.scene.CreateTemplate("DamageNumber");
    Enemy& enemy = field.Spawn(field.EnemyTemplate(10), {0, 0, 0});
    engine::ScriptedRandom script({0.5f});
    auto numbers = [&] { return field.game->damageTextField->childCount(); };

    enemy.TakeDamage(4);
    EXPECT_FLOAT_EQ(enemy.currentHp, 6);
    EXPECT_FALSE(enemy.isDead);
    EXPECT_EQ(field.Drops(), 0);
    EXPECT_EQ(field.result->statistics.enemyCount, 0);
    EXPECT_EQ(numbers(), 1);

    enemy.TakeDamage(8);
    EXPECT_TRUE(enemy.isDead);
    EXPECT_EQ(field.Drops(), 1);
    EXPECT_EQ(field.result->statistics.enemyCount, 1);
    EXPECT_EQ(numbers(), 2);

    enemy.TakeDamage(5);
    EXPECT_FLOAT_EQ(enemy.currentHp, -2);
    EXPECT_EQ(field.Drops(), 1);
    EXPECT_EQ(field.result->statistics.enemyCount, 2);
    EXPECT_EQ(numbers(), 2);
}

TEST(EnemyLotteryTest, BordersPickTheEarlierRow) {
    TestScene field({.frame = kFrame, .enemies = true});
    std::vector<engine::SceneObject*> items = {
        &field.scene.CreateTemplate("A"), &field.scene.CreateTemplate("B"), &field.scene.CreateTemplate("C")};
    struct Case {
        std::vector<float> weights;
        float draw;
        int expected;
    };
    const std::vector<Case> cases = {
        {{10, 0, 30}, 0.25f, 0},  // r = 10: the first row's border
        {{10, 0, 30}, 0.5f, 2},   // r = 20: past the empty row
        {{10, 0, 30}, 1.0f, 2},   // the very top
        {{0, 10, 30}, 0.0f, 0},   // r = 0 takes the first row even with no weight
        {{0, 10, 30}, 0.1f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << " over " << c.weights[0] << "/"
                                        << c.weights[1] << "/" << c.weights[2]);
        std::vector<LootItem> rows;
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            rows.push_back({items[i], c.weights[i]});
        engine::ScriptedRandom script({c.draw});
        EXPECT_EQ(Enemy::ItemLottery(rows).get(), items[static_cast<std::size_t>(c.expected)]);
    }
    EXPECT_EQ(Enemy::ItemLottery({}).get(), nullptr);
}

TEST(EnemyDropTest, OnlyABeastsPenetrationGemBecomesTheShamansUltimateItem) {
    struct Case {
        const char* name;
        bool isBeast;
        CharacterName hero;
        PowerUp gem;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"beast, shaman, penetration", true, CharacterName::Shaman, PowerUp::Penetration, "Ultimate"},
        {"beast, battle priest, penetration", true, CharacterName::BattlePriest, PowerUp::Penetration,
         "ItemGem"},
        {"beast, shaman, attack", true, CharacterName::Shaman, PowerUp::Attack, "ItemGem"},
        {"not a beast, shaman, penetration", false, CharacterName::Shaman, PowerUp::Penetration, "ItemGem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestScene field({.frame = kFrame, .enemies = true});
        field.players->currentPlayerClass = c.hero;
        Enemy& t = field.EnemyTemplate();
        t.isBeast = c.isBeast;
        t.ultimateItemList = {&field.scene.CreateTemplate("Ultimate")};
        Enemy& enemy = field.Spawn(t, {2, 3, 0});

        enemy.DropItem(field.PowerUpGemTemplate("ItemGem", c.gem));
        enemy.DropItem(*field.gem);  // the drop flag holds back a second drop

        ASSERT_EQ(field.Drops(), 1);
        EXPECT_EQ(field.FirstDrop(), c.expected);
        EXPECT_EQ(field.game->dropItemField->child(0)->position(), (engine::Vec3{2, 3, 0}));
    }
}

TEST(EnemyKnockBackTest, CancelChanceOfZeroNeverAndOfHundredAlwaysHolds) {
    struct Case {
        float cancelKnockBack;
        float draw;
        float expectedX;
    };
    // The hero's anchor at the origin, the enemy 3 units to its right: a push of 2 goes right.
    const std::vector<Case> cases = {{0, 0.0f, 5}, {100, 1.0f, 3}, {100, 0.0f, 3}, {50, 0.9f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cancel " << c.cancelKnockBack << ", draw " << c.draw);
        TestScene field({.frame = kFrame, .enemies = true});
        Enemy& t = field.EnemyTemplate();
        t.cancelKnockBack = c.cancelKnockBack;
        Enemy& enemy = field.Spawn(t, {3, 0, 0});
        engine::ScriptedRandom script({c.draw});
        enemy.KnockBack(2);
        EXPECT_FLOAT_EQ(enemy.sceneObject().position().x, c.expectedX);
        EXPECT_FLOAT_EQ(enemy.sceneObject().position().y, 0);
    }
}

// A weapon's hit: the damage and its death step, then the push roll, then the removal of a kill.
TEST(EnemyHitTest, AKillIsRemovedOnceAndThePushIsRolledAfterTheDeathStep) {
    struct Case {
        const char* name;
        float damage;  // 10 kills
        std::optional<KnockBackRoll> push;
        HitRemoval removal;
        std::vector<float> draws;  // a kill's no-drop roll and lottery, then the push roll
        float expectedX;
    };
    // The enemy 3 units to the right of the hero's anchor: a push of 2 takes it to 5.
    constexpr KnockBackRoll kHalfChance{50, 2};
    const std::vector<Case> cases = {
        {"a survivor pushed", 4, kHalfChance, HitRemoval::AtOnce, {kRollHits}, 5},
        {"a survivor not pushed", 4, kHalfChance, HitRemoval::AtOnce, {kRollMisses}, 3},
        {"a kill, its drop drawn before the push",
         10,
         kHalfChance,
         HitRemoval::AtOnce,
         {kRollMisses, 0.5f, kRollHits},
         5},
        {"a kill by a weapon that never pushes",
         10,
         std::nullopt,
         HitRemoval::AtOnce,
         {kRollMisses, 0.5f},
         3},
        {"a kill the weapon removes itself",
         10,
         std::nullopt,
         HitRemoval::ByTheWeapon,
         {kRollMisses, 0.5f},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool kills = c.damage >= 10;
        const bool removedAtOnce = kills && c.removal == HitRemoval::AtOnce;
        TestScene field({.frame = kFrame, .enemies = true});
        field.game->nonItemDropRate = 50;
        Enemy& enemy = field.Spawn(field.EnemyTemplate(10), {3, 0, 0});
        const engine::Ref<engine::SceneObject> object = &enemy.sceneObject();

        engine::ScriptedRandom script(c.draws);
        EXPECT_EQ(enemy.Hit(c.damage, c.push, c.removal), kills);
        EXPECT_EQ(script.used(), static_cast<int>(c.draws.size()));
        EXPECT_FLOAT_EQ(object->position().x, c.expectedX);
        EXPECT_EQ(object->isPendingRemoval(), removedAtOnce);
        EXPECT_EQ(field.FirstDrop(), kills ? "Gem" : "");
        EXPECT_EQ(field.result->statistics.enemyCount, kills ? 1 : 0);
        field.Frames(1);
        EXPECT_EQ(!object, removedAtOnce);
    }
}

TEST(EnemyOffScreenTest, WhoLeavesAndWhen) {
    struct Case {
        const char* name;
        bool isRare;
        bool isPass;
        float offScreenDestroyTime;
        int framesKept;  // frames (of 0.25 s, the first one included) it is still there
    };
    const std::vector<Case> cases = {
        {"ordinary leaves after the off-screen time", false, false, 1, 3},
        {"rare stays however long", true, false, 1, 200},
        {"young pass enemy follows the off-screen time", false, true, 2, 7},
        {"pass enemy leaves at 12 s", false, true, 1000, 47},
        {"rare pass enemy leaves at 12 s too", true, true, 1, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestScene field({.frame = kFrame, .enemies = true});
        field.game->enemyOffScreenDestroyTime = c.offScreenDestroyTime;
        Enemy& t = field.EnemyTemplate();
        t.isRare = c.isRare;
        t.isPass = c.isPass;
        engine::Ref<Enemy> enemy = &field.Spawn(t, {320, 0, 0});  // far right of the view; it stands still
        field.Frames(c.framesKept - 1);
        ASSERT_TRUE(enemy) << "gone too early";
        if (c.framesKept >= 200) continue;
        field.Frames(1);
        EXPECT_FALSE(enemy) << "still there";
        EXPECT_EQ(field.Drops(), 0);
        EXPECT_EQ(field.result->statistics.enemyCount, 0);
    }
}

TEST(EnemyOffScreenTest, AFrameOnScreenRestartsTheCount) {
    TestScene field({.frame = kFrame, .enemies = true});
    field.game->enemyOffScreenDestroyTime = 1;
    engine::Ref<Enemy> enemy = &field.Spawn(field.EnemyTemplate(), {320, 0, 0});
    field.Frames(2);  // 0.75 s off screen
    enemy->sceneObject().SetPosition({1, 1, 0});
    field.Frames(1);
    enemy->sceneObject().SetPosition({320, 0, 0});
    field.Frames(3);  // another 0.75 s
    EXPECT_TRUE(enemy);
    field.Frames(1);
    EXPECT_FALSE(enemy);
}

TEST(EnemyContactTest, FirstTouchHitsAtOnceThenOncePerAttackInterval) {
    TestScene field({.frame = kFrame, .enemies = true});  // attack interval 1 s, frames of 0.25 s
    Enemy& t = field.EnemyTemplate();
    t.attack = 7;
    Enemy& enemy = field.Spawn(t, {0, 0, 0});
    auto& heroShape = field.hero->sceneObject().AddComponent<engine::CircleCollider>();
    auto& rock = field.scene.CreateObject("Rock").AddComponent<engine::CircleCollider>();

    std::vector<float> hp;
    for (int frame = 0; frame < 11; ++frame) {
        if (frame > 0) field.Frames(1);
        enemy.OnCollisionStay(rock);  // not the hero: never a hit, never a reset
        enemy.OnCollisionStay(heroShape);
        hp.push_back(field.hero->hp->currentHP);
    }
    // Hits at once, then only when more than 1 s has passed: 1.25 s after the last, not 1.0 s.
    EXPECT_EQ(hp, (std::vector<float>{93, 93, 93, 93, 93, 86, 86, 86, 86, 86, 79}));
}

TEST(EnemyFacingTest, TurnsOnlyOutsideTheDeadBand) {
    struct Case {
        engine::Vec3 hero;  // the hero's anchor, from the enemy's damage anchor at the origin
        bool flipBefore;
        bool flipAfter;
    };
    const std::vector<Case> cases = {
        {{-1, 5}, true, false},   // left by more than the band: faces left
        {{1, 20}, false, true},   // any bit to the right: faces right
        {{0, 1}, true, true},     // straight above: unchanged
        {{0, -1}, false, false},  // straight below: unchanged
        {{-1, 10}, true, true},   // slightly left, inside the band: unchanged
        {{-1, 10}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "hero at " << c.hero.x << "," << c.hero.y << ", flip " << c.flipBefore);
        TestScene field({.frame = kFrame, .enemies = true});
        Enemy& enemy = field.Spawn(field.EnemyTemplate(), {0, 0, 0});
        auto* sr = enemy.sceneObject().GetComponent<engine::SpriteRenderer>();
        field.game->playerAnchor->SetPosition(c.hero);
        sr->flipX = c.flipBefore;
        field.Frames(1);
        EXPECT_EQ(sr->flipX, c.flipAfter);
    }
}

TEST(EnemyMoveTest, WalkerClosesInWithoutOvershootAndDrawsByHeight) {
    TestScene field({.frame = kFrame, .enemies = true});
    field.game->enemyMoveSpeed = 0.5f;
    Enemy& t = field.EnemyTemplate();
    t.moveSpeed = 2;  // 2.5 units per second with the run's bonus
    t.sortAnchor->SetLocalPosition({0, 0.25f});
    Enemy& enemy = field.Spawn(t, {3, 4, 0});  // one frame: 0.625 units along (-0.6, -0.8)
    engine::SceneObject& self = enemy.sceneObject();
    EXPECT_EQ(self.position(), (engine::Vec3{2.625f, 3.5f, 0}));
    // Drawn by where its sort point stood before the step: 4.25 high.
    EXPECT_EQ(self.GetComponent<engine::SpriteRenderer>()->sortingOrder, -425);

    field.Frames(12);  // longer than the 5 units need
    EXPECT_EQ(self.position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(self.GetComponent<engine::RigidBody>()->velocity(), (engine::Vec2{0, 0}));
}

TEST(EnemyMoveTest, PassEnemyFliesItsStartLineAtItsOwnRate) {
    TestScene field({.frame = kFrame, .enemies = true});
    field.game->enemyMoveSpeed = 5;  // walkers only
    field.game->getItemAnchor->SetPosition({0, 1, 0});
    Enemy& t = field.EnemyTemplate();
    t.isPass = true;
    t.moveSpeed = 0.5f;  // the whole way in 2 s
    Enemy& enemy = field.Spawn(t, {-6, 1, 0});
    field.hero->sceneObject().SetPosition({0, -8, 0});  // the line is kept when the hero moves
    field.Frames(1);
    EXPECT_EQ(enemy.sceneObject().GetComponent<engine::RigidBody>()->velocity(), (engine::Vec2{3, 0}));
    EXPECT_TRUE(enemy.sceneObject().GetComponent<engine::SpriteRenderer>()->flipX);  // faced right at start
}

}  // namespace

TEST(EnemyEscalationTest, FromItsMinuteEachMinuteMultipliesHitPointsAndAttackOnceMore) {
    struct Case {
        const char* name;
        int minute;
        float factor;
        float expected;  // the strength the enemy spawns with
    };
    const std::vector<Case> cases = {
        {"before the escalation's minute", 5, 2, 1},
        {"in its minute, once", 6, 2, 2},
        {"two minutes on, three times", 8, 2, 8},
        {"a factor of 1 keeps the schedule's enemies", 20, 1, 1},
        {"a factor of 0 (missing) counts as 1", 20, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestScene field({.frame = kFrame, .enemies = true});
        auto& clock = field.scene.CreateObject("TimeManager").AddComponent<TimeManager>();
        clock.minute = c.minute;
        field.game->escalationFromMinute = 6;
        field.game->escalationFactor = c.factor;
        Enemy& t = field.EnemyTemplate(10);
        t.attack = 3;
        Enemy& enemy = field.Spawn(t, {0, 0, 0});
        EXPECT_FLOAT_EQ(enemy.currentHp, 10 * c.expected);
        EXPECT_FLOAT_EQ(enemy.attack, 3 * c.expected);
        EXPECT_FLOAT_EQ(t.maxHp, 10);  // the template stays as the scene made it
    }
}
