// The canvas draws what SDL's software renderer draws: the same quads sent to both, over the same
// busy background, must give the same pixels, whatever the scale, mirroring, tint, blend or clip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RgbaImage.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/SoftwareTexture.h"

namespace engine {
namespace {

constexpr int kWidth = 64, kHeight = 48;
constexpr Rgba8 kWhite{255, 255, 255, 255};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A 9x6 sheet: two frames side by side, with transparent holes and see-through pixels as text
// edges have.
RgbaImage Sheet() {
    // Colours fit in a byte at the far corner: at x = 8, y = 5 they are 240, 200 and 40. A larger
    // sheet would need other factors, or the casts would wrap.
    RgbaImage image(9, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 9; ++x) {
            // The holes shift from row to row: columns 0 and 5 in row 0, columns 3 and 8 in row 1.
            // A source read one row or column off therefore changes which pixels stay background.
            if ((x + 2 * y) % 5 == 0) continue;  // transparent
            // For example 7,1 gives 7 % 4 = 3 and so alpha 96, while 3,1 never gets here because
            // it is a hole.
            const auto alpha = static_cast<std::uint8_t>((x * y) % 4 == 3 ? 96 : 255);
            image.Set(x, y,
                      {static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(40 * y),
                       static_cast<std::uint8_t>(200 - 20 * x), alpha});
        }
    }
    return image;
}

SurfacePtr Background() {
    // RGBA32 names the byte order in memory, red first on any platform, which is what lets the
    // pixels be treated as Rgba8.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    for (int y = 0; y < kHeight; ++y) {
        // Rows are stepped by pitch in bytes, since SDL may pad a row beyond its visible pixels.
        auto* row =
            reinterpret_cast<Rgba8*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        // The largest values are 4 * 63 = 252 and 5 * 47 = 235, so red and green do not wrap.
        // Nearly every position has its own colour, so a shifted or mirrored result cannot pass by
        // chance. Alpha is opaque throughout.
        for (int x = 0; x < kWidth; ++x)
            row[x] = {static_cast<std::uint8_t>(4 * x), static_cast<std::uint8_t>(5 * y),
                      static_cast<std::uint8_t>((x * y) % 256), 255};
    }
    return surface;
}

// One drawing case. The corners follow the picture, not the screen: corner 0 is where the source's
// top-left lands, even if that is on the right. DrawWithSdl recognises mirroring from this order.
struct Quad {
    const char* name;
    RectI source;
    Vec2 corners[4];  // clockwise from the source's top-left
    Rgba8 tint = kWhite;
    BlendMode blend = BlendMode::Alpha;
};

// Passing left greater than right, or top greater than bottom, gives a mirrored quad; nothing
// sorts the edges. Tint and blend stay at their defaults, and callers change them afterwards.
Quad Upright(const char* name, RectI source, float left, float top, float right, float bottom) {
    return {name, source, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

// Turns the picture over, left to right and top to bottom as asked.
void Mirror(SDL_Surface* surface, bool acrossX, bool acrossY) {
    // The whole picture is copied first, because writing in place would overwrite pixels still to
    // be read from the other side. The copy is packed at kWidth per row, whatever the surface's
    // pitch. Mirroring twice the same way gives back the original, which DrawWithSdl relies on.
    std::vector<Rgba8> copy(kWidth * kHeight);
    auto at = [&](int x, int y) {
        return reinterpret_cast<Rgba8*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch) + x;
    };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            copy[y * kWidth + x] = *at(acrossX ? kWidth - 1 - x : x, acrossY ? kHeight - 1 - y : y);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            *at(x, y) = copy[y * kWidth + x];
}

// What SDL's software renderer makes of the quad. A mirrored quad is the mirror image of the upright
// one drawn over the mirrored background (SDL's own mirrored copy loses a column of the source).
void DrawWithSdl(SDL_Surface* target, const RgbaImage& sheet, Quad quad, SDL_Rect clip) {
    // Corner 1 left of corner 0 means mirrored left to right; corner 3 above corner 0 means upside
    // down. This holds only for quads with upright sides.
    const bool acrossX = quad.corners[1].x < quad.corners[0].x,
               acrossY = quad.corners[3].y < quad.corners[0].y;
    Mirror(target, acrossX, acrossY);
    // Corners are edges between pixels, so they turn about kWidth, not kWidth - 1 as the pixels in
    // Mirror do. Edges 40 and 13 become 24 and 51: still 27 wide, now in ascending order.
    for (Vec2& corner : quad.corners)
        corner = {acrossX ? kWidth - corner.x : corner.x, acrossY ? kHeight - corner.y : corner.y};
    // The renderer draws straight into the target's pixels, so the picture must be mirrored before
    // any drawing and mirrored back only after it is finished.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             sheet.Width(), sheet.Height());
    SDL_UpdateTexture(texture, nullptr, sheet.Data(), sheet.Pitch());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture,
                            quad.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // The clip is not mirrored along with the quad, so for a mirrored quad it has to be the same
    // from both sides, as the whole surface is.
    SDL_RenderSetClipRect(renderer, &clip);
    // SDL_RenderGeometry takes texture coordinates as fractions of the texture. The frame at 4,1
    // sized 5x4 in the 9x6 sheet runs from 4/9 to 1 across and from 1/6 to 5/6 down.
    const float u[2] = {float(quad.source.x) / sheet.Width(),
                        float(quad.source.x + quad.source.w) / sheet.Width()};
    const float v[2] = {float(quad.source.y) / sheet.Height(),
                        float(quad.source.y + quad.source.h) / sheet.Height()};
    const SDL_FPoint uv[4] = {{u[0], v[0]}, {u[1], v[0]}, {u[1], v[1]}, {u[0], v[1]}};
    const SDL_Color colour{quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {{quad.corners[i].x, quad.corners[i].y}, colour, uv[i]};
    // Two triangles that share the diagonal from corner 0 to corner 2 cover the quad.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    EXPECT_EQ(SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6), 0) << SDL_GetError();
    // SDL queues drawing commands; without the flush the pixels might not be there yet when they
    // are read or mirrored back.
    SDL_RenderFlush(renderer);
    // The texture goes first, since destroying a renderer also frees the textures that belong to
    // it.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    Mirror(target, acrossX, acrossY);
}

std::string Bytes(const std::uint8_t* p) {
    return std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]) + " " +
           std::to_string(p[3]);
}

