/*
 * Ties a sprite to its scene object: enabling and disabling move it into and out of the scene's
 * draw list, and the geometry functions place its frame in the world. The bounds are built from
 * WorldCorners, so both agree on pivot, mirroring, scale and rotation.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/SpriteDrawList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SpriteRenderer::CreationStamp::CreationStamp() {
    static std::uint64_t next = 0;
    index = next++;
}

void SpriteRenderer::OnEnable() {
    scene().System<SpriteDrawList>().Add(*this);
}

void SpriteRenderer::OnDisable() {
    // Without a draw list in the scene there is nothing to leave.
    if (auto* list = scene().FindSystem<SpriteDrawList>()) list->Remove(*this);
}

void SpriteRenderer::WorldCorners(Vec2 corners[4]) const {
    const SceneObject& object = sceneObject();
    const Vec3 scale = object.lossyScale();
    // A 16 by 16 frame at 2 pixels per unit with pivot {0.5, 1} spans x -4 to 4 and y 0 to 8,
    // standing on its pivot.
    const float w = static_cast<float>(sprite.source.w) / sprite.pixelsPerUnit;
    const float h = static_cast<float>(sprite.source.h) / sprite.pixelsPerUnit;
    // The frame around its pivot in local units, y up; the pivot is measured y down.
    const float left = -sprite.pivot.x * w, right = (1 - sprite.pivot.x) * w;
    const float top = sprite.pivot.y * h, bottom = -(1 - sprite.pivot.y) * h;
    const float mirror = flipX ? -1.0f : 1.0f;
    const Vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    const Vec2 origin = object.position().xy();
    const float rotation = object.rotation();
    for (int i = 0; i < 4; ++i) {
        // Mirroring and scaling come before the turn, so they act along the sprite's own axes and
        // around its pivot.
        const Vec2 scaled{local[i].x * mirror * scale.x, local[i].y * scale.y};
        corners[i] = origin + Rotate(scaled, rotation);
    }
}

RectF SpriteRenderer::bounds() const {
    // An invalid sprite may have a pixelsPerUnit of 0, by which WorldCorners would divide.
    if (!sprite.valid()) {
        const Vec2 p = sceneObject().position().xy();
        return {p.x, p.y, 0, 0};
    }
    Vec2 c[4];
    WorldCorners(c);
    const auto [minX, maxX] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [minY, maxY] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
