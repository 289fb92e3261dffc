#pragma once
// A decoration on a ground tile (grass, rocks, flowers). At first activation it drops onto the
// ground plane, keeping its place on the tile, so that nothing placed on a tile floats above it.

#include "engine/scene/Behaviour.h"

class MapBlock : public engine::Cloneable<MapBlock> {
protected:
    void Start() override;
};
