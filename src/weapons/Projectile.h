#pragma once
// What the hero's pooled projectiles share: the damage roll, one hit with its knock-back chance,
// the life time after which a projectile returns itself to its pool, and the volley values the
// projectiles manager reads from the template.
//
//   class Knife : public engine::Cloneable<Knife, Projectile> { ... };
//   if (HitEnemy(enemy)) ...; // a fresh damage roll, perhaps a knock-back; true if it killed
//   StartRoutine(LifeTime()); // back to the pool lifeTime seconds from now
//
// A projectile is free in its pool while its scene object is inactive.

#include "enemies/EnemyHit.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

class Enemy;

class Projectile : public engine::Behaviour {
public:
    // --- Set with the template ---
    float minAttackPower{};        // lower bound of the damage roll
    float lifeTime{};              // seconds from activation back to the pool
    float knockBackPower{};        // distance passed to the enemy's knock-back
    float knockBackProbability{};  // percent chance of a knock-back per hit
    float random{};                // half-width of the offset of a volley's later projectiles
    float shotTimeMin{};           // bounds of the wait after each projectile of a volley
    float shotTimeMax{};

    // Uniform in [minAttackPower, attack item bonus + run's maxAttackPower + 1], both ends
    // included, truncated to a whole number: the top value only on an exact draw of the bound.
    float DamageCalc() const;

protected:
    Projectile() = default;
    Projectile(const Projectile&) = default;

    // One hit: a fresh damage roll, then the knock-back if its chance comes up, then the removal
    // of the enemy if it is dead (unless the projectile removes its kills itself); true if it is.
    bool HitEnemy(Enemy& enemy, HitRemoval removal = HitRemoval::AtOnce) const;
    // Deactivates the projectile, which ends its routines and frees it for the next volley.
    virtual void PoolStandby();
    engine::Routine LifeTime();
};
