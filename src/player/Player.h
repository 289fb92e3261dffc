#pragma once
// The hero. Each frame it reads the stick (and the movement keys or pad), turns left or right,
// keeps the facing direction for the knives, moves its body and fires the chosen character's
// volley whenever the attack interval has passed. Enemies hurt it through TakeDamage; a barrier
// charge absorbs a hit and grants a short invulnerability; at 0 hit points it dies and hands over
// to the game controller.
//
//   player.Init();            // run start: speeds, interval, pick-up radius, volley size
//   player.RevivePlayer();    // out of the death pose, full hit points
//   player.TakeDamage(5);     // an enemy touching it

#include <cstdint>

#include "engine/animation/Tween.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/Gradient.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UiEvent.h"
#include "player/HP.h"

class Player : public engine::Cloneable<Player> {
public:
    // --- Set with the scene ---
    engine::Ref<engine::FloatingJoystick> floatingStick;  // the movement input
    engine::Ref<HP> hp;                                   // the hit-point gauge
    engine::Ref<engine::CircleCollider> getItemCircle;    // pick-up circle on a child; radius = range
    float redTime{};                                      // length of the red hit flash
    // Raised when the invulnerability after a barrier block ends; the barrier spends its charge.
    engine::UiEvent<> barrierEvent;

    // The garlic power: invulnerable, passing through enemies, faster, in rainbow colours, with a
    // damaging aura, for garlicTime seconds after a garlic is collected.
    engine::Material defaultPlayerMaterial{};
    engine::Material garlicMaterial{};
    float garlicTime{};                                // length of the power
    float garlicSpeed{};                               // extra speed while it lasts
    engine::Ref<engine::SceneObject> garlicRangeArea;  // child with the aura's trigger
    engine::Ref<engine::SceneObject> garlicEffect;     // child with the power's look
    engine::Gradient gradient;                         // the rainbow
    float garlicGradientDuration{};                    // seconds of one pass through the rainbow

    // --- Read by the rest of the game ---
    bool isGarlic = false;         // the garlic power is on
    bool isDead = false;           // cleared by the game controller at run start
    // The hero's facing: the unit vector of its last movement, or (±1, 0) before any. The knives
    // fly along it (WeaponHooks::heroFacing).
    engine::Vec2 direction;

    void Init();
    void RevivePlayer();
    // Where the player steers: the raw axes (keys, pad), each replaced by the stick's output while
    // the stick is deflected on that axis; (0, 0) when nothing steers.
    engine::Vec2 MoveInput() const;
    void TakeDamage(float damage);
    // The run given up from the pause: the hero falls as if its hit points had run out.
    void GiveUp();
    void GetPickUpItem(float value);
    void TempSpeedUp(float value);
    // The garlic power from now on for its full length, even when it is already on.
    void SetGarlic();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Answers the enemies' and the weapons' questions about the hero (EnemyHooks, WeaponHooks).
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Fires the character's volley once the timer has passed the interval.
    void Attack();
    engine::Routine ExtensionInvincible();
    engine::Routine SpriteColorRed();
    void Die();
    void GarlicPower();
    void GarlicRainbowAnimation();
    engine::Routine GarlicEnd();
    // Out of the rainbow: the normal material and colour, the rainbow's tween stopped.
    void RestoreLook();

    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::CapsuleCollider> col;
    engine::Ref<engine::Animator> animator;
    float defaultMoveSpeed{};
    float currentMoveSpeed{};
    float tempSpeed{};        // level-up speed of the shaman; the garlic's speed while it lasts
    float levelUpSpeed{};     // what the level-ups of this run added, garlic or not
    float attackSpeed{};      // the attack interval
    float attackTimer = 0;    // time since the last volley; kept from run to run
    bool isNoDamage = false;  // invulnerable after a barrier block
    float gradientColor = 0;  // where the rainbow is, 0 to 1
    engine::Tween garlicTween;
    engine::RoutineHandle garlicIE;
};
