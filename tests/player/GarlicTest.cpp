// The garlic power: its length and restart, the music, the hero's speed during and after it, and
// the aura's one hit per entry that completes the tutorial.
#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestScene.h"
#include "player/GarlicRange.h"

namespace {

// Seconds. The waits in the tests are worked out from this value, so they move with it.
constexpr float kGarlicTime = 10;
// Added to the hero's base speed while the power lasts, in place of the level-up bonus he already
// has.
constexpr float kGarlicSpeed = 5;

// Adds the garlic parts to TestScene: an aura trigger and an effect object, both children of the
// hero so they move with him, plus the power's length, speed, material and colours.
struct GarlicScene : TestScene {
    engine::SceneObject* range = nullptr;
    engine::SceneObject* effect = nullptr;

    GarlicScene() : TestScene({.frame = 1.0f / 60, .pickups = true}) {
        game->enemyOffScreenDestroyTime = 1000;  // an enemy out of the camera's view stays
        hero->garlicTime = kGarlicTime;
        hero->garlicSpeed = kGarlicSpeed;
        hero->garlicMaterial = engine::Material::Garlic;
        hero->garlicGradientDuration = 1;
        // Red to blue over one second, so the hero is tinted during the power and a white sprite
        // afterwards proves the colour was put back.
        hero->gradient =
            engine::Gradient({{engine::Color::Rgb(0xff0000), 0}, {engine::Color::Rgb(0x0000ff), 1}});
        range = &scene.CreateObject("GarlicRange", &HeroObject());
        auto& trigger = range->AddComponent<engine::CircleCollider>();
        trigger.isTrigger = true;
        trigger.radius = 3;
        // Chosen against the enemies' health: 20 leaves an enemy of 100 at 80 and kills one of 10.
        range->AddComponent<GarlicRange>().attack = 20;
        effect = &scene.CreateObject("GarlicEffect", &HeroObject());
        hero->garlicRangeArea = range;
        hero->garlicEffect = effect;
        Frames(1);
    }

    // Returns the clip's address; tests compare it with the scene's clips by identity.
    const engine::AudioClip* Music() const { return sound->BGMAudioSource->clip.get(); }

