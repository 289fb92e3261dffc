/*
 * Turns the scene's sorted sprite list into quads on the renderer. Draw finds the main camera,
 * gives it the current viewport and walks the list; a sprite's world corners are projected, tested
 * against that viewport and drawn. The viewport must be set before the walk, since culling reads
 * it back from the camera.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteDrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Compares bounding boxes, so a rotated quad near a corner may pass without being visible.
// Touching an edge counts as outside: with x 0 and w 100, corners spanning 100 to 120 are
// rejected.
bool Outside(const Vec2 corners[4], RectF area) {
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return maxX <= area.x || minX >= area.x + area.w || maxY <= area.y || minY >= area.y + area.h;
}

void DrawSprite(Renderer& renderer, const Camera& camera, const SpriteRenderer& sprite) {
    const Sprite& s = sprite.sprite;
    if (!s.valid() || !renderer.HasTexture(s.texture) || sprite.color.a <= 0) return;
    const float depth = sprite.sceneObject().position().z;
    Vec2 world[4];
    sprite.WorldCorners(world);
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = camera.WorldToScreenPoint({world[i].x, world[i].y, depth});
        // One corner beyond a clip plane drops the whole sprite; quads are not cut at the plane.
        if (p.z < camera.nearClipPlane || p.z > camera.farClipPlane) return;
        screen[i] = p.xy();
    }
    if (Outside(screen, camera.pixelRect)) return;
    renderer.DrawQuad(s.texture, s.source, screen, sprite.color, BlendMode::Alpha);
    if (sprite.material == Material::Garlic)
        renderer.DrawQuad(s.texture, s.source, screen, sprite.color, BlendMode::Additive);
}

}  // namespace

void WorldRenderer::Draw(Renderer& renderer, Scene& scene) const {
    Camera* camera = Camera::main(scene);
    if (!camera) return;
    camera->pixelRect = renderer.viewport();
    SpriteDrawList* list = scene.FindSystem<SpriteDrawList>();
    if (!list) return;
    for (const SpriteRenderer* sprite : list->Sorted())
        DrawSprite(renderer, *camera, *sprite);
}

}  // namespace engine
