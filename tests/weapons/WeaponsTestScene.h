#pragma once
// A small field for the weapon tests: the enemy field of the enemy tests, plus the projectiles
// manager and the upgrade manager, the hero's knife anchor, the projectiles container and the
// weapon templates with their bodies and triggers. Frames are short, near the physics step.

#include "enemies/EnemyTestScene.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "pickups/UpgradeManager.h"
#include "weapons/Barrier.h"
#include "weapons/BattlePriestAttack.h"
#include "weapons/DeathHand.h"
#include "weapons/Knife.h"
#include "weapons/ProjectilesManager.h"

namespace weapontest {

constexpr float kStep = 1.0f / 64;  // exact in binary, so waits end on their frame

struct WeaponsTestScene : enemytest::EnemyTestScene {
    ProjectilesManager* projectiles = nullptr;
    UpgradeManager* upgrade = nullptr;
    engine::SceneObject* knifeAnchor = nullptr;

    WeaponsTestScene() {
        projectiles = &scene.CreateObject("ProjectilesManager").AddComponent<ProjectilesManager>();
        upgrade = &scene.CreateObject("UpgradeManager").AddComponent<UpgradeManager>();
        upgrade->powerUpItemLevelList = {0, 0, 0, 0};
        upgrade->powerUpItemDataList.resize(4);
        upgrade->attackItemValue = 3;
        knifeAnchor = &scene.CreateObject("KnifeAnchor", &hero->sceneObject());
        game->knifeAnchor = knifeAnchor;
        game->projectilesField = &scene.CreateObject("ProjectilesField");
        hero->direction = {1, 0};
        game->maxAttackPower = 10;
        scene.Frame(kStep);  // the new managers register and start
    }

    Knife& KnifeTemplate(float lifeTime = 10) {
        engine::SceneObject& t = Weapon("Knife", 0.5f);
        auto& knife = t.AddComponent<Knife>();
        knife.minAttackPower = 5;
        knife.moveSpeed = 10;
        knife.lifeTime = lifeTime;
        projectiles->knife = &knife;
        return knife;
    }

    DeathHand& DeathHandTemplate(float lifeTime = 10) {
        engine::SceneObject& t = Weapon("DeathHand", 2);
        auto& hand = t.AddComponent<DeathHand>();
        hand.minAttackPower = 5;
        hand.lifeTime = lifeTime;
        hand.attackSpeed = 1;
        projectiles->deathHand = &hand;
        return hand;
    }

    // The barrier on the hero, green, yellow and red, spent through the hero's event as the scene
    // binds it; the manager holds it.
    Barrier& AddBarrier() {
        engine::SceneObject& object = scene.CreateObject("Barrier", &hero->sceneObject());
        auto& barrier = object.AddComponent<Barrier>();
        barrier.sprite = &object.AddComponent<engine::SpriteRenderer>();
        barrier.green = {0, 1, 0, 1};
        barrier.yellow = {1, 1, 0, 1};
        barrier.red = {1, 0, 0, 1};
        projectiles->barrier = &barrier;
        hero->barrierEvent.AddListener([this] { projectiles->barrier->ReduceBarrier(); });
        return barrier;
    }

    // A live enemy that stands still (no walking speed), started by one frame.
    Enemy& Standing(float maxHp, engine::Vec3 at) {
        Enemy& t = EnemyTemplate(maxHp);
        t.dropItemList.clear();
        return SpawnAt(t, at);
    }

    Enemy& SpawnAt(const Enemy& enemyTemplate, engine::Vec3 at) {
        engine::SceneObject& made =
            scene.Instantiate(enemyTemplate.sceneObject(), at, 0, game->enemyField.get());
        scene.Frame(kStep);
        return *made.GetComponent<Enemy>();
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kStep);
    }

    // The pooled projectile's object is live: active or back in the pool, not removed.
    template <class T>
    static bool Live(const engine::Ref<T>& ref) {
        return ref && !ref->sceneObject().isPendingRemoval();
    }

private:
    engine::SceneObject& Weapon(const char* name, float radius) {
        engine::SceneObject& t = scene.CreateTemplate(name);
        t.AddComponent<engine::SpriteRenderer>();
        t.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
        auto& trigger = t.AddComponent<engine::CircleCollider>();
        trigger.isTrigger = true;
        trigger.radius = radius;
        return t;
    }
};

}  // namespace weapontest
