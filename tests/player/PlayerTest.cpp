// The hero: input to facing, direction and speed; the attack cadence; hits, the red flash and
// death.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "enemies/TimeManager.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "player/HP.h"
#include "player/IAttack.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "presentation/SoundManager.h"

namespace {

constexpr float kFrame = 0.1f;
constexpr float kMoveSpeed = 4;

struct CountingAttack : IAttack {
    int volleys = 0;
    void Init() override {}
    void Attack() override { ++volleys; }
};

// The hero as a run has it: body, shapes, animator, pick-up circle, gauge and the stick on a
// canvas at the reference resolution (screen centre = canvas origin, one unit per pixel).
class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() {
        engine::Input::Reset();
        auto& gameObject = scene.CreateObject("GameManager");
        game = &gameObject.AddComponent<GameManager>();
        game->SetEnabled(false);  // registered, but its title flow stays out of these tests
        game->moveSpeed = kMoveSpeed;
        game->attackSpeed = 1000;
        game->pickUp = 1.5f;
        game->knifeOneShot = 2;
        game->life = 10;
        game->extensionInvincibleTime = 1;
        game->gameOver = &scene.CreateObject("GameOverWindow");
        game->gameOver->SetActive(false);
        scene.CreateObject("TimeManager").AddComponent<TimeManager>();
        manager = &scene.CreateObject("PlayerManager").AddComponent<PlayerManager>();
        manager->playerClassList = {attack};

        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>();
        engine::SceneObject& area = UiObject("StickArea", canvas, {0, 0});
        auto& areaRect = *area.GetComponent<engine::RectTransform>();
        areaRect.anchorMin = {0, 0};
        areaRect.anchorMax = {1, 1};
        stick = &area.AddComponent<engine::FloatingJoystick>();
        stick->background = UiObject("StickBase", area, {200, 200}).GetComponent<engine::RectTransform>();
        auto& gauge = UiObject("Gauge", canvas, {200, 30}).AddComponent<engine::UiImage>();

        hero = &scene.CreateObject("Hero");
        hero->tag = "Player";
        sr = &hero->AddComponent<engine::SpriteRenderer>();
        rb = &hero->AddComponent<engine::RigidBody>();
        hero->AddComponent<engine::CapsuleCollider>();
        animator = &hero->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Builder()
                                    .Float("Speed")
                                    .Bool("Death")
                                    .State("Idle", {"hero", 0, 1, 1, true})
                                    .Build());
        engine::SceneObject& circleObject = scene.CreateObject("GetItemCircle", hero);
        auto& circle = circleObject.AddComponent<engine::CircleCollider>();
        circle.isTrigger = true;
        player = &hero->AddComponent<Player>();
        player->floatingStick = stick;
        player->getItemCircle = &circle;
        player->redTime = 0.35f;
        player->hp = &gauge.sceneObject().AddComponent<HP>();
        player->hp->gauge = &gauge;
        hero->SetActive(false);

        scene.CreateObject("SoundManager").AddComponent<SoundManager>();  // no sounds to play

        scene.FinishLoading();
        StartRun();
        scene.Frame(kFrame);  // the stick and the hero take their first-activation steps
    }
    ~PlayerTest() override { engine::Input::Reset(); }

    engine::SceneObject& UiObject(const char* name, engine::SceneObject& parent, engine::Vec2 size) {
        engine::SceneObject& o = scene.CreateObject(name, &parent);
        o.AddComponent<engine::RectTransform>().sizeDelta = size;
        return o;
    }

    // What the game controller does at run start.
    void StartRun() {
        player->isDead = false;
        player->Init();
        player->RevivePlayer();
        hero->SetActive(true);
    }

    void Keys(float h, float v) {
        engine::Input::SetVirtualAxis("Horizontal", h);
        engine::Input::SetVirtualAxis("Vertical", v);
    }
    // Presses the stick at the screen centre and drags it by (dx, dy) canvas units (y up).
    void Stick(float dx, float dy) {
        stick->OnPointerDown({540, 960});
        stick->OnPointerDrag({540 + dx, 960 - dy});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }

    engine::Scene scene;
    GameManager* game = nullptr;
    PlayerManager* manager = nullptr;
    std::shared_ptr<CountingAttack> attack = std::make_shared<CountingAttack>();
    engine::FloatingJoystick* stick = nullptr;
    engine::SceneObject* hero = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    engine::RigidBody* rb = nullptr;
    engine::Animator* animator = nullptr;
    Player* player = nullptr;
};

