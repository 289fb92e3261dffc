#pragma once
// Draws upright textured quads and plain rectangles straight into the pixels of a 32-bit surface:
// how the offscreen target, and a window drawn by SDL's software renderer, draw the game's pixel
// art. It walks each sprite
// row's visible runs (SoftwareTexture), copies opaque pixels and blends only the see-through ones
// and those of faded or additive draws, so a frame costs about what its visible pixels cost.
//
//   if (engine::SoftwareCanvas::OrderOf(surface))       // a format it draws into
//       engine::SoftwareCanvas canvas(surface);         // the surface kept by the caller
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

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareTexture.h"

struct SDL_Surface;

namespace engine {

class SoftwareCanvas {
public:
    // The byte order of a surface the canvas can draw into: 32 bits a pixel, alpha or nothing in
    // the fourth byte. None for any other.
    static std::optional<ByteOrder> OrderOf(const SDL_Surface* surface);

    // `target` is a surface OrderOf accepts.
    explicit SoftwareCanvas(SDL_Surface* target);
    // The order the textures drawn must be in: the target's.
    ByteOrder order() const { return order_; }
    // Draws into another surface from now on (a window's, after a resize); false, keeping the old
    // one, unless it has the same order. The clip becomes the whole surface.
    bool SetTarget(SDL_Surface* target);

    // Where drawing may land, in surface pixels; cut to the surface.
    void SetClip(RectI clip);

    // `corners` are whole pixels, clockwise from the source's top-left (as Renderer::DrawQuad has
    // them). Mirrored rectangles are drawn; false, drawing nothing, if the corners are not an
    // upright rectangle. Colours are red, green, blue, alpha, whatever the order.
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
    ByteOrder order_;
    RectI clip_;
    std::vector<int> columns_;  // the texture column drawn at each visible destination column
    std::vector<int> edges_;    // where the source's columns begin among them (MapColumns)
};

}  // namespace engine
