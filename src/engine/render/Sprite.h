#pragma once
// A sprite: one frame of a texture, with the point it is placed by and its size in world units.
// Sprites come from the SpriteLibrary (SpriteLibrary.h) and are plain values: copy them freely.
//
//   const engine::Sprite* gem = library.Find("gem_blue", 0);
//   if (gem) spriteRenderer.sprite = *gem;
//
// The pivot is a fraction of the frame from its top-left corner, y down: {0.5, 0.5} is the centre,
// {0.5, 1} the middle of the bottom edge. A frame `pixelsPerUnit` pixels wide is one world unit
// wide at scale 1; the game's art is drawn at kPixelsPerUnit (2 art pixels = 1 world unit).

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Math.h"

namespace engine {

struct Sprite {
    static constexpr float kPixelsPerUnit = 2;

    TextureId texture;  // invalid when the library was loaded without a renderer (headless)
    RectI source;       // the frame's pixels in the texture; set even without a texture
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kPixelsPerUnit;
    std::string sheet;  // where the frame came from, for the animator and for logs
    int frame = 0;

    // Names a frame (even without a texture, headless).
    bool valid() const { return source.w > 0 && source.h > 0 && pixelsPerUnit > 0; }
    // Width and height in world units at scale 1.
    Vec2 worldSize() const {
        return {static_cast<float>(source.w) / pixelsPerUnit, static_cast<float>(source.h) / pixelsPerUnit};
    }
};

}  // namespace engine
