/*
 * Picks random points between two corners and instantiates templates there. Single spawns draw a
 * fresh point for each clone, while a group draws one starting point and wanders on from it. Both
 * end in Clone, which reads GameManager::Inst directly, so that manager has to exist before the
 * first spawn.
 */
#include "enemies/Spawner.h"

#include "core/GameManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"

void Spawner::RemapReferences(const engine::CloneMap& map) {
    map.Remap(rangeA);
    map.Remap(rangeB);
}

void Spawner::SpawnObject(const engine::SceneObject& objectTemplate, int quantity) {
    for (int i = 0; i < quantity; ++i)
        RandomInstantiate(objectTemplate);
}

void Spawner::SpawnGroupObject(const engine::SceneObject& objectTemplate, int size, int quantity) {
    for (int i = 0; i < quantity; ++i)
        RandomGroupInstantiate(objectTemplate, size);
}

void Spawner::RandomInstantiate(const engine::SceneObject& objectTemplate) {
    Clone(objectTemplate, RandomPoint());
}

void Spawner::RandomGroupInstantiate(const engine::SceneObject& objectTemplate, int memberCount) {
    // The offsets add up in point, so the first member is already displaced and the third can be
    // up to 150 units from the start on each axis.
    engine::Vec2 point = RandomPoint();
    for (int i = 0; i < memberCount; ++i) {
        point.x += engine::Random::Range(-kGroupStep, kGroupStep);
        point.y += engine::Random::Range(-kGroupStep, kGroupStep);
        Clone(objectTemplate, point);
    }
}

engine::Vec2 Spawner::RandomPoint() const {
    // A missing corner falls back to the area object's own position.
    const engine::Vec3 a = rangeA ? rangeA->position() : sceneObject().position();
    const engine::Vec3 b = rangeB ? rangeB->position() : sceneObject().position();
    const float x = engine::Random::Range(a.x, b.x);
    const float y = engine::Random::Range(a.y, b.y);
    return {x, y};
}

void Spawner::Clone(const engine::SceneObject& objectTemplate, engine::Vec2 point) {
    engine::Instantiate(objectTemplate, {point.x, point.y, 0}, objectTemplate.localRotation(),
                        GameManager::Inst->enemyField.get());
}
