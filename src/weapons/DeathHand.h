#pragma once
// The shaman's death hand: a damage zone placed on the hero that stays put for its life time and
// hurts every enemy standing in it, each on its own timer. An enemy is hit as soon as it is
// inside, then each time its timer passes attackSpeed while it stays; leaving and coming back
// gives a fresh first hit. Enemies killed by the timed hits of a frame are removed after the
// whole list has been walked. At the end of its life time the hand returns to the projectiles
// manager's pool with an empty list.

#include <vector>

#include "engine/scene/Ref.h"
#include "weapons/Projectile.h"

class DeathHand : public engine::Cloneable<DeathHand, Projectile> {
public:
    // One enemy inside the hand and the time since this hand last hit it.
    struct EnemyTimer {
        EnemyTimer(engine::Ref<Enemy> who, float since) : enemy(who), timer(since) {}
        engine::Ref<Enemy> enemy;
        float timer;
    };

    float attackSpeed{};  // seconds between hits on an enemy that stays; set with the template

    std::vector<EnemyTimer> enemyTimerList;         // enemies inside and alive after their last hit
    std::vector<engine::Ref<Enemy>> deadEnemyList;  // killed in this frame's pass; removed after it

protected:
    void OnEnable() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void PoolStandby() override;

private:
    // The frame's pass over the timers, then the removal of the enemies it killed.
    void EnemyDamage();
};
