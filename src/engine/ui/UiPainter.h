#pragma once
// What a UiGraphic draws with: the renderer, the canvas's scale and the cache of text textures.
// Graphics describe their pieces as rectangles in their object's own space (canvas units, y up);
// the painter maps them onto the output through the object's screen map.
//
//   void MyGraphic::Draw(engine::UiPainter& painter) const {
//       engine::ScreenMap map = rectTransform.screenMap();
//       painter.DrawTexture(map, texture, source, rectTransform.rect(), tintedColor());
//   }

#include "engine/render/Renderer.h"
#include "engine/scene/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class TextTextureCache;
struct TextKey;
struct TextTexture;

class UiPainter {
public:
    UiPainter(Renderer& renderer, TextTextureCache& texts, float scaleFactor)
        : renderer_(renderer), texts_(texts), scaleFactor_(scaleFactor) {}

    // The cached texture of a rendered text (null for text that shows nothing).
    const TextTexture* Text(const TextKey& key);
    // Output pixels per canvas unit.
    float scaleFactor() const { return scaleFactor_; }

    // The `source` pixels of a texture stretched over a local rectangle (rotated and mirrored with
    // its object). Nothing for an invalid texture, an empty source or a see-through tint.
    void DrawTexture(const ScreenMap& map, TextureId texture, RectI source, RectF local, Color tint);
    // A plain rectangle over the screen bounds of a local rectangle.
    void FillRect(const ScreenMap& map, RectF local, Color color);
    // Output pixels, unrotated: for text drawn one texture pixel to one output pixel.
    void DrawTextureAt(TextureId texture, RectI source, RectF destination, Color tint);

private:
    Renderer& renderer_;
    TextTextureCache& texts_;
    float scaleFactor_;
};

}  // namespace engine
