/*
 * Maps rectangles in an object's local space to output pixels and hands them to the renderer,
 * dropping empty or see-through ones first; text textures come from the shared cache.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>

#include "engine/ui/TextTextureCache.h"

namespace engine {

void UiPainter::DrawTexture(const ScreenMap& map, TextureId texture, RectI source, RectF local, Color tint) {
    if (!texture.valid() || source.w <= 0 || source.h <= 0 || tint.a <= 0) return;
    if (local.w <= 0 || local.h <= 0) return;
    // Each corner is mapped by itself, clockwise from the local top left, so rotation and
    // mirroring carry through to the quad.
    const Vec2 corners[4] = {map({local.x, local.y + local.h}), map({local.x + local.w, local.y + local.h}),
                             map({local.x + local.w, local.y}), map({local.x, local.y})};
    renderer_.DrawQuad(texture, source, corners, tint);
}

void UiPainter::FillRect(const ScreenMap& map, RectF local, Color color) {
    if (color.a <= 0 || local.w <= 0 || local.h <= 0) return;
    Vec2 a = map({local.x, local.y});
    Vec2 b = map({local.x + local.w, local.y + local.h});
    Vec2 c = map({local.x, local.y + local.h});
    Vec2 d = map({local.x + local.w, local.y});
    // Once rotated, any corner can be the outermost: a 10 by 10 square turned 45 degrees at scale
    // 1 fills a box about 14.1 wide.
    float left = std::min({a.x, b.x, c.x, d.x}), right = std::max({a.x, b.x, c.x, d.x});
    float top = std::min({a.y, b.y, c.y, d.y}), bottom = std::max({a.y, b.y, c.y, d.y});
    renderer_.FillRect({left, top, right - left, bottom - top}, color);
}

const TextTexture* UiPainter::Text(const TextKey& key) {
    return texts_.Get(renderer_, key);
}

void UiPainter::DrawTextureAt(TextureId texture, RectI source, RectF destination, Color tint) {
    if (!texture.valid() || tint.a <= 0) return;
    renderer_.DrawQuad(texture, source, destination, tint);
}

}  // namespace engine
