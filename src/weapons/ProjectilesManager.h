#pragma once
// The hero's volleys: pools of knives and death hands, the battle priest's area attack, and the
// shaman's barrier with the timer that regrows its charges.
//
//   ProjectilesManager::Inst->SetBarrier(3);   // the class's run start: 3 charges, shown
//   ProjectilesManager::Inst->Init();          // empty pools, timer 0, barrier colour
//   ProjectilesManager::Inst->KnifeFire();     // one volley, thrown over the next frames
//
// A volley reads oneShotKnifes once, then for each projectile takes the first inactive
// one of its pool (or clones the template when all are busy), shifts every one but the first by a
// random offset and waits a random time. Volleys run side by side and share the pools; pooled
// projectiles are children of the game controller's projectiles field and are never destroyed
// during a run, so once a pool is as large as the busiest moment needs, a volley makes nothing.

#include <cstdint>
#include <vector>

#include "framework/SingletonManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

class Barrier;
class BattlePriestAttack;
class DeathHand;
class Knife;

class ProjectilesManager : public SingletonManager<ProjectilesManager> {
public:
    // --- Set with the scene ---
    engine::Ref<Knife> knife;                              // template; its volley values drive volleys
    engine::Ref<DeathHand> deathHand;                      // template
    engine::Ref<::BattlePriestAttack> battlePriestAttack;  // template
    engine::Ref<Barrier> barrier;                          // the barrier around the hero

    // --- Run state ---
    // Projectiles per volley, knives or death hands: the run parameter knifeOneShot at run start
    // (DebugManager's haveKnifes in debug mode), one more at every level (ExpManager::LevelUp).
    std::int32_t oneShotKnifes{};
    bool isBarrier = false;  // the current class has barrier charges
    float barrierTimer = 0;  // since the barrier last gained or lost a charge, or the run began
    std::vector<engine::Ref<Knife>> knifePoolList;
    std::vector<engine::Ref<DeathHand>> deathHandPoolList;

    // Run start: empty pools, timer 0, barrier colour, the first volley size.
    void Init();
    void KnifeFire();
    void DeathHandFire();
    void BattlePriestAttack();
    // The run's barrier charges. With 0 the barrier is hidden and holds no charges, so a class
    // without a barrier is never protected by what an earlier run left.
    void SetBarrier(std::int32_t barrierCount);
    // Adds a charge once the timer has passed the run's regrowth time, while a run's hero lives.
    void IncreaseBarrierTimer();

protected:
    // Fills in its steps of the run's start and end (core/RunSteps.h).
    void ManagerAwake() override;
    void Update() override;

private:
    engine::Routine InstantiateKnife();
    engine::Routine InstantiateDeathHandMultiple();
    template <class T>
    engine::Routine Volley(std::vector<engine::Ref<T>>& pool, engine::Ref<T> prototype);
    // The first free projectile of the pool, activated; or a new clone of the template, appended.
    template <class T>
    T* Take(std::vector<engine::Ref<T>>& pool, const T& prototype);
};