// Pixels that differ by more than rounding in any channel (SDL's copies at one to one blend a
// little less exactly, leaving an opaque background at 253), with the first one named.
std::string Differences(SDL_Surface* got, SDL_Surface* expected) {
    int count = 0;
    std::string first;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Each surface uses its own pitch, as the two need not be padded alike.
            const auto* a = static_cast<std::uint8_t*>(got->pixels) + y * got->pitch + 4 * x;
            const auto* b = static_cast<std::uint8_t*>(expected->pixels) + y * expected->pitch + 4 * x;
            bool same = true;
            for (int c = 0; c < 4; ++c)
                same = same && std::abs(a[c] - b[c]) <= 2;
            if (same) continue;
            // The count is raised for each differing pixel, but only the first is described, which
            // keeps a failure message short.
            if (count++ == 0)
                first = " first at " + std::to_string(x) + "," + std::to_string(y) + ": " + Bytes(a) +
                        " against " + Bytes(b);
        }
    }
    // An empty string means the pictures agree. Comparing with "" makes a failed test print the
    // count and the first pixel.
    return count == 0 ? "" : std::to_string(count) + " pixels differ;" + first;
}

TEST(SoftwareCanvas, DrawsTheSamePixelsAsSdlsSoftwareRenderer) {
    // The frame's right edge, 4 + 5 = 9, lies on the sheet's edge, while its other sides border on
    // pixels that must not be drawn in.
    const RectI whole{0, 0, 9, 6}, frame{4, 1, 5, 4};
    // Sizes set the scale: 9x6 onto 27x18 is exactly three times, the 5x4 frame onto 13x11 is 2.6
    // by 2.75, and 9x6 onto 6x4 drops source pixels. The quad past every edge spans -6 to 70 and
    // -4 to 60, so the source must start partway in.
    Quad quads[] = {
        Upright("one to one", whole, 3, 4, 12, 10),
        Upright("three times", whole, 2, 3, 29, 21),
        Upright("a frame at a scale that is no whole number", frame, 5, 2, 18, 13),
        Upright("shrunk", whole, 10, 10, 16, 14),
        Upright("mirrored", whole, 40, 5, 13, 23),
        Upright("upside down and mirrored", frame, 50, 40, 30, 20),
        Upright("past every edge", whole, -6, -4, 70, 60),
        Upright("wholly outside the clip", whole, 0, 0, 2, 2),
    };
    Quad tinted = Upright("tinted", whole, 7, 7, 34, 25);
    tinted.tint = {255, 128, 40, 255};
    Quad faded = tinted;
    faded.name = "tinted and faded";
    // The alpha of the tint fades the sheet's own alpha further, so holes, see-through and opaque
    // pixels are all blended at this strength.
    faded.tint.a = 120;
    Quad added = Upright("additive", frame, 3, 3, 33, 27);
    added.blend = BlendMode::Additive;
    Quad addedFaded = added;
    addedFaded.name = "additive and faded";
    addedFaded.tint = {90, 255, 255, 100};
    const SDL_Rect clip{0, 0, kWidth, kHeight};

    const RgbaImage sheet = Sheet();
    const SoftwareTexture texture(sheet);
    for (const Quad& quad : {quads[0], quads[1], quads[2], quads[3], quads[4], quads[5], quads[6], quads[7],
                             tinted, faded, added, addedFaded}) {
        // Both start from a new background for each quad, so a difference belongs to that quad
        // alone.
        SurfacePtr ours = Background(), sdls = Background();
        SoftwareCanvas canvas(ours.get());
        canvas.SetClip({clip.x, clip.y, clip.w, clip.h});
        // True means the canvas drew the quad itself. Without this check, a refused quad would
        // show up only as missing pixels.
        EXPECT_TRUE(canvas.DrawQuad(texture, quad.source, quad.corners, quad.tint, quad.blend)) << quad.name;
        DrawWithSdl(sdls.get(), sheet, quad, clip);
        EXPECT_EQ(Differences(ours.get(), sdls.get()), "") << quad.name;
    }
}

