#pragma once
// A spawn area: the rectangle between two corner points, in which templates are cloned at
// uniformly random points, singly or in loose groups, under the game controller's enemy field.
//
//   auto& area = scene.CreateObject("RightArea", &camera).AddComponent<Spawner>();
//   area.rangeA = &scene.CreateObject("A", &area.sceneObject());   // corners in any order
//   area.rangeB = &scene.CreateObject("B", &area.sceneObject());
//   area.SpawnObject(crabTemplate, 3);          // three crabs somewhere in the area
//   area.SpawnGroupObject(fireManTemplate, 3, 1);  // one group of three
//
// The corners are read in world coordinates at each spawn, so an area hung on a moving object
// spawns around that object's current place. Only their x and y count.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class Spawner : public engine::Cloneable<Spawner> {
public:
    engine::Ref<engine::SceneObject> rangeA;  // one corner
    engine::Ref<engine::SceneObject> rangeB;  // the opposite corner

    // `quantity` single clones; none for 0 or less.
    void SpawnObject(const engine::SceneObject& objectTemplate, int quantity);
    // `quantity` groups of `size` members each.
    void SpawnGroupObject(const engine::SceneObject& objectTemplate, int size, int quantity);
    // One clone at a random point of the area.
    void RandomInstantiate(const engine::SceneObject& objectTemplate);
    // One group: a random walk from a random point of the area, each member up to kGroupStep
    // units on each axis from the one before; members may stray outside the area.
    void RandomGroupInstantiate(const engine::SceneObject& objectTemplate, int memberCount);

    static constexpr float kGroupStep = 50;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Vec2 RandomPoint() const;
    static void Clone(const engine::SceneObject& objectTemplate, engine::Vec2 point);
};
