/*
 * Rolls a projectile's damage, delivers it as a hit and returns the projectile to its pool when
 * its life time ends.
 */
#include "weapons/Projectile.h"

#include <cmath>

#include "core/GameManager.h"
#include "enemies/Enemy.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "weapons/WeaponHooks.h"

float Projectile::DamageCalc() const {
    const float bonus = AskHook(WeaponHooks::itemAttack, 0.0f);
    // The 1 makes up for the truncation: with a minimum of 5, a bonus of 2 and a maximum of 10,
    // draws run from 5 to 13, and 12.9 gives 12.
    const float top = bonus + GameManager::Inst->maxAttackPower + 1;
    return std::trunc(engine::Random::Range(minAttackPower, top));
}

bool Projectile::HitEnemy(Enemy& enemy, HitRemoval removal) const {
    return enemy.Hit(DamageCalc(), KnockBackRoll{knockBackProbability, knockBackPower}, removal);
}

void Projectile::PoolStandby() {
    sceneObject().SetActive(false);
}

engine::Routine Projectile::LifeTime() {
    co_await engine::Wait(lifeTime);
    PoolStandby();
}