// False is the canvas's way of handing a shape back to its caller, who may then draw it by other
// means. A refusal must therefore come before any pixel is written.
TEST(SoftwareCanvas, LeavesTurnedQuadsAndCornersOffThePixelsToSdl) {
    SurfacePtr surface = Background(), untouched = Background();
    SoftwareCanvas canvas(surface.get());
    const SoftwareTexture texture(Sheet());
    // A diamond: each side runs diagonally, so no two neighbouring corners share an x or a y.
    const Vec2 turned[4] = {{20, 4}, {30, 14}, {20, 24}, {10, 14}};
    const Vec2 fractional[4] = {{2.5f, 2}, {12.5f, 2}, {12.5f, 8}, {2.5f, 8}};
    EXPECT_FALSE(canvas.DrawQuad(texture, {0, 0, 9, 6}, turned, kWhite, BlendMode::Alpha));
    EXPECT_FALSE(canvas.DrawQuad(texture, {0, 0, 9, 6}, fractional, kWhite, BlendMode::Alpha));
    const Vec2 upright[4] = {{2, 2}, {12, 2}, {12, 8}, {2, 8}};
    // Columns 5 to 14 are asked of a sheet 9 wide, although the corners themselves would be
    // accepted.
    EXPECT_FALSE(
        canvas.DrawQuad(texture, {5, 0, 9, 6}, upright, kWhite, BlendMode::Alpha));  // past the sheet
    const float nan = std::nanf("");
    // Comparisons with NaN are false, so a check that only looks for bad values can let it
    // through, and converting it to an integer is undefined.
    const Vec2 undefined[4] = {{nan, 2}, {12, 2}, {12, nan}, {nan, nan}};
    EXPECT_FALSE(canvas.DrawQuad(texture, {0, 0, 9, 6}, undefined, kWhite, BlendMode::Alpha));
    EXPECT_FALSE(canvas.FillRect(undefined, kWhite));
    EXPECT_FALSE(canvas.FillRect(fractional, kWhite));
    // Six refused calls in a row must have left the background as it was.
    EXPECT_EQ(Differences(surface.get(), untouched.get()), "");
}

TEST(SoftwareCanvas, FillsRectanglesAsSdlDoes) {
    for (const Rgba8 colour : {Rgba8{200, 30, 60, 255}, Rgba8{10, 250, 90, 128}, Rgba8{0, 0, 0, 178}}) {
        SurfacePtr ours = Background(), sdls = Background();
        SoftwareCanvas canvas(ours.get());
        canvas.SetClip({0, 0, 40, 40});
        // The same area as the SDL rectangle below, given by its edges: -5 + 30 = 25 and 6 + 50 =
        // 56. With the 40x40 clip, columns 0 to 24 and rows 6 to 39 remain.
        const Vec2 corners[4] = {{-5, 6}, {25, 6}, {25, 56}, {-5, 56}};
        EXPECT_TRUE(canvas.FillRect(corners, colour));
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls.get());
        const SDL_Rect clip{0, 0, 40, 40}, area{-5, 6, 30, 50};
        SDL_RenderSetClipRect(renderer, &clip);
        // A renderer's draw blend mode starts as none, which would write the half-transparent
        // colours over the background instead of mixing them.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRect(renderer, &area);
        SDL_RenderFlush(renderer);
        SDL_DestroyRenderer(renderer);
        EXPECT_EQ(Differences(ours.get(), sdls.get()), "") << int(colour.a);
    }
}

}  // namespace
}  // namespace engine