    Enemy& AddEnemy(engine::Vec3 at, float hp) {
        engine::SceneObject& object = scene.CreateObject("Enemy", game->enemyField.get());
        object.tag = "Enemy";
        object.SetPosition(at);
        object.AddComponent<engine::RigidBody>();
        object.AddComponent<engine::CircleCollider>().radius = 0.5f;
        Enemy& enemy = object.AddComponent<Enemy>();
        // Set before the next frame runs. The enemy's current health has to be taken from this
        // later than AddComponent, or the aura test could not read 80 out of 100.
        enemy.maxHp = hp;
        return enemy;
    }
};

// Measures by making the hero run: it holds the axis right, steps one frame and reads the body's
// velocity. The axis stays held, so he keeps running through later waits, and each call uses up a
// frame of any active power.
float HeroSpeed(GarlicScene& s) {
    engine::Input::SetVirtualAxis("Horizontal", 1);
    s.Frames(1);
    return engine::Length(s.HeroObject().GetComponent<engine::RigidBody>()->velocity());
}

TEST(Garlic, ASecondGarlicRestartsThePowerAtFullLength) {
    GarlicScene s;
    auto* sr = s.HeroObject().GetComponent<engine::SpriteRenderer>();
    s.hero->SetGarlic();
    s.Frames(1);
    EXPECT_TRUE(s.range->activeSelf());
    EXPECT_TRUE(s.effect->activeSelf());
    EXPECT_EQ(sr->material, engine::Material::Garlic);
    EXPECT_EQ(s.Music(), s.invincibleMusic.get());
    // The second garlic comes at 7 s. The checks 9.9 s later, near 17 s, lie beyond the first
    // power's end at 10 s, so they hold only if the time was restarted.
    s.Seconds(kGarlicTime - 3);
    s.hero->SetGarlic();
    s.Seconds(kGarlicTime - 0.1f);
    EXPECT_TRUE(s.hero->isGarlic);
    EXPECT_EQ(s.Music(), s.invincibleMusic.get());

    // Now 10.1 s after the second garlic, just past its full length.
    s.Seconds(0.2f);
    EXPECT_FALSE(s.hero->isGarlic);
    EXPECT_FALSE(s.range->activeSelf());
    EXPECT_FALSE(s.effect->activeSelf());
    EXPECT_EQ(sr->material, engine::Material::Normal);
    EXPECT_EQ(sr->color, engine::Color::White());
    EXPECT_EQ(s.Music(), s.battleMusic.get());
}

TEST(Garlic, TheShamanRunsAtGarlicSpeedDuringThePowerAndKeepsHisLevelUpSpeedAfter) {
    GarlicScene s;
    s.players->currentPlayerClass = CharacterName::Shaman;
    // Each 10 points is one level for this class and adds 1 to the speed, so three give +3.
    for (int level = 0; level < 3; ++level)
        s.exp->GainExp(10);
    EXPECT_FLOAT_EQ(HeroSpeed(s), TestScene::kPickupsHeroSpeed + 3);
    s.hero->SetGarlic();
    // Base + 5, not base + 3 + 5: earlier level-ups are set aside during the power.
    EXPECT_FLOAT_EQ(HeroSpeed(s), TestScene::kPickupsHeroSpeed + kGarlicSpeed);
    s.exp->GainExp(10);  // a level-up during the power adds to it
    EXPECT_FLOAT_EQ(HeroSpeed(s), TestScene::kPickupsHeroSpeed + kGarlicSpeed + 1);
    // Together with the two measuring frames above, this passes the full length, so the power has
    // ended.
    s.Seconds(kGarlicTime);
    EXPECT_FLOAT_EQ(HeroSpeed(s), TestScene::kPickupsHeroSpeed + 4);  // the three before and the one during

    s.hero->Init();  // the next run starts without them
    EXPECT_FLOAT_EQ(HeroSpeed(s), TestScene::kPickupsHeroSpeed);
}

TEST(Garlic, AGarlicReachingTheFallenHeroDoesNothing) {
    GarlicScene s;
    // Set before SetGarlic, which must then refuse to start anything, the music included.
    s.hero->isDead = true;
    s.hero->SetGarlic();
    s.Frames(2);
    EXPECT_FALSE(s.hero->isGarlic);
    EXPECT_FALSE(s.range->activeSelf());
    EXPECT_EQ(s.HeroObject().GetComponent<engine::SpriteRenderer>()->material, engine::Material::Normal);
    EXPECT_NE(s.Music(), s.invincibleMusic.get());
}

TEST(Garlic, ANewRunEndsTheLastRunsPowerAndItsPendingEndNeverCutsTheNextOneShort) {
    GarlicScene s;
    auto* sr = s.HeroObject().GetComponent<engine::SpriteRenderer>();
    s.hero->SetGarlic();
    // The first power would have ended at 10 s; the new run begins at 4 s.
    s.Seconds(4);
    s.hero->Init();  // the run ended (a debug death, the title) and a new one starts
    s.Frames(1);
    EXPECT_FALSE(s.hero->isGarlic);
    EXPECT_FALSE(s.range->activeSelf());
    EXPECT_EQ(sr->material, engine::Material::Normal);
    EXPECT_EQ(sr->color, engine::Color::White());

    s.Seconds(1);
    s.hero->SetGarlic();
    // The second power starts at about 5 s, so this wait ends near 14 s. An end left pending from
    // the first power would have fired at 10 s and switched it off.
    s.Seconds(kGarlicTime - 1);  // well past where the old power would have ended
    EXPECT_TRUE(s.hero->isGarlic);
    EXPECT_EQ(s.Music(), s.invincibleMusic.get());
    EXPECT_FLOAT_EQ(HeroSpeed(s), TestScene::kPickupsHeroSpeed + kGarlicSpeed);
    // 9 s, the measuring frame and 1.1 s add up to just over 10 s, so the second power ends at its
    // own time.
    s.Seconds(1.1f);
    EXPECT_FALSE(s.hero->isGarlic);
}

TEST(Garlic, TheAuraHitsAnEnemyOnceAsItEntersAndAKillCompletesTheTutorial) {
    GarlicScene s;
    // Both enemies start 20 units away, outside the aura's reach of 3 plus their own radius of
    // 0.5, so moving them in later counts as an entry.
    Enemy& tough = s.AddEnemy({20, 0, 0}, 100);
    Enemy& weak = s.AddEnemy({-20, 0, 0}, 10);
    // The kill destroys this enemy, so it is followed through a Ref and the plain reference is not
    // touched afterwards.
    engine::Ref<engine::SceneObject> weakObject = &weak.sceneObject();
    s.hero->SetGarlic();
    s.Frames(2);
    tough.sceneObject().SetPosition({1, 0, 0});
    s.Frames(30);  // staying inside: no second hit
    EXPECT_EQ(tough.currentHp, 80);
    // A hit that the enemy survives does not complete the tutorial.
    EXPECT_FALSE(s.save->isTutorialGarlic);

    weak.sceneObject().SetPosition({-1, 0, 0});
    s.Frames(2);
    EXPECT_FALSE(weakObject);
    EXPECT_TRUE(s.save->isTutorialGarlic);
    // Only the killed enemy is counted, not the one that was merely hit.
    EXPECT_EQ(s.result->statistics.enemyCount, 1);
}

}  // namespace
