/*
 * Flies one pooled knife from activation back to the pool. OnEnable clears the hit state, takes
 * the aim and starts the life-time routine; Update then drives the body every frame, and each
 * contact with a live enemy deals a hit until the penetration is used up and PoolStandby ends the
 * flight.
 */
#include "weapons/Knife.h"

#include <cmath>
#include <numbers>

#include "core/GameManager.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "presentation/SoundManager.h"
#include "weapons/WeaponHooks.h"

void Knife::RemapReferences(const engine::CloneMap& map) {
    map.Remap(rb);
    map.Remap(hitEnemy);
}

void Knife::OnEnable() {
    hitEnemy = nullptr;
    hitCount = 0;
    const GameManager& game = *GameManager::Inst;
    direction = AskHook(WeaponHooks::heroFacing, engine::Vec2{});
    engine::SceneObject& self = sceneObject();
    rb = self.GetComponent<engine::RigidBody>();
    if (const engine::SceneObject* anchor = game.knifeAnchor.get()) self.SetPosition(anchor->position());
    isMoveStop = false;
    // The blade is drawn pointing right: turn it onto the flight.
    self.SetLocalRotation(engine::Atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>);
    if (SoundManager::Inst) SoundManager::Inst->PlaySERandomPitch(SEClip::KnifeShot);
    StartRoutine(LifeTime());
}

void Knife::Update() {
    if (!isMoveStop && rb) rb->SetVelocity(direction * moveSpeed);
}

void Knife::OnTriggerEnter(engine::Collider& other) {
    // A knife that stopped on an earlier contact of the same step hits nothing more.
    if (isMoveStop || !sceneObject().activeInHierarchy()) return;
    Enemy* enemy = other.sceneObject().GetComponent<Enemy>();
    if (!enemy || hitEnemy == enemy || enemy->isDead) return;
    hitEnemy = enemy;
    CollisionCheck(*enemy);
    ++hitCount;

    const float penetration = AskHook(WeaponHooks::itemPenetration, 0.0f);
    // With a penetration of 2, hits 1 and 2 pass (2 < 1 and 2 < 2 are false) and the third stops
    // the knife; with 0 the first one does.
    if (penetration < static_cast<float>(hitCount)) {
        isMoveStop = true;
        PoolStandby();
    }
}

void Knife::CollisionCheck(Enemy& enemy) {
    // This halt lasts only until the next Update, which sets the flight velocity again unless the
    // hits are used up.
    if (rb) rb->SetVelocity({});
    HitEnemy(enemy);
}
