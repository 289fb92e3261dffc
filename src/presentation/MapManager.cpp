#include "presentation/MapManager.h"

#include "presentation/Field.h"

namespace {

// A tile that moves around the hero jumps over the whole 3x3 grid.
constexpr float kGridTiles = 3;

}  // namespace

void MapManager::FieldReset() {
    for (const auto& tile : fieldList) {
        if (!tile) continue;
        if (Field* field = tile->GetComponent<Field>()) field->ResetPosition();
    }
}

void MapManager::MoveField(engine::Vec3 position) {
    const engine::Vec3 current = currentFieldPos;
    if (engine::SqrLength(position - current) < 1e-10f) return;

    const float jump = kGridTiles * fieldSize;
    bool moved = false;
    // Columns first, then rows. A step through a tile corner changes both at once; wrapping the
    // rows too keeps ground on every side of the hero after such a step.
    if (position.x > current.x) {
        WrapBehind(&engine::Vec3::x, current.x, jump);
        moved = true;
    } else if (position.x < current.x) {
        WrapBehind(&engine::Vec3::x, current.x, -jump);
        moved = true;
    }
    if (position.y > current.y) {
        WrapBehind(&engine::Vec3::y, current.y, jump);
        moved = true;
    } else if (position.y < current.y) {
        WrapBehind(&engine::Vec3::y, current.y, -jump);
        moved = true;
    }
    // A tile that differs only in depth is the same place on the ground.
    if (moved) currentFieldPos = position;
}

void MapManager::WrapBehind(float engine::Vec3::*axis, float edge, float step) {
    for (const auto& tile : fieldList) {
        if (!tile) continue;
        engine::Vec3 p = tile->position();
        const bool behind = step > 0 ? p.*axis < edge : p.*axis > edge;
        if (!behind) continue;
        p.*axis += step;
        tile->SetPosition(p);
    }
}
