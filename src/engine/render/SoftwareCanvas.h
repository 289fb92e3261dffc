#pragma once
// Draws upright textured quads and plain rectangles straight into the pixels of an RGBA32
// surface: how the offscreen software target draws the game's pixel art. It walks each sprite
// row's visible runs (SoftwareTexture), copies opaque pixels and blends only the see-through ones
// and those of faded or additive draws, so a frame costs about what its visible pixels cost.
//
//   engine::SoftwareCanvas canvas(surface);            // SDL_PIXELFORMAT_RGBA32, kept by the caller
//   canvas.SetClip({0, 0, 540, 960});
//   if (!canvas.DrawQuad(texture, {0, 0, 16, 16}, corners, {255, 255, 255, 255}, engine::BlendMode::Alpha))
//       ...                                            // turned: not ours to draw, draw it otherwise
//   canvas.FillRect(rectangleCorners, {0, 0, 0, 128});
//
// Pixels and blending follow SDL's software renderer: a rectangle with whole-pixel corners covers
// the pixels whose centres lie inside it, each showing the nearest source pixel; the tint
// multiplies the source, then "alpha" blends it over what is below and "additive" adds it on top.
// A mirrored rectangle is the mirror image of the upright one (SDL's own mirrored copy drops a
// column of the source).

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareTexture.h"

struct SDL_Surface;

namespace engine {

class SoftwareCanvas {
public:
    explicit SoftwareCanvas(SDL_Surface* target);

    // Where drawing may land, in surface pixels; cut to the surface.
    void SetClip(RectI clip);

    // `corners` are whole pixels, clockwise from the source's top-left (as Renderer::DrawQuad has
    // them). Mirrored rectangles are drawn; false, drawing nothing, if the corners are not an
    // upright rectangle.
    bool DrawQuad(const SoftwareTexture& texture, RectI source, const Vec2 corners[4], Rgba8 tint,
                  BlendMode blend);
    // Alpha-blended; `corners` as for DrawQuad, the top-left one first. False, drawing nothing,
    // if they are not whole pixels.
    bool FillRect(const Vec2 corners[4], Rgba8 colour);

private:
    struct Span {
        int begin, end;
    };
    Rgba8* Row(int y) const;
    Span ClipX(int begin, int end) const;
    Span ClipY(int begin, int end) const;
    // The texture column shown at each column of `span`, the visible part of a destination
    // `destinationW` wide at destinationX showing the source's columns.
    void MapColumns(Span span, RectI source, int destinationX, int destinationW, bool mirror);
    // The columns of the last mapped span that show the run's pixels.
    Span Showing(SoftwareTexture::Run run, RectI source, bool mirror) const;

    SDL_Surface* target_;
    RectI clip_;
    std::vector<int> columns_;  // the texture column drawn at each visible destination column
    std::vector<int> edges_;    // where the source's columns begin among them (MapColumns)
};

}  // namespace engine
