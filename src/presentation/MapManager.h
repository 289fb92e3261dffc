#pragma once
// Keeps the ground endless: the nine ground tiles sit in a 3x3 grid around the hero, and whenever
// the hero reaches another tile the column or row farthest behind it jumps to the front.
//
//   map.hero = &heroObject;                         // each frame the tile under it is looked up
//   MapManager::Inst->MoveField(tile.position());   // the hero stands on this tile
//   MapManager::Inst->FieldReset();                 // run start: every tile back in its place
//
// Every tile carries a Field behaviour; fieldList lists the tiles' objects. Which tile the hero
// stands on is worked out from its position and the tiles' squares, so the ground meets nothing
// else: no enemy or pickup ever pairs with it.

#include <vector>

#include "framework/SingletonManager.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class MapManager : public SingletonManager<MapManager> {
public:
    float fieldSize{};  // edge of one tile, and the spacing of the grid (world units)
    std::vector<engine::Ref<engine::SceneObject>> fieldList;
    engine::Vec3 currentFieldPos{};  // the tile the hero was last reported on
    engine::Ref<engine::SceneObject> hero;  // moves the field while active

    // Every tile back to where it stood when the scene began.
    void FieldReset();
    // The hero stands on the tile at `position`.
    void MoveField(engine::Vec3 position);

protected:
    void ManagerAwake() override { currentFieldPos = {0, 0, 0}; }
    // Reports the tile whose square holds the active hero's position (edges included), unless the
    // current one still does.
    void Update() override;

private:
    // Moves every tile lying strictly behind `edge` (behind as seen along `step`) by `step` on
    // that axis, to the front of the grid.
    // Wraps along one axis when the hero has stepped onto another tile on it; true if it did.
    bool WrapAlong(float engine::Vec3::*axis, engine::Vec3 position, engine::Vec3 current, float jump);
    void WrapBehind(float engine::Vec3::*axis, float edge, float step);
};
