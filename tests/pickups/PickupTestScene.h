/*
 * Builds a fresh scene for each test and steps it by hand at a fixed rate, so that distances and
 * times come out the same on every run. The constructor sets up the managers and the two fields
 * first, then builds the hero inactive, finishes loading, and only then initialises and activates
 * the hero and runs one frame. A test then adds pickups, advances the scene with Frames or
 * Seconds, and reads the results through the public pointers. Input is shared by the whole
 * process, so it is reset at both ends of a scene's life.
 */
#pragma once
// A small run for the pickup, experience, garlic and air-drop tests: the managers they reach, a
// hero with its pick-up circle and pick-up point, the two pickup containers, and music sources.
// The hero stands at the origin; its pick-up point is the hero's own position.

#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "enemies/TimeManager.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "meta/PowerUpManager.h"
#include "meta/SaveManager.h"
#include "meta/SettingsManager.h"
#include "pickups/ExpManager.h"
#include "pickups/GetItemCircle.h"
#include "pickups/UpgradeManager.h"
#include "player/HP.h"
#include "player/IAttack.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "presentation/SoundManager.h"
#include "results/ResultManager.h"
#include "support/ToneClip.h"

namespace pickuptest {

constexpr float kFrame = 1.0f / 60;
constexpr float kHeroSpeed = 4;

// Lets the hero go through its normal updates without firing anything.
struct NoAttack : IAttack {
    void Init() override {}
    void Attack() override {}
};

struct PickupTestScene {
    engine::Scene scene;
    // These pointers own nothing: they refer to objects living in `scene` and are valid only as
    // long as it is.
    GameManager* game = nullptr;
    ExpManager* exp = nullptr;
    UpgradeManager* upgrade = nullptr;
    ResultManager* result = nullptr;
    SaveManager* save = nullptr;
    PlayerManager* players = nullptr;
    SoundManager* sound = nullptr;
    engine::SceneObject* hero = nullptr;
    Player* player = nullptr;
    engine::CircleCollider* circle = nullptr;
    engine::UiImage* gauge = nullptr;
    engine::UiText* levelText = nullptr;
    std::shared_ptr<const engine::AudioClip> battleMusic = ToneClip("battle", 30),
                                             invincibleMusic = ToneClip("invincible", 30);

    PickupTestScene() {
        engine::Input::Reset();
        game = &Manager<GameManager>();
        game->SetEnabled(false);  // registered; its title flow stays out of these tests
        game->moveSpeed = kHeroSpeed;
        game->attackSpeed = 1000;
        game->pickUp = 2;
        game->knifeOneShot = 1;
        game->life = 100;
        // Far above any level these tests reach, so gems stay gems unless a test lowers the cap.
        game->playerMaxLevel = 99;
        exp = &Manager<ExpManager>();
        // A gain of 10 is exactly one level, which the tests' numbers rely on.
        exp->defaultMaxExp = 10;
        gauge = &scene.CreateObject("Gauge").AddComponent<engine::UiImage>();
        levelText = &scene.CreateObject("LevelText").AddComponent<engine::UiText>();
        exp->gauge = gauge;
        exp->levelText = levelText;
        upgrade = &Manager<UpgradeManager>();
        // Indexed by the PowerUp value, so it needs an entry for each kind, matching the data list
        // below.
        upgrade->powerUpItemLevelList = {0, 0, 0, 0};
        upgrade->powerUpItemDataList = {{0, {}, 5}, {1, {}, 5}, {2, {}, 5}, {3, {}, 5}};
        result = &Manager<ResultManager>();
        save = &Manager<SaveManager>();
        Manager<PowerUpManager>();  // the save data fills the shop and the settings as it loads
        Manager<SettingsManager>();
        Manager<TimeManager>();
        players = &Manager<PlayerManager>();
        players->playerClassList = {std::make_shared<NoAttack>(), std::make_shared<NoAttack>()};
        sound = &Manager<SoundManager>();
        sound->BGMAudioSource = &scene.CreateObject("BGM").AddComponent<engine::AudioSource>();
        sound->bgmClipList = {{"", BGMClip::Battle01, battleMusic},
                              {"", BGMClip::Invincible, invincibleMusic}};

        game->dropItemField = &scene.CreateObject("DropItemField");
        game->enemyField = &scene.CreateObject("EnemyField");
        // Comes after the managers because it hands the player and the pick-up point to `game`.
        BuildHero();
        // The hero is still inactive here; it is initialised and switched on only once loading is
        // done.
        scene.FinishLoading();
        player->isDead = false;
        player->Init();
        hero->SetActive(true);
        exp->Init();
        scene.Frame(kFrame);
    }
    ~PickupTestScene() { engine::Input::Reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }
    // The added half rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one: 5.1 s gives 306 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // A pickup of kind T lying at `at`, with a jump and a flight the tests can follow.
    template <class T>
    T& Pickup(const char* tag, engine::Vec3 at, engine::SceneObject* parent = nullptr) {
        // Lies in the drop field unless told otherwise, so the tests can count what is left
        // through the field's children.
        engine::SceneObject& object = scene.CreateObject(tag, parent ? parent : game->dropItemField.get());
        object.tag = tag;
        object.SetPosition(at);
        // Kinematic, so forces and collisions do not move the pickup and only its own code or the
        // test does.
        object.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
        auto& trigger = object.AddComponent<engine::CircleCollider>();
        trigger.isTrigger = true;
        trigger.radius = 0.5f;
        // Added after the body and the trigger, so both are there for the pickup to find from the
        // start.
        T& pickup = object.AddComponent<T>();
        // One unit in 0.2 s, or 12 frames: a pickup lying 1.5 units out gets 2.5 units away before
        // it turns back. The caller may change these values through the returned reference before
        // the next frame.
        pickup.knockBackDistance = 1;
        pickup.knockBackTime = 0.2f;
        pickup.moveSpeed = 10;
        pickup.ease = engine::Ease::Linear;
        return pickup;
    }

private:
    template <class T>
    T& Manager() {
        return scene.CreateObject("manager").AddComponent<T>();
    }

    void BuildHero() {
        hero = &scene.CreateObject("Hero");
        hero->tag = "Player";
        hero->AddComponent<engine::SpriteRenderer>();
        hero->AddComponent<engine::RigidBody>();
        hero->AddComponent<engine::CapsuleCollider>().size = {1, 2};
        // A child of the hero, so the circle follows wherever a test moves it.
        engine::SceneObject& circleObject = scene.CreateObject("GetItemCircle", hero);
        circle = &circleObject.AddComponent<engine::CircleCollider>();
        circle->isTrigger = true;
        circleObject.AddComponent<GetItemCircle>();
        player = &hero->AddComponent<Player>();
        player->getItemCircle = circle;
        player->hp = &scene.CreateObject("HP").AddComponent<HP>();
        game->player = player;
        // Given no offset, so the pick-up point stays exactly on the hero.
        game->getItemAnchor = &scene.CreateObject("GetItemAnchor", hero);
        hero->SetActive(false);
    }
};

}  // namespace pickuptest
