/*
 * Turns spawn requests by template index into calls on the Spawner areas, which do the cloning.
 * Each request first resolves its template, then goes to the start areas, to all surrounding areas
 * or to a single side. The named sides and the random ones share SideSpawn and SideSpawnGroup.
 * ManagerAwake also registers the opening wave as a step of the run.
 */
#include "enemies/EnemyGenerator.h"

#include <cstddef>

#include "core/RunSteps.h"
#include "enemies/ObjectName.h"
#include "engine/scene/Random.h"

// The negative check must come before the cast, which would turn -1 into a huge index. Callers
// treat null as nothing to spawn.
const engine::SceneObject* EnemyGenerator::Template(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= templateList.size()) return nullptr;
    return templateList[static_cast<std::size_t>(index)].get();
}

// An area list shorter than four gives null for the sides it lacks, and SideSpawn and
// SideSpawnGroup then do nothing.
Spawner* EnemyGenerator::SideArea(Side side) const {
    const auto slot = static_cast<std::size_t>(side);
    return slot < surroundTiles.size() ? surroundTiles[slot].get() : nullptr;
}

// The random draw numbers the sides differently from the area list.
EnemyGenerator::Side EnemyGenerator::RandomSide() {
    // A draw of 0 gives kLeft, whose area sits in slot 2. The array turns the draw into a Side, so
    // the result can index surroundTiles directly.
    constexpr Side kByDraw[] = {kLeft, kTop, kRight, kBottom};
    return kByDraw[engine::Random::Range(0, 4)];
}

void EnemyGenerator::StartSpawn(int index, int quantity) {
    const engine::SceneObject* objectTemplate = Template(index);
    if (!objectTemplate) return;
    for (const engine::Ref<Spawner>& area : startSpawners)
        if (Spawner* spawner = area.get()) spawner->SpawnObject(*objectTemplate, quantity);
}

void EnemyGenerator::Spawn(int index, int quantity) {
    const engine::SceneObject* objectTemplate = Template(index);
    if (!objectTemplate) return;
    // Each area receives the full quantity: 4 on four sides makes 16 objects. Empty area
    // references are passed over.
    for (const engine::Ref<Spawner>& area : surroundTiles)
        if (Spawner* spawner = area.get()) spawner->SpawnObject(*objectTemplate, quantity);
}

void EnemyGenerator::SpawnGroup(int index, int size, int quantity) {
    const engine::SceneObject* objectTemplate = Template(index);
    if (!objectTemplate) return;
    for (const engine::Ref<Spawner>& area : surroundTiles)
        if (Spawner* spawner = area.get()) spawner->SpawnGroupObject(*objectTemplate, size, quantity);
}

void EnemyGenerator::SideSpawn(Side side, int index, int quantity) {
    const engine::SceneObject* objectTemplate = Template(index);
    Spawner* spawner = SideArea(side);
    if (objectTemplate && spawner) spawner->SpawnObject(*objectTemplate, quantity);
}

// Both lookups must succeed before anything is cloned; size is the members per group and quantity
// the number of groups.
void EnemyGenerator::SideSpawnGroup(Side side, int index, int size, int quantity) {
    const engine::SceneObject* objectTemplate = Template(index);
    Spawner* spawner = SideArea(side);
    if (objectTemplate && spawner) spawner->SpawnGroupObject(*objectTemplate, size, quantity);
}

void EnemyGenerator::RightSpawn(int index, int quantity) {
    SideSpawn(kRight, index, quantity);
}

void EnemyGenerator::TopSpawn(int index, int quantity) {
    SideSpawn(kTop, index, quantity);
}

void EnemyGenerator::LeftSpawn(int index, int quantity) {
    SideSpawn(kLeft, index, quantity);
}

void EnemyGenerator::BottomSpawn(int index, int quantity) {
    SideSpawn(kBottom, index, quantity);
}

void EnemyGenerator::RightSpawnGroup(int index, int size, int quantity) {
    SideSpawnGroup(kRight, index, size, quantity);
}

void EnemyGenerator::TopSpawnGroup(int index, int size, int quantity) {
    SideSpawnGroup(kTop, index, size, quantity);
}

void EnemyGenerator::LeftSpawnGroup(int index, int size, int quantity) {
    SideSpawnGroup(kLeft, index, size, quantity);
}

void EnemyGenerator::BottomSpawnGroup(int index, int size, int quantity) {
    SideSpawnGroup(kBottom, index, size, quantity);
}

// The template is looked up before the side is drawn, so an empty entry draws nothing.
void EnemyGenerator::SpawnRandomDirection(int index, int quantity) {
    if (!Template(index)) return;
    SideSpawn(RandomSide(), index, quantity);
}

void EnemyGenerator::SpawnGroupRandomDirection(int index, int size, int quantity) {
    if (!Template(index)) return;
    SideSpawnGroup(RandomSide(), index, size, quantity);
}

namespace {

int Index(ObjectName name) {
    return static_cast<int>(name);
}

}  // namespace

// Only stores the step; nothing spawns until the run calls it. The lambda looks up Inst at that
// moment, so a generator must exist by then.
void EnemyGenerator::ManagerAwake() {
    RunSteps::openingSpawns = [](bool tutorialGarlic) {
        EnemyGenerator& generator = *EnemyGenerator::Inst;
        // The tutorial garlic, offered until the hero has once defeated an enemy with its aura.
        if (tutorialGarlic) generator.StartSpawn(Index(ObjectName::Garlic), 1);
        // The counts are per area: 8 crabs in every start area and 4 on every side, then one group
        // of three on a single random side.
        generator.StartSpawn(Index(ObjectName::Crab), 8);
        generator.Spawn(Index(ObjectName::Crab), 4);
        generator.SpawnGroupRandomDirection(Index(ObjectName::FireMan), 3, 1);
    };
}
