#pragma once
// The hero's volleys: pools of knives and death hands, and the barrier's regrowth.

#include <cstdint>

#include "core/SingletonManager.h"
#include "engine/scene/Ref.h"
#include "weapons/Barrier.h"

class ProjectilesManager : public SingletonManager<ProjectilesManager> {
public:
    engine::Ref<Barrier> barrier;  // the shaman's barrier around the hero

    // Empties the projectile pools and the barrier timer for a new run (filled in with the
    // projectiles).
    void Init() {}
    // The run's barrier charges; 0 hides the barrier (filled in with the projectiles).
    void SetBarrier(std::int32_t /*count*/) {}
    // One volley of the hero's knives (filled in with the projectiles).
    void KnifeFire() {}
    // One volley of the hero's death hands (filled in with the projectiles).
    void DeathHandFire() {}

protected:
    void ManagerAwake() override {}
    void ManagerStart() override {}
};
