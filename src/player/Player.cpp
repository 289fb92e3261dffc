/*
 * Drives the hero frame by frame: Update applies the garlic state, reads the input, settles the
 * facing, attacks when the timer allows and sets the body's velocity. Awake fills the hooks
 * through which enemies and weapons reach the hero, and Init prepares a run. Damage passes the
 * invincibility checks, then the barrier, then the hit points, and may end in Die. Timed states
 * are a flag plus a routine that clears it after a wait.
 */
#include "player/Player.h"

#include "core/DebugManager.h"
#include "core/EX_SceneObject.h"
#include "core/GameManager.h"
#include "enemies/EnemyHooks.h"
#include "engine/input/Input.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "player/HeroHooks.h"
#include "player/PlayerManager.h"
#include "presentation/SoundManager.h"
#include "weapons/Barrier.h"
#include "weapons/ProjectilesManager.h"
#include "weapons/WeaponHooks.h"

namespace {

void PlayImportant(SEClip clip) {
    if (SoundManager::Inst) SoundManager::Inst->PlayImportantSE(clip);
}

// Without a projectiles manager or a barrier the answer is false, and the hit goes on to the hit
// points.
bool BarrierAbsorbs() {
    ProjectilesManager* projectiles = ProjectilesManager::Inst.get();
    return projectiles && projectiles->barrier && projectiles->barrier->CheckBarrier();
}

}  // namespace

void Player::RemapReferences(const engine::CloneMap& map) {
    map.Remap(floatingStick);
    map.Remap(hp);
    map.Remap(getItemCircle);
    map.Remap(sr);
    map.Remap(rb);
    map.Remap(col);
    map.Remap(animator);
    map.Remap(garlicRangeArea);
    map.Remap(garlicEffect);
}

// The stick overrides each axis on its own: a stick at (0.5, 0) with raw axes at (0, 1) gives
// (0.5, 1).
engine::Vec2 Player::MoveInput() const {
    float h = engine::Input::GetAxisRaw("Horizontal");
    float v = engine::Input::GetAxisRaw("Vertical");
    if (const engine::FloatingJoystick* stick = floatingStick.get()) {
        if (stick->Horizontal() != 0) h = stick->Horizontal();
        if (stick->Vertical() != 0) v = stick->Vertical();
    }
    return {h, v};
}

// The hooks look the hero up at each call and do not capture this one. With no hero, damage is
// dropped, the facing is zero and the hero counts as down.
void Player::Awake() {
    EnemyHooks::hitHero = [](float damage) {
        if (Player* hero = GameManager::Inst->player.get()) hero->TakeDamage(damage);
    };
    WeaponHooks::heroFacing = [] {
        const Player* hero = GameManager::Inst->player.get();
        return hero ? hero->direction : engine::Vec2{};
    };
    WeaponHooks::heroDown = [] {
        const Player* hero = GameManager::Inst->player.get();
        return !hero || hero->isDead;
    };
}

void Player::Start() {
    col = sceneObject().GetComponent<engine::CapsuleCollider>();
}

void Player::Init() {
    isNoDamage = false;
    engine::SceneObject& self = sceneObject();
    // Fetched ahead of the other components because RestoreLook, called below, paints through it.
    sr = self.GetComponent<engine::SpriteRenderer>();
    // A power still on from the last run ends here, so its pending end cannot cut this run's short.
    StopRoutine(garlicIE);
    isGarlic = false;
    RestoreLook();
    rb = self.GetComponent<engine::RigidBody>();
    animator = self.GetComponent<engine::Animator>();
    hp->Init();

    const GameManager& game = *GameManager::Inst;
    defaultMoveSpeed = game.moveSpeed;
    attackSpeed = game.attackSpeed;
    if (getItemCircle) getItemCircle->radius = game.pickUp;
    currentMoveSpeed = defaultMoveSpeed;
    tempSpeed = 0;
    levelUpSpeed = 0;
}

void Player::RevivePlayer() {
    if (animator) animator->SetBool("Death", false);
    hp->Init();
}

void Player::Update() {
    engine::SceneObject& self = sceneObject();

    GarlicPower();
    // A hero lower on the field gets a higher order and is drawn in front: y = 1.5 gives -150, y =
    // -2 gives 200.
    if (sr) sr->sortingOrder = static_cast<int>(-100.0f * self.position().y);
    attackTimer += engine::Time::deltaTime();

    const engine::Vec2 input = MoveInput();
    // Mirrors the sprite by its x scale; with no horizontal input the hero keeps its last side.
    if (input.x > 0) self.SetLocalScale({1, 1, 1});
    if (input.x < 0) self.SetLocalScale({-1, 1, 1});

    // Gives diagonals the speed of straight runs: (1, 1) becomes about (0.71, 0.71). A half-tilted
    // stick therefore also moves the hero at full speed.
    const engine::Vec2 n = engine::Normalized(input);
    const engine::Vec2 zero{};
    // Keeps the last real heading while the hero stands still, since the weapons read it through
    // heroFacing. Before any movement the sprite's side decides instead.
    if (!engine::NearlyEqual(n, direction) && !engine::NearlyEqual(n, zero)) direction = n;
    if (engine::NearlyEqual(direction, zero))
        direction = self.localScale().x == 1 ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};

    if (getItemCircle) EX_SceneObject::SetActiveSelf(*getItemCircle, !isDead);
    if (isDead) {
        // A dead hero stays where it fell, even if it was running or was pushed.
        if (rb) rb->SetVelocity({});
        return;
    }

    Attack();

    const float itemSpeed = AskHook(HeroHooks::itemSpeed, 0.0f);
    const engine::Vec2 velocity = n * (itemSpeed + currentMoveSpeed + tempSpeed);
    if (rb) rb->SetVelocity(velocity);
    if (animator) animator->SetFloat("Speed", engine::Length(velocity));
}

