#pragma once
// A small field for the enemy tests: the game controller with the run values the enemies read, a
// hero with its anchors, the main camera looking at the origin, the drop and damage-number
// containers, and pickup templates to drop.

#include <string>

#include "core/GameManager.h"
#include "enemies/Enemy.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "pickups/ExpManager.h"
#include "pickups/PowerUpGem.h"
#include "player/HP.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "results/ResultManager.h"

namespace enemytest {

constexpr float kFrame = 0.25f;  // exact in binary, so timers land on their limits
constexpr int kMaxLevel = 10;

struct EnemyTestScene {
    engine::Scene scene;
    GameManager* game = nullptr;
    ExpManager* exp = nullptr;
    ResultManager* result = nullptr;
    PlayerManager* players = nullptr;
    Player* hero = nullptr;
    engine::SceneObject* playerAnchor = nullptr;
    engine::SceneObject* gem = nullptr;
    engine::SceneObject* coin = nullptr;

    EnemyTestScene() {
        game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
        game->SetEnabled(false);  // registered; its title flow stays out of these tests
        exp = &scene.CreateObject("ExpManager").AddComponent<ExpManager>();
        result = &scene.CreateObject("ResultManager").AddComponent<ResultManager>();
        players = &scene.CreateObject("PlayerManager").AddComponent<PlayerManager>();

        game->enemyAttackSpeed = 1;
        game->enemyMoveSpeed = 0;
        game->nonItemDropRate = 0;
        game->nonDropChangeCoin = 0;
        game->enemyOffScreenDestroyTime = 1000;
        game->playerMaxLevel = kMaxLevel;
        game->life = 100;

        engine::SceneObject& heroObject = scene.CreateObject("Hero");
        heroObject.tag = "Player";
        hero = &heroObject.AddComponent<Player>();
        hero->SetEnabled(false);  // hit points only: no steering, no volleys
        hero->hp = &heroObject.AddComponent<HP>();
        game->player = hero;
        playerAnchor = &scene.CreateObject("PlayerAnchor", &heroObject);
        game->playerAnchor = playerAnchor;
        game->getItemAnchor = &scene.CreateObject("GetItemAnchor", &heroObject);

        engine::SceneObject& camera = scene.CreateObject("MainCamera");
        camera.tag = engine::Camera::kMainTag;
        camera.AddComponent<engine::Camera>();
        camera.SetPosition({0, 0, -18});

        game->dropItemField = &scene.CreateObject("DropItemField");
        game->damageTextField = &scene.CreateObject("DamageTextField");
        game->enemyField = &scene.CreateObject("EnemyField");
        gem = &scene.CreateTemplate("Gem");
        coin = &scene.CreateTemplate("Coin");
        game->coinObj = coin;

        scene.FinishLoading();
        hero->hp->Init();  // full hit points from the run's life
    }

    engine::SceneObject& PowerUpGemTemplate(const std::string& name, PowerUp kind) {
        engine::SceneObject& t = scene.CreateTemplate(name);
        t.AddComponent<PowerUpGem>().powerUp = kind;
        return t;
    }

    // An enemy template with a sprite, a body, a solid circle and its two anchors at its feet.
    Enemy& EnemyTemplate(float maxHp = 10) {
        engine::SceneObject& t = scene.CreateTemplate("Enemy");
        t.tag = "Enemy";
        t.AddComponent<engine::SpriteRenderer>();
        t.AddComponent<engine::RigidBody>();
        t.AddComponent<engine::CircleCollider>().radius = 0.4f;
        auto& enemy = t.AddComponent<Enemy>();
        enemy.maxHp = maxHp;
        enemy.damageAnchor = &scene.CreateTemplate("DamageAnchor", &t);
        enemy.sortAnchor = &scene.CreateTemplate("SortAnchor", &t);
        enemy.dropItemList = {{gem, 1}};
        return enemy;
    }

    // A live enemy, started by one frame.
    Enemy& Spawn(const Enemy& enemyTemplate, engine::Vec3 at) {
        engine::SceneObject& made =
            scene.Instantiate(enemyTemplate.sceneObject(), at, 0, game->enemyField.get());
        scene.Frame(kFrame);
        return *made.GetComponent<Enemy>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }

    int Drops() const { return game->dropItemField->childCount(); }
    std::string FirstDrop() const { return Drops() > 0 ? game->dropItemField->child(0)->name : ""; }
};

}  // namespace enemytest