void ExpectVec(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(PlayerTest, KeysTurnTheHeroSetItsDirectionAndMoveItAtOneSpeedInEveryDirection) {
    const float d = 0.70710678f;
    struct Step {
        float h, v;
        float facing;  // the hero's x scale
        engine::Vec2 direction;
        engine::Vec2 velocity;
    };
    const std::vector<Step> steps = {
        {0, 0, 1, {1, 0}, {0, 0}},                            // before any movement
        {-1, 0, -1, {-1, 0}, {-kMoveSpeed, 0}},               // left
        {0, 0, -1, {-1, 0}, {0, 0}},                          // released: stops, keeps all
        {1, 1, 1, {d, d}, {kMoveSpeed * d, kMoveSpeed * d}},  // diagonal, not faster
        {0, -1, 1, {0, -1}, {0, -kMoveSpeed}},                // straight down keeps facing
        {0.2f, 0, 1, {1, 0}, {kMoveSpeed, 0}},                // a small push: full speed
    };
    for (const Step& step : steps) {
        Keys(step.h, step.v);
        Frames(1);
        SCOPED_TRACE(testing::Message() << "input " << step.h << ", " << step.v);
        EXPECT_EQ(hero->localScale().x, step.facing);
        ExpectVec(player->direction, step.direction);
        ExpectVec(rb->velocity(), step.velocity);
        EXPECT_NEAR(animator->GetFloat("Speed"), engine::Length(step.velocity), 1e-4f);
    }
}

TEST_F(PlayerTest, BeforeAnyMovementAHeroFacingLeftAimsLeft) {
    hero->SetLocalScale({-1, 1, 1});
    player->direction = {};
    Frames(1);
    ExpectVec(player->direction, {-1, 0});
}

TEST_F(PlayerTest, TheStickMovesAtFullSpeedAndTakesOverEachAxisItDeflects) {
    Stick(30, 0);  // a third of the way out, to the right
    Frames(1);
    ExpectVec(rb->velocity(), {kMoveSpeed, 0});

    Keys(-1, 1);  // left and up on the keys: the stick's right wins, the keys' up stays
    Frames(1);
    EXPECT_EQ(hero->localScale().x, 1);
    const engine::Vec2 n = engine::Normalized({0.3f, 1});
    ExpectVec(player->direction, n);
    ExpectVec(rb->velocity(), n * kMoveSpeed);
}

TEST_F(PlayerTest, VolleysFireWhenTheTimerPassesTheIntervalStrictly) {
    struct Case {
        float attackSpeed;
        float frame;
        int frames;
        int volleys;
    };
    const std::vector<Case> cases = {
        {0.25f, 0.1f, 9, 3},   // at 0.3 s, then the timer starts over from 0
        {0.25f, 0.25f, 4, 2},  // equal is not enough: every second frame
        {0, 0.1f, 5, 5},       // no interval: every frame
        {-1, 0.1f, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attackSpeed " << c.attackSpeed << ", frame " << c.frame);
        game->attackSpeed = c.attackSpeed;
        player->Init();
        attack->volleys = 0;
        scene.Frame(0);  // the timer was kept from before: let it fire once and start over
        attack->volleys = 0;
        for (int i = 0; i < c.frames; ++i)
            scene.Frame(c.frame);
        EXPECT_EQ(attack->volleys, c.volleys);
    }
}

TEST_F(PlayerTest, TheTimerKeepsGrowingAcrossRunsSoALaterRunFiresAtOnce) {
    game->attackSpeed = 1;
    Frames(5);  // half an interval into the first run
    EXPECT_EQ(attack->volleys, 0);
    player->TakeDamage(100);
    Frames(10);  // dead: no volleys, but the timer runs on
    EXPECT_EQ(attack->volleys, 0);
    StartRun();
    Frames(1);
    EXPECT_EQ(attack->volleys, 1);
}

TEST_F(PlayerTest, AHitFlashesRedForRedTimeCountedFromTheFirstOfTwoHits) {
    player->TakeDamage(2);
    EXPECT_EQ(sr->color, (engine::Color{1, 0, 0, 1}));
    Frames(1);
    player->TakeDamage(2);
    Frames(3);  // 0.4 s after the first hit, 0.3 s after the second
    EXPECT_EQ(sr->color, engine::Color::White());
    EXPECT_FLOAT_EQ(player->hp->currentHP, 6);
    EXPECT_FALSE(player->isDead);
}

TEST_F(PlayerTest, AHitToExactlyZeroKillsAndTheDeadHeroOnlyTurns) {
    player->TakeDamage(4);
    player->TakeDamage(6);
    EXPECT_TRUE(player->isDead);
    EXPECT_TRUE(animator->GetBool("Death"));
    EXPECT_TRUE(game->gameOver->activeSelf());

    player->TakeDamage(5);  // the dead take no more hits
    EXPECT_FLOAT_EQ(player->hp->currentHP, 0);

    game->attackSpeed = 0;
    Keys(-1, 1);
    Frames(2);
    EXPECT_EQ(attack->volleys, 0);
    ExpectVec(rb->velocity(), {0, 0});
    EXPECT_EQ(hero->localScale().x, -1);
    ExpectVec(player->direction, engine::Normalized({-1, 1}));
    EXPECT_FALSE(player->getItemCircle->sceneObject().activeSelf());

    StartRun();
    Frames(1);
    EXPECT_FALSE(animator->GetBool("Death"));
    EXPECT_FLOAT_EQ(player->hp->currentHP, 10);
    EXPECT_TRUE(player->getItemCircle->sceneObject().activeSelf());
    EXPECT_GT(attack->volleys, 0);
}

TEST_F(PlayerTest, NoHitLandsDuringTheGarlicPowerAndARunStartEndsThePower) {
    player->SetGarlic();
    player->TakeDamage(4);
    EXPECT_FLOAT_EQ(player->hp->currentHP, 10);
    EXPECT_FALSE(player->isDead);
    StartRun();
    EXPECT_FALSE(player->isGarlic);
    player->TakeDamage(4);
    EXPECT_FLOAT_EQ(player->hp->currentHP, 6);
}

TEST_F(PlayerTest, InitTakesTheRunParameters) {
    game->knifeOneShot = 3;
    game->pickUp = 2.5f;
    player->GetPickUpItem(1);
    player->TempSpeedUp(1);
    player->Init();
    EXPECT_FLOAT_EQ(player->getItemCircle->radius, 2.5f);
    Keys(1, 0);
    Frames(1);
    ExpectVec(rb->velocity(), {kMoveSpeed, 0});  // the level-up speed is gone with the new run
}

}  // namespace