void Player::Attack() {
    // attackSpeed is an interval in seconds, so a smaller value attacks more often. The timer
    // restarts at 0 and drops any excess, which allows at most one volley per frame.
    if (!(attackTimer > attackSpeed)) return;
    attackTimer = 0;
    PlayerManager* manager = PlayerManager::Inst.get();
    if (!manager) return;
    const auto index = static_cast<std::size_t>(manager->currentPlayerClass);
    if (index < manager->playerClassList.size()) manager->playerClassList[index]->Attack();
}

void Player::TakeDamage(float damage) {
    const DebugManager* debug = DebugManager::Inst.get();
    // Tested before the barrier, so a hit ignored here never reaches CheckBarrier.
    if ((debug && debug->isNoDamage) || isNoDamage || isGarlic || isDead) return;

    if (BarrierAbsorbs()) {
        PlayImportant(SEClip::PlayerDamage);
        // Set before the wait begins, so that further hits are ignored until the routine clears
        // it.
        isNoDamage = true;
        StartRoutine(ExtensionInvincible());
        return;
    }

    hp->ReduceHP(damage);
    // Exactly 0 hit points is death as well; a fatal hit skips the red flash.
    if (hp->currentHP <= 0) {
        Die();
        return;
    }
    StartRoutine(SpriteColorRed());
    PlayImportant(SEClip::PlayerDamage);
}

void Player::GiveUp() {
    // Keeps a hero that is already dead from reaching GameOver a second time.
    if (!isDead) Die();
}

void Player::Die() {
    PlayImportant(SEClip::PlayerDamage);
    PlayImportant(SEClip::PlayerDeath);
    if (SoundManager::Inst) SoundManager::Inst->StopBGM();
    isDead = true;
    if (animator) animator->SetBool("Death", true);
    GameManager::Inst->GameOver();
}

engine::Routine Player::ExtensionInvincible() {
    co_await engine::Wait(GameManager::Inst->extensionInvincibleTime);
    // Invoked before the flag falls, so listeners run while the hero is still invincible.
    barrierEvent.Invoke();
    isNoDamage = false;
}

engine::Routine Player::SpriteColorRed() {
    if (sr) sr->color = {1, 0, 0, 1};
    co_await engine::Wait(redTime);
    if (sr) sr->color = engine::Color::White();
}

void Player::GetPickUpItem(float value) {
    if (getItemCircle) getItemCircle->radius += value;
}

// Added to both because garlic overwrites tempSpeed: levelUpSpeed keeps the sum that GarlicEnd
// restores. With 2 gained before the power and 1 during it, the hero ends with 3.
void Player::TempSpeedUp(float value) {
    tempSpeed += value;
    levelUpSpeed += value;
}

void Player::SetGarlic() {
    if (isDead) return;  // a garlic homing in on the fallen hero
    // A second bulb starts the full garlicTime again; the old routine and tween stop first, so
    // that one of each runs.
    if (isGarlic) {
        StopRoutine(garlicIE);
        garlicTween.Kill();
    }
    if (SoundManager::Inst) SoundManager::Inst->PlayBGM(BGMClip::Invincible);
    isGarlic = true;
    tempSpeed = garlicSpeed;
    GarlicRainbowAnimation();
    garlicIE = StartRoutine(GarlicEnd());
}

// The sprite runs through the rainbow again and again, each pass from its start.
void Player::GarlicRainbowAnimation() {
    if (sr) sr->material = garlicMaterial;
    gradientColor = 0;
    engine::Ref<Player> self = this;
    // Runs gradientColor from 0 to 1 in endless loops, so it lasts until RestoreLook or SetGarlic
    // kills it or its linked object goes. The callbacks test their reference, as the hero may be
    // gone.
    garlicTween = engine::To([self] { return self ? self->gradientColor : 0.0f; },
                             [self](float value) {
                                 if (self) self->gradientColor = value;
                             },
                             1.0f, garlicGradientDuration)
                      .SetLoops(-1)
                      .SetLink(sceneObject())
                      .OnUpdate([self] {
                          if (Player* p = self.get(); p && p->sr)
                              p->sr->color = p->gradient.Evaluate(p->gradientColor);
                      })
                      .OnStepComplete([self] {
                          if (self) self->gradientColor = 0;
                      });
}

engine::Routine Player::GarlicEnd() {
    co_await engine::Wait(garlicTime);
    if (SoundManager::Inst) SoundManager::Inst->PlayBGM(BGMClip::Battle01);
    isGarlic = false;
    RestoreLook();
    tempSpeed = levelUpSpeed;
}

void Player::RestoreLook() {
    // Killed before the colour is reset, or its next update would paint over the white.
    garlicTween.Kill();
    if (sr) {
        sr->material = defaultPlayerMaterial;
        sr->color = engine::Color::White();
    }
}

// The aura and the look are on exactly while the power is, and enemies pass through the hero.
void Player::GarlicPower() {
    // Update calls this ahead of its return for a dead hero, so these switches follow isGarlic
    // after death too.
    EX_SceneObject::SetActiveSelf(garlicRangeArea.get(), isGarlic);
    EX_SceneObject::SetActiveSelf(garlicEffect.get(), isGarlic);
    if (col) col->SetEnabled(!isGarlic);
}
