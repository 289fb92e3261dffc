#pragma once
// Spawn placement: clones enemy and pickup templates at random points of the areas around the
// view. Template indices are ObjectName values, passed as plain integers.
//
//   EnemyGenerator::Inst->Spawn(static_cast<int>(ObjectName::Crab), 1);      // one on every side
//   EnemyGenerator::Inst->SpawnGroupRandomDirection(static_cast<int>(ObjectName::FireMan), 3, 1);
//
// Single spawns clone one object per unit of `quantity`; group spawns clone `quantity` groups of
// `size`. Spawn, StartSpawn and SpawnGroup place that many on each of their areas, not in total.
// An empty template entry, or an index outside the list, spawns nothing; so does a side spawn
// when the side's area is missing.

#include <vector>

#include "framework/SingletonManager.h"
#include "enemies/Spawner.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class EnemyGenerator : public SingletonManager<EnemyGenerator> {
public:
    std::vector<engine::Ref<engine::SceneObject>> templateList;  // one per ObjectName, in order
    std::vector<engine::Ref<Spawner>> surroundTiles;  // the sides: 0 right, 1 top, 2 left, 3 bottom
    std::vector<engine::Ref<Spawner>> startSpawners;  // used by the opening spawns

    void StartSpawn(int index, int quantity);
    void Spawn(int index, int quantity);
    void SpawnGroup(int index, int size, int quantity);
    void RightSpawn(int index, int quantity);
    void TopSpawn(int index, int quantity);
    void LeftSpawn(int index, int quantity);
    void BottomSpawn(int index, int quantity);
    void RightSpawnGroup(int index, int size, int quantity);
    void TopSpawnGroup(int index, int size, int quantity);
    void LeftSpawnGroup(int index, int size, int quantity);
    void BottomSpawnGroup(int index, int size, int quantity);
    // One side drawn at random: 0 left, 1 top, 2 right, 3 bottom.
    void SpawnRandomDirection(int index, int quantity);
    void SpawnGroupRandomDirection(int index, int size, int quantity);

protected:
    // Fills in its steps of the run's start and end (core/RunSteps.h).
    void ManagerAwake() override;

private:
    enum Side { kRight = 0, kTop = 1, kLeft = 2, kBottom = 3 };

    const engine::SceneObject* Template(int index) const;
    Spawner* SideArea(Side side) const;
    void SideSpawn(Side side, int index, int quantity);
    void SideSpawnGroup(Side side, int index, int size, int quantity);
    static Side RandomSide();
};
