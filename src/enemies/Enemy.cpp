/*
 * Runs one enemy from its first frame to its death. Start scales the template's stats to the
 * current minute and fixes a pass enemy's course, then Update ages the timers, drops enemies left
 * off screen and moves the rest. Weapons come in through Hit, which passes the damage to
 * TakeDamage and on to Dead, where the drop is chosen and the kill reported. GameManager::Inst is
 * read without a check, so it must exist before any enemy starts.
 */
#include "enemies/Enemy.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "core/Util.h"
#include "enemies/EnemyHooks.h"
#include "enemies/TimeManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "presentation/DamageText.h"
#include "presentation/SoundManager.h"

namespace {

// A pass enemy older than this leaves on its first frame off screen.
constexpr float kPassEnemyLifeTime = 12;
// Facing turns only when the hero is more than this far to one side (of a unit vector).
constexpr float kFacingDeadBand = 0.1f;

// A vector of length 1e-5 or less gives the zero vector instead of a division by almost nothing.
// An enemy standing on the hero's anchor therefore gets no push and keeps its facing.
engine::Vec3 Normalized(engine::Vec3 v) {
    const float length = std::sqrt(engine::SqrLength(v));
    if (length <= 1e-5f) return {};
    return v * (1 / length);
}

engine::Vec3 PositionOr(const engine::Ref<engine::SceneObject>& point, const engine::SceneObject& fallback) {
    return point ? point->position() : fallback.position();
}

}  // namespace

void Enemy::RemapReferences(const engine::CloneMap& map) {
    map.Remap(damageAnchor);
    map.Remap(sortAnchor);
    map.Remap(sr);
    map.Remap(rb);
}

void Enemy::Start() {
    engine::SceneObject& self = sceneObject();
    sr = self.GetComponent<engine::SpriteRenderer>();
    rb = self.GetComponent<engine::RigidBody>();
    const GameManager& game = *GameManager::Inst;
    if (engine::SceneObject* hero = game.player.object()) player = hero;

    // Strength is taken once, at the minute the enemy starts, so enemies already on the field
    // don't grow as the clock runs on. Without a TimeManager the template's values stand.
    if (const TimeManager* time = TimeManager::Inst.get()) {
        const float strength =
            TimeManager::Escalation(time->minute, game.escalationFromMinute, game.escalationFactor);
        maxHp *= strength;
        attack *= strength;
    }
    // Set after the scaling, so that the enemy begins with its full scaled hit points.
    currentHp = maxHp;
    // The contact timer starts full: the first Update lifts it above attackSpeed, so the first
    // touch hurts without a wait.
    attackSpeed = attackTimer = game.enemyAttackSpeed;
    nonDropRate = game.nonItemDropRate;
    nonDropChangeCoin = game.nonDropChangeCoin;

    // A pass enemy takes its course and facing once, here. It skips the speed bonus below because
    // its moveSpeed is a share of the travel vector, not units per second.
    if (isPass) {
        PassDirectionCalc();
        SpriteDirection();
        return;
    }
    moveSpeed += game.enemyMoveSpeed;
}

void Enemy::Update() {
    const float dt = engine::Time::deltaTime();
    attackTimer += dt;
    offScreenTime += dt;
    passEnemyLifeTime += dt;

    // After a removal the rest of the frame is skipped, so nothing moves an enemy that is on its
    // way out.
    if (!isRare && OffScreenDestroy()) return;

    if (sr) {
        const float height = PositionOr(sortAnchor, sceneObject()).y;
        // Lower enemies get the higher order: a height of 1.239 gives -123, one of -2 gives 200.
        // Heights that differ by less than 0.01 may share an order.
        sr->sortingOrder = static_cast<int>(std::trunc(-100 * height));
    }

    if (!isPass) {
        SpriteDirection();
        Move();
        // Walking sets the position directly, so velocity left over from physics is cleared to
        // keep it from adding a drift.
        if (rb) rb->SetVelocity({0, 0});
        return;
    }
    PassEnemy();
    if (passEnemyLifeTime >= kPassEnemyLifeTime && !PositionCheck()) engine::Destroy(sceneObject());
}

// Tests the view at the enemy's own depth. Without a main camera every enemy counts as off screen.
bool Enemy::PositionCheck() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vec3 at = sceneObject().position();
    return camera->ViewAt(at.z).Shows(at.xy());
}

// Update adds to offScreenTime before this call and a frame in view resets it, so the limit
// applies to one unbroken stretch off screen.
bool Enemy::OffScreenDestroy() {
    if (PositionCheck()) {
        offScreenTime = 0;
        return false;
    }
    if (offScreenTime < GameManager::Inst->enemyOffScreenDestroyTime) return false;
    engine::Destroy(sceneObject());
    return true;
}

void Enemy::Move() {
    if (!player) return;
    engine::SceneObject& self = sceneObject();
    const engine::Vec2 from = self.position().xy();
    const engine::Vec2 to = player->position().xy();
    const engine::Vec2 toTarget = to - from;
    const float distance = engine::Length(toTarget);
    const float step = moveSpeed * engine::Time::deltaTime();
    // The last step lands exactly on the hero instead of overshooting, which also avoids dividing
    // by a zero distance. With 10 units to go and a step of 0.5, the enemy covers 0.05 of the
    // vector.
    const engine::Vec2 next = distance <= step ? to : from + toTarget * (step / distance);
    self.SetPosition({next.x, next.y, 0});
}

