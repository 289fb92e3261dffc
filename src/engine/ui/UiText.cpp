#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextTextureCache.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

int Column(TextAlign a) {
    return static_cast<int>(a) % 3;  // 0 left, 1 centre, 2 right
}

int Row(TextAlign a) {
    return static_cast<int>(a) / 3;  // 0 top, 1 middle, 2 bottom
}

// Where a block of this size goes inside bounds, by one coordinate: start, middle or end.
float Place(float from, float length, float size, int where) {
    return std::round(where == 0 ? from : where == 1 ? from + (length - size) / 2 : from + length - size);
}

}  // namespace

Vec2 UiText::preferredSize() const {
    const Canvas* canvas = sceneObject().GetComponentInParent<Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1;
    int w = 0, h = 0;
    UiFonts::Measure(face(), static_cast<int>(std::lround(fontSize * scale)), text, w, h);
    return {w / scale, h / scale};
}

void UiText::Draw(UiPainter& painter) const {
    const auto* rt = sceneObject().GetComponent<RectTransform>();
    Color tint = tintedColor();
    if (!rt || text.empty() || tint.a <= 0) return;
    // Text is rendered at the canvas's scale and stretched by the object's own scale, so a label
    // that pulses or pops in is rendered once.
    float canvasPx = painter.scaleFactor();
    ScreenMap map = rt->screenMap();
    float stretch = Length(map.xAxis) / canvasPx;
    RectF r = rt->rect();
    TextKey key{text,
                face(),
                static_cast<int>(std::lround(fontSize * canvasPx)),
                0,
                wrap ? static_cast<int>(r.w * canvasPx) : 0,
                static_cast<TextLineAlign>(Column(alignment))};
    if (key.pixelSize <= 0 || stretch <= 0) return;
    const TextTexture* glyphs = painter.Text(key);
    if (!glyphs) return;

    // The rectangle's bounds on screen, and the block placed in them.
    const Vec2 corners[4] = {map({r.x, r.y}), map({r.x + r.w, r.y}), map({r.x, r.y + r.h}),
                             map({r.x + r.w, r.y + r.h})};
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (Vec2 c : corners) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        top = std::min(top, c.y), bottom = std::max(bottom, c.y);
    }
    float w = glyphs->width * stretch, h = glyphs->height * stretch;
    float x = Place(left, right - left, w, Column(alignment));
    float y = Place(top, bottom - top, h, Row(alignment));

    if (outline) {
        key.outlinePx = std::max(1, static_cast<int>(std::lround(outlineWidth * canvasPx)));
        if (const TextTexture* rim = painter.Text(key)) {
            float grow = key.outlinePx * stretch;
            // The rim fades more slowly than the letters: a fading label keeps its dark edge, so
            // it never melts into a light ground.
            Color rimColor = outlineColor;
            rimColor.a *= std::sqrt(std::max(tint.a, 0.0f));
            painter.DrawTextureAt(rim->texture, {0, 0, rim->width, rim->height},
                                  {x - grow, y - grow, rim->width * stretch, rim->height * stretch},
                                  rimColor);
        }
    }
    painter.DrawTextureAt(glyphs->texture, {0, 0, glyphs->width, glyphs->height}, {x, y, w, h}, tint);
}

}  // namespace engine
