// The garlic power: its length and restart, the music, the hero's speed during and after it, and
// the aura's one hit per entry that completes the tutorial.
#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "pickups/PickupTestScene.h"
#include "player/GarlicRange.h"

namespace {

constexpr float kGarlicTime = 10;
constexpr float kGarlicSpeed = 5;

struct GarlicScene : pickuptest::PickupTestScene {
    engine::SceneObject* range = nullptr;
    engine::SceneObject* effect = nullptr;

    GarlicScene() {
        game->enemyOffScreenDestroyTime = 1000;  // no camera here: every enemy is off screen
        player->garlicTime = kGarlicTime;
        player->garlicSpeed = kGarlicSpeed;
        player->garlicMaterial = engine::Material::Garlic;
        player->garlicGradientDuration = 1;
        player->gradient =
            engine::Gradient({{engine::Color::Rgb(0xff0000), 0}, {engine::Color::Rgb(0x0000ff), 1}});
        range = &scene.CreateObject("GarlicRange", hero);
        auto& trigger = range->AddComponent<engine::CircleCollider>();
        trigger.isTrigger = true;
        trigger.radius = 3;
        range->AddComponent<GarlicRange>().attack = 20;
        effect = &scene.CreateObject("GarlicEffect", hero);
        player->garlicRangeArea = range;
        player->garlicEffect = effect;
        Frames(1);
    }

    const engine::AudioClip* Music() const { return sound->BGMAudioSource->clip.get(); }

    Enemy& AddEnemy(engine::Vec3 at, float hp) {
        engine::SceneObject& object = scene.CreateObject("Enemy", game->enemyField.get());
        object.tag = "Enemy";
        object.SetPosition(at);
        object.AddComponent<engine::RigidBody>();
        object.AddComponent<engine::CircleCollider>().radius = 0.5f;
        Enemy& enemy = object.AddComponent<Enemy>();
        enemy.maxHp = hp;
        return enemy;
    }
};

float HeroSpeed(GarlicScene& s) {
    engine::Input::SetVirtualAxis("Horizontal", 1);
    s.Frames(1);
    return engine::Length(s.hero->GetComponent<engine::RigidBody>()->velocity());
}

TEST(Garlic, ASecondGarlicRestartsThePowerAtFullLength) {
    GarlicScene s;
    auto* sr = s.hero->GetComponent<engine::SpriteRenderer>();
    s.player->SetGarlic();
    s.Frames(1);
    EXPECT_TRUE(s.range->activeSelf());
    EXPECT_TRUE(s.effect->activeSelf());
    EXPECT_EQ(sr->material, engine::Material::Garlic);
    EXPECT_EQ(s.Music(), s.invincibleMusic.get());
    s.Seconds(kGarlicTime - 3);
    s.player->SetGarlic();
    s.Seconds(kGarlicTime - 0.1f);
    EXPECT_TRUE(s.player->isGarlic);
    EXPECT_EQ(s.Music(), s.invincibleMusic.get());

    s.Seconds(0.2f);
    EXPECT_FALSE(s.player->isGarlic);
    EXPECT_FALSE(s.range->activeSelf());
    EXPECT_FALSE(s.effect->activeSelf());
    EXPECT_EQ(sr->material, engine::Material::Normal);
    EXPECT_EQ(sr->color, engine::Color::White());
    EXPECT_EQ(s.Music(), s.battleMusic.get());
}

TEST(Garlic, TheShamanRunsAtGarlicSpeedDuringThePowerAndKeepsHisLevelUpSpeedAfter) {
    GarlicScene s;
    s.players->currentPlayerClass = CharacterName::Shaman;
    for (int level = 0; level < 3; ++level)
        s.exp->GainExp(10);
    EXPECT_FLOAT_EQ(HeroSpeed(s), pickuptest::kHeroSpeed + 3);
    s.player->SetGarlic();
    EXPECT_FLOAT_EQ(HeroSpeed(s), pickuptest::kHeroSpeed + kGarlicSpeed);
    s.exp->GainExp(10);  // a level-up during the power adds to it
    EXPECT_FLOAT_EQ(HeroSpeed(s), pickuptest::kHeroSpeed + kGarlicSpeed + 1);
    s.Seconds(kGarlicTime);
    EXPECT_FLOAT_EQ(HeroSpeed(s), pickuptest::kHeroSpeed + 4);  // the three before and the one during

    s.player->Init();  // the next run starts without them
    EXPECT_FLOAT_EQ(HeroSpeed(s), pickuptest::kHeroSpeed);
}

TEST(Garlic, AGarlicReachingTheFallenHeroDoesNothing) {
    GarlicScene s;
    s.player->isDead = true;
    s.player->SetGarlic();
    s.Frames(2);
    EXPECT_FALSE(s.player->isGarlic);
    EXPECT_FALSE(s.range->activeSelf());
    EXPECT_EQ(s.hero->GetComponent<engine::SpriteRenderer>()->material, engine::Material::Normal);
    EXPECT_NE(s.Music(), s.invincibleMusic.get());
}

TEST(Garlic, ANewRunEndsTheLastRunsPowerAndItsPendingEndNeverCutsTheNextOneShort) {
    GarlicScene s;
    auto* sr = s.hero->GetComponent<engine::SpriteRenderer>();
    s.player->SetGarlic();
    s.Seconds(4);
    s.player->Init();  // the run ended (a debug death, the title) and a new one starts
    s.Frames(1);
    EXPECT_FALSE(s.player->isGarlic);
    EXPECT_FALSE(s.range->activeSelf());
    EXPECT_EQ(sr->material, engine::Material::Normal);
    EXPECT_EQ(sr->color, engine::Color::White());

    s.Seconds(1);
    s.player->SetGarlic();
    s.Seconds(kGarlicTime - 1);  // well past where the old power would have ended
    EXPECT_TRUE(s.player->isGarlic);
    EXPECT_EQ(s.Music(), s.invincibleMusic.get());
    EXPECT_FLOAT_EQ(HeroSpeed(s), pickuptest::kHeroSpeed + kGarlicSpeed);
    s.Seconds(1.1f);
    EXPECT_FALSE(s.player->isGarlic);
}

TEST(Garlic, TheAuraHitsAnEnemyOnceAsItEntersAndAKillCompletesTheTutorial) {
    GarlicScene s;
    Enemy& tough = s.AddEnemy({20, 0, 0}, 100);
    Enemy& weak = s.AddEnemy({-20, 0, 0}, 10);
    engine::Ref<engine::SceneObject> weakObject = &weak.sceneObject();
    s.player->SetGarlic();
    s.Frames(2);
    tough.sceneObject().SetPosition({1, 0, 0});
    s.Frames(30);  // staying inside: no second hit
    EXPECT_EQ(tough.currentHp, 80);
    EXPECT_FALSE(s.save->isTutorialGarlic);

    weak.sceneObject().SetPosition({-1, 0, 0});
    s.Frames(2);
    EXPECT_FALSE(weakObject);
    EXPECT_TRUE(s.save->isTutorialGarlic);
    EXPECT_EQ(s.result->statistics.enemyCount, 1);
}

}  // namespace
