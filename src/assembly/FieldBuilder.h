#pragma once
// Builds the endless ground from assets/scene/field.json:
//
//   engine::SceneObject& field = BuildField(scene, fieldJson, sprites, *mapManager);
//
// Makes a root object "Field" holding nine tiles "FieldTile0".."FieldTile8" in a 3x3 grid around
// the origin (row by row from the bottom left), each with its ground sprite, a Field behaviour and
// scattered decorations (MapBlock children); no collider: the MapManager finds the hero's tile from
// its position. Sets the MapManager's fieldSize and fieldList.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
class SceneObject;
class SpriteLibrary;
}  // namespace engine

class MapManager;

engine::SceneObject& BuildField(engine::Scene& scene, const nlohmann::json& data,
                                const engine::SpriteLibrary& sprites, MapManager& mapManager);
