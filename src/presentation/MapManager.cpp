#include "presentation/MapManager.h"

#include <cmath>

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

void MapManager::Update() {
    const engine::SceneObject* walker = hero.get();
    if (!walker || !walker->activeInHierarchy()) return;
    const engine::Vec3 at = walker->position();
    const float half = fieldSize / 2;
    auto holds = [&](engine::Vec3 centre) {
        return std::abs(at.x - centre.x) <= half && std::abs(at.y - centre.y) <= half;
    };
    // On a seam the hero stays on the tile it was on, so the grid never flips back and forth.
    if (holds(currentFieldPos)) return;
    for (const auto& tile : fieldList) {
        if (tile && holds(tile->position())) {
            MoveField(tile->position());
            return;
        }
    }
}

void MapManager::MoveField(engine::Vec3 position) {
    const engine::Vec3 current = currentFieldPos;
    if (engine::SqrLength(position - current) < 1e-10f) return;

    const float jump = kGridTiles * fieldSize;
    // Columns first, then rows. A step through a tile corner changes both at once; wrapping the
    // rows too keeps ground on every side of the hero after such a step.
    const bool movedColumns = WrapAlong(&engine::Vec3::x, position, current, jump);
    const bool movedRows = WrapAlong(&engine::Vec3::y, position, current, jump);
    // A tile that differs only in depth is the same place on the ground.
    if (movedColumns || movedRows) currentFieldPos = position;
}

bool MapManager::WrapAlong(float engine::Vec3::*axis, engine::Vec3 position, engine::Vec3 current,
                           float jump) {
    if (position.*axis == current.*axis) return false;
    WrapBehind(axis, current.*axis, position.*axis > current.*axis ? jump : -jump);
    return true;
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
