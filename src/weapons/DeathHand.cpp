#include "weapons/DeathHand.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "presentation/SoundManager.h"

void DeathHand::OnEnable() {
    if (const engine::SceneObject* anchor = GameManager::Inst->playerAnchor.get())
        sceneObject().SetPosition(anchor->position());
    if (SoundManager::Inst) SoundManager::Inst->PlaySERandomPitch(SEClip::DeathHand);
    StartRoutine(LifeTime());
}

void DeathHand::Update() {
    EnemyDamage();
}

void DeathHand::OnTriggerStay(engine::Collider& other) {
    engine::SceneObject& object = other.sceneObject();
    if (object.tag != Tags::kEnemy) return;
    Enemy* enemy = object.GetComponent<Enemy>();
    if (!enemy) return;
    const bool known = std::any_of(enemyTimerList.begin(), enemyTimerList.end(),
                                   [enemy](const EnemyTimer& entry) { return entry.enemy == enemy; });
    // An enemy killed earlier in the same step (by another hand, a knife, the garlic aura) is
    // already counted: hitting it again would count its kill twice.
    if (known || enemy->isDead) return;

    if (!HitEnemy(*enemy)) enemyTimerList.emplace_back(enemy, 0.0f);
}

void DeathHand::OnTriggerExit(engine::Collider& other) {
    engine::SceneObject& object = other.sceneObject();
    if (object.tag != Tags::kEnemy) return;
    const Enemy* enemy = object.GetComponent<Enemy>();
    // Entries of enemies already removed go too: nothing is left to hit.
    std::erase_if(enemyTimerList, [enemy](const EnemyTimer& entry) {
        const Enemy* inside = entry.enemy.get();
        return !inside || inside == enemy;
    });
}

void DeathHand::EnemyDamage() {
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = enemyTimerList.size(); i-- > 0;) {
        EnemyTimer& entry = enemyTimerList[i];
        entry.timer += dt;
        if (!(entry.timer > attackSpeed)) continue;
        entry.timer = 0;
        Enemy* enemy = entry.enemy.get();
        // Killed by another weapon: no more hits, and the entry waits for the contact to end.
        if (!enemy || enemy->isDead) continue;
        if (HitEnemy(*enemy, HitRemoval::ByTheWeapon)) {
            deadEnemyList.push_back(entry.enemy);
            enemyTimerList.erase(enemyTimerList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const engine::Ref<Enemy>& dead : deadEnemyList)
        if (Enemy* enemy = dead.get()) engine::Destroy(enemy->sceneObject());
    deadEnemyList.clear();
}

void DeathHand::PoolStandby() {
    Projectile::PoolStandby();
    enemyTimerList.clear();
}
