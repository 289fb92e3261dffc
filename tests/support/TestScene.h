#pragma once
// One small scene for the game's tests. Every scene has the game controller, the hero ("Hero",
// tag "Player", with its hit points, "PlayerAnchor" and "GetItemAnchor"), the main camera and the
// four field containers; a test opts in to the other parts it needs, and each part brings the
// managers it reaches and the values its tests count on:
//
//   TestScene field({.frame = 0.25f, .enemies = true});          // loaded, ready to spawn
//   Enemy& crab = field.Spawn(field.EnemyTemplate(10), {2, 0, 0});
//
//   TestScene menus({.menus = true, .resultScreen = true});      // loaded by Start()
//   menus.Start();
//   menus.FinishRun(12);
//
// Parts:
//   - menus: every manager as the game makes them, the sound sources with the title, battle and
//     invincible music, the run's start panel, game-over window and purse label, the title screen
//     and the character select window. The hero waits at (4, -3), the camera at (7, 7, -30), so
//     that a run start visibly moves both. Not loaded: Start() loads it and runs the first frame.
//   - shop, settingsWindow (with menus): two talent boxes of three stars, both pages' talent rows,
//     three sliders and the look sprites (told apart by their sheet names); saveFolder gives the
//     save store a folder (without one nothing is read or written).
//   - resultScreen (with menus): the result window and the advert control laid out as plain
//     objects and labels, a flying coin template that counts its flights, round times (0.5 s wait,
//     0.1 s per coin, 0.5 s to the advert button, 1 s to the title button), the lottery rows
//     (2, 70), (3, 20), (5, 10); adverts go to the scene's own simulator, kept in step by Frames.
//   - enemies: the run values the enemies read (no walking, attacks every second, no empty drops,
//     level cap kEnemiesMaxLevel), a hero with hit points only (no steering, no volleys) at the
//     origin, and "Gem" and "Coin" templates to drop. Loaded, hit points full.
//   - weapons (with enemies): the projectiles and upgrade managers and the hero's "KnifeAnchor";
//     the weapon templates come from KnifeTemplate, DeathHandTemplate, AddBarrier.
//   - pickups: the managers a pickup reaches, the hero with its body, its pick-up circle
//     ("GetItemCircle") and speed kPickupsHeroSpeed, at the origin, the experience gauge, four
//     items of five levels, the sound sources and music as with the menus. Loaded, the hero alive
//     and shown.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/TitleManager.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyGenerator.h"
#include "enemies/TimeManager.h"
#include "engine/ads/AdSdk.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "meta/PowerUpBox.h"
#include "meta/PowerUpData.h"
#include "meta/PowerUpManager.h"
#include "meta/SaveManager.h"
#include "meta/SettingsManager.h"
#include "pickups/ExpManager.h"
#include "pickups/PowerUpGem.h"
#include "pickups/UpgradeManager.h"
#include "player/HP.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "presentation/MapManager.h"
#include "presentation/SoundManager.h"
#include "results/ADManager.h"
#include "results/ResultManager.h"
#include "weapons/ProjectilesManager.h"

class Barrier;
class DeathHand;
class Knife;

// A sprite told apart by its sheet name.
engine::Sprite NamedSprite(const std::string& sheet);

// A talent row of the shop: its icon is NamedSprite("icon-" + title).
PowerUpData TalentRow(int id, const std::string& title, int maxLevel, std::vector<int> prices);

// On the result screen's flying coin template: counts every time a flying coin takes off.
class FlightCounter : public engine::Cloneable<FlightCounter> {
public:
    static inline int flights = 0;

protected:
    void OnEnable() override { ++flights; }
};

class TestScene {
public:
    struct Parts {
        float frame = 0.1f;  // seconds of one Frames() step
        bool menus = false;
        bool shop = false;
        bool settingsWindow = false;
        std::filesystem::path saveFolder{};
        bool resultScreen = false;
        bool enemies = false;
        bool weapons = false;
        bool pickups = false;
    };

    static constexpr int kEnemiesMaxLevel = 10;
    static constexpr float kPickupsHeroSpeed = 4;

    explicit TestScene(const Parts& parts);
    ~TestScene();
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;

    engine::Scene scene;
    const float frame;

    // The managers; null where no part needs them.
    ADManager* ads = nullptr;
    DebugManager* debug = nullptr;
    EnemyGenerator* generator = nullptr;
    ExpManager* exp = nullptr;
    GameManager* game = nullptr;
    MapManager* map = nullptr;
    PlayerManager* players = nullptr;
    PowerUpManager* powerUp = nullptr;
    ProjectilesManager* projectiles = nullptr;
    ResultManager* result = nullptr;
    SaveManager* save = nullptr;
    SettingsManager* settings = nullptr;
    SoundManager* sound = nullptr;
    TimeManager* time = nullptr;
    TitleManager* title = nullptr;
    UpgradeManager* upgrade = nullptr;

