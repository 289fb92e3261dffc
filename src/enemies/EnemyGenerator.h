#pragma once
// Spawn placement: clones enemy and pickup templates at random points of the areas around the view.
// Template indices are ObjectName values.

#include "core/SingletonManager.h"

class EnemyGenerator : public SingletonManager<EnemyGenerator> {
public:
    // `quantity` clones on every start area (filled in with the spawn placement).
    void StartSpawn(int /*index*/, int /*quantity*/) {}
    // `quantity` clones on every side area (filled in with the spawn placement).
    void Spawn(int /*index*/, int /*quantity*/) {}
    // `quantity` groups of `size` on one side drawn at random (filled in with the spawn placement).
    void SpawnGroupRandomDirection(int /*index*/, int /*size*/, int /*quantity*/) {}

protected:
    void ManagerAwake() override {}
    void ManagerStart() override {}
};