void Enemy::PassDirectionCalc() {
    const GameManager& game = *GameManager::Inst;
    const engine::Vec3 target =
        game.getItemAnchor ? game.getItemAnchor->position() : sceneObject().position();
    playerDirection = target - sceneObject().position();
}

void Enemy::PassEnemy() {
    if (rb) rb->SetVelocity({moveSpeed * playerDirection.x, moveSpeed * playerDirection.y});
}

engine::Vec3 Enemy::DirectionToPlayer() const {
    const GameManager& game = *GameManager::Inst;
    const engine::Vec3 from = PositionOr(damageAnchor, sceneObject());
    engine::Vec3 to = from;
    if (game.playerAnchor) {
        to = game.playerAnchor->position();
    } else if (player) {
        to = player->position();
    }
    return Normalized(to - from);
}

void Enemy::SpriteDirection() {
    if (!sr) return;
    const float x = DirectionToPlayer().x;
    // An x from -0.1 to 0 leaves the flag as it was.
    if (x + kFacingDeadBand < 0) sr->flipX = false;
    if (x > 0) sr->flipX = true;
}

void Enemy::KnockBack(float power) {
    // At 0 the roll is skipped altogether, so no random number is drawn.
    if (cancelKnockBack != 0 && Util::Probability(cancelKnockBack)) return;
    engine::SceneObject& self = sceneObject();
    self.SetPosition(self.position() - DirectionToPlayer() * power);
}

void Enemy::OnCollisionStay(engine::Collider& other) {
    // The timer must pass attackSpeed, and a hit resets it, so lasting contact hurts at intervals
    // rather than on every physics step.
    if (other.sceneObject().tag != Tags::kPlayer || attackTimer <= attackSpeed) return;
    if (!GameManager::Inst->player) return;
    attackTimer = 0;
    CallHook(EnemyHooks::hitHero, attack);
}

void Enemy::TakeDamage(float damage) {
    if (!isDead) {
        currentHp -= damage;
        const GameManager& game = *GameManager::Inst;
        if (const engine::SceneObject* number = game.damageText.get()) {
            engine::SceneObject& made =
                engine::Instantiate(*number, PositionOr(damageAnchor, sceneObject()),
                                    sceneObject().localRotation(), game.damageTextField.get());
            if (auto* text = made.GetComponent<DamageText>()) text->PlayDamageTextAnimation(damage);
        }
        if (PositionCheck() && SoundManager::Inst) SoundManager::Inst->PlaySERandomPitch(SEClip::EnemyDamage);
    }
    // Runs for every hit; Dead itself returns while hit points remain.
    Dead();
}

bool Enemy::Hit(float damage, std::optional<KnockBackRoll> knockBack, HitRemoval removal) {
    TakeDamage(damage);
    if (knockBack && Util::Probability(knockBack->chance)) KnockBack(knockBack->power);
    if (isDead && removal == HitRemoval::AtOnce) engine::Destroy(sceneObject());
    return isDead;
}

bool Enemy::IsBelowLevelCap() const {
    const int level = AskHook(EnemyHooks::heroLevel, 1);
    return level < GameManager::Inst->playerMaxLevel;
}

void Enemy::Dead() {
    if (currentHp > 0) return;
    isDead = true;

    GameManager& game = *GameManager::Inst;
    // Read once, before the kill is reported, so the drop and the coin call below use the same
    // answer.
    const bool belowCap = IsBelowLevelCap();
    engine::Ref<engine::SceneObject> drop;
    if (isRare) {
        // Ordinary enemies roll for no drop first. With nonDropRate 40 and nonDropChangeCoin 50,
        // 20 % of kills leave a coin, 20 % nothing, and 60 % reach the draw, which gives way to a
        // coin at the level cap.
        drop = belowCap || isBeast ? ItemLottery(dropItemList) : game.coinObj;
    } else if (Util::Probability(nonDropRate)) {
        if (Util::Probability(nonDropChangeCoin)) drop = game.coinObj;
    } else {
        drop = belowCap ? ItemLottery(dropItemList) : game.coinObj;
    }
    if (const engine::SceneObject* item = drop.get()) DropItem(*item);

    CallHook(EnemyHooks::killed);
    if (!belowCap && (isAngel || isBeast)) game.GetAllCoins();
}

engine::Ref<engine::SceneObject> Enemy::ItemLottery(const std::vector<LootItem>& items) {
    if (items.empty()) return {};
    float total = 0;
    for (const LootItem& item : items)
        total += item.probability;
    // Weights 6, 3 and 1 with a random value of 0.7 give r = 7: the first row leaves 1, which the
    // second row covers.
    float r = total * engine::Random::Value();
    for (const LootItem& item : items) {
        if (r <= item.probability) return item.itemTemplate;
        r -= item.probability;
    }
    return items.front().itemTemplate;  // only reached through rounding at the top end
}

void Enemy::DropItem(const engine::SceneObject& itemTemplate) {
    if (isItemDrop) return;
    const engine::SceneObject* chosen = &itemTemplate;
    const bool ultimate = AskHook(EnemyHooks::takesUltimateItem, false, itemTemplate);
    if (isBeast && ultimate && !ultimateItemList.empty()) {
        // If the first entry is an empty reference, the drawn item is kept.
        if (const engine::SceneObject* ultimate = ultimateItemList.front().get()) chosen = ultimate;
    }
    engine::SceneObject& self = sceneObject();
    engine::Instantiate(*chosen, self.position(), self.localRotation(),
                        GameManager::Inst->dropItemField.get());
    isItemDrop = true;
}