    Player* hero = nullptr;
    engine::SceneObject* camera = nullptr;
    engine::CircleCollider* circle = nullptr;  // pickups: the hero's pick-up circle

    std::shared_ptr<const engine::AudioClip> titleMusic, battleMusic, invincibleMusic;

    // menus: the title's objects.
    engine::SceneObject* buttonGroup = nullptr;
    engine::SceneObject* touchPanel = nullptr;
    engine::SceneObject* logoObject = nullptr;
    engine::SceneObject* heroPicture = nullptr;
    engine::SceneObject* gemObject = nullptr;

    // shop and settingsWindow.
    std::vector<PowerUpBox*> boxes;
    engine::UiImage* shopBackground = nullptr;
    engine::UiImage* settingsBackground = nullptr;
    engine::UiImage* okButton = nullptr;

    // resultScreen.
    engine::AdSdk sdk;
    engine::SceneObject* coinTemplate = nullptr;

    // enemies.
    engine::SceneObject* gem = nullptr;
    engine::SceneObject* coin = nullptr;

    // pickups.
    engine::UiImage* gauge = nullptr;
    engine::UiText* levelText = nullptr;

    engine::SceneObject& HeroObject() const { return hero->sceneObject(); }

    // Runs `count` frames (the advert simulator in step with them where the result screen is).
    void Frames(int count);
    // The frames closest to `seconds`.
    void Seconds(float seconds);
    // menus: loads the scene and runs its first frame; the splash counts as over, so the title opens.
    void Start();
    // menus: a run that ends with `coins` collected, then the game-over button.
    void FinishRun(int coins, int minutes = 0);

    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object->activeSelf(); }

    // enemies: a template for "PowerUpGem"s of `kind`.
    engine::SceneObject& PowerUpGemTemplate(const std::string& name, PowerUp kind);
    // enemies: an enemy template with a sprite, a body, a solid circle, its two anchors at its
    // feet, and a gem to drop.
    Enemy& EnemyTemplate(float maxHp = 10);
    // A live enemy, started by one frame.
    Enemy& Spawn(const Enemy& enemyTemplate, engine::Vec3 at);
    // A live enemy that stands still (no walking speed) and drops nothing, started by one frame.
    Enemy& Standing(float maxHp, engine::Vec3 at);
    int Drops() const { return game->dropItemField->childCount(); }
    std::string FirstDrop() const { return Drops() > 0 ? game->dropItemField->child(0)->name : ""; }

    // weapons: the projectiles manager's templates.
    Knife& KnifeTemplate(float lifeTime = 10);
    DeathHand& DeathHandTemplate(float lifeTime = 10);
    // weapons: the barrier on the hero, green, yellow and red, spent through the hero's event as
    // the game's scene binds it; the manager holds it.
    Barrier& AddBarrier();
    // The pooled projectile's object is live: active or back in the pool, not removed.
    template <class T>
    static bool Live(const engine::Ref<T>& ref) {
        return ref && !ref->sceneObject().isPendingRemoval();
    }

    // pickups: a pickup of kind T lying at `at`, with a jump and a flight the tests can follow.
    template <class T>
    T& Pickup(const char* tag, engine::Vec3 at, engine::SceneObject* parent = nullptr) {
        T& pickup = PickupObject(tag, at, parent).AddComponent<T>();
        pickup.knockBackDistance = 1;
        pickup.knockBackTime = 0.2f;
        pickup.moveSpeed = 10;
        pickup.ease = engine::Ease::Linear;
        return pickup;
    }

private:
    const bool adverts_;

    template <class T>
    T& Add(T*& slot) {
        if (!slot) slot = &scene.CreateObject("manager").AddComponent<T>();
        return *slot;
    }
    engine::SceneObject& Object(const char* name, engine::SceneObject* parent = nullptr) {
        return scene.CreateObject(name, parent);
    }
    engine::UiText* Label(const char* name, engine::SceneObject* parent = nullptr) {
        return &Object(name, parent).AddComponent<engine::UiText>();
    }
    engine::SceneObject& PickupObject(const char* tag, engine::Vec3 at, engine::SceneObject* parent);
    engine::SceneObject& Weapon(const char* name, float radius);

    void AddEveryManager();
    void AddFieldManagers(const Parts& parts);
    void BuildSound();
    void SetRunValues(const Parts& parts);
    void BuildHero(const Parts& parts);
    void BuildCameraAndContainers(const Parts& parts);
    void BuildRunScreens();
    void BuildTitle();
    void BuildCharacterSelect();
    void BuildShop();
    void BuildSettingsWindow();
    void BuildAdverts();
    void BuildResultScreen();
    void LoadField(const Parts& parts);
};
