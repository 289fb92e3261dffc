#pragma once
// Draws textured quads and plain rectangles through SDL2's renderer, batched by texture.
//
//   auto renderer = engine::Renderer::CreateForWindow(window.sdl());   // or CreateOffscreen(w, h)
//   engine::TextureId atlas = renderer->CreateTexture(image);          // nearest-neighbour, blended
//   renderer->BeginFrame(engine::Color::Rgb(0x203040));
//   renderer->DrawQuad(atlas, {0, 0, 16, 16}, engine::RectF{10, 10, 64, 64}, engine::Color::White());
//   renderer->FillRect({0, 0, 100, 20}, engine::Color{0, 0, 0, 0.5f});
//   renderer->EndFrame();                                              // flushes and presents
//
// Coordinates are output pixels, x right and y down, from the top-left corner of the window (or
// the offscreen surface). Quad corners snap to whole pixels: pixel art stays crisp, and every SDL
// renderer, the software one included, covers the same pixels. The game itself lives in viewport(): the
// largest portrait 9:16 area that fits the output, centred; the bars around it stay black and nothing draws
// into them.
//
// Draws appear in submission order. Consecutive draws with the same texture and blend mode are
// sent as one SDL_RenderGeometry batch. The offscreen renderer, and a window's where SDL draws in
// software, draw upright quads and rectangles into the pixels themselves (SoftwareCanvas.h): the
// pixels SDL's software renderer draws, several times faster; only turned quads go through SDL
// there.
//
// Screenshots: SavePng writes the last captured frame. An offscreen renderer captures every
// frame; a window renderer captures only the frame after CaptureNextFrame() (reading pixels back
// from the GPU every frame would cost too much).

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RgbaImage.h"
#include "engine/render/SoftwareTexture.h"
#include "engine/scene/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SoftwareCanvas;

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
};
struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
};

// A texture owned by a Renderer. The generation makes a handle to a destroyed texture detectably
// stale even when its slot has been reused: the renderer ignores it.
struct TextureId {
    int index = -1;
    int generation = 0;
    bool valid() const { return index >= 0; }
    friend bool operator==(TextureId, TextureId) = default;
};

enum class BlendMode {
    Alpha,     // ordinary see-through drawing
    Additive,  // adds the tinted texture's light onto what is below: brightens, never darkens
};

class Renderer {
public:
    // The game's portrait shape, width over height.
    static constexpr float kAspect = 9.0f / 16.0f;

    // A renderer for a window, synchronised to the display. Null (logged) on failure.
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window);
    // A software renderer drawing into a surface of its own; needs no video subsystem. It renders
    // the same bytes on every machine, so tests compare its pixels. Null (logged) on failure.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // --- Textures ---
    // An invalid id (logged) if the image is empty or SDL refuses it.
    TextureId CreateTexture(const RgbaImage& image);
    // Replaces the pixels; an image of another size recreates the texture under the same id.
    void UpdateTexture(TextureId texture, const RgbaImage& image);
    void DestroyTexture(TextureId texture);
    bool HasTexture(TextureId texture) const;

    // --- Output ---
    int outputWidth() const;
    int outputHeight() const;
    RectF viewport() const;
    // The portrait viewport for an output size: pure maths, shared with tests and tools.
    static RectF LetterboxViewport(int outputWidth, int outputHeight);
    // From now on the frame is laid out for another screen: viewport() is `viewport`, exactly, on
    // an output just large enough to hold it centred, and that output is shown scaled to fit the
    // real one, letterboxed. A replay draws the recorded screen so.
    void ShowAs(RectF viewport);

    // --- Frame ---
    // Clears the bars black and the viewport to `clear`, and clips every draw to the viewport.
    void BeginFrame(Color clear);
    // A textured quad; corners in output pixels, clockwise from top-left (source top-left,
    // top-right, bottom-right, bottom-left).
    void DrawQuad(TextureId texture, RectI source, const Vec2 corners[4], Color tint,
                  BlendMode blend = BlendMode::Alpha);
    void DrawQuad(TextureId texture, RectI source, RectF destination, Color tint, bool flipX = false,
                  BlendMode blend = BlendMode::Alpha);
    void FillRect(RectF destination, Color color);
    // Flushes what is batched; presents (window) or captures the frame (offscreen).
    void EndFrame();
    // Runs of draws sharing texture and blend since BeginFrame: each is one SDL_RenderGeometry call
    // where SDL draws them.
    int batchCount() const { return batchCount_; }

    // --- Screenshots ---
    void CaptureNextFrame() { captureNext_ = true; }
    // Writes the last captured frame as a PNG; false (logged) if there is none or writing fails.
    bool SavePng(const std::string& path);
    // The last captured frame's pixels (empty if none): what SavePng writes.
    RgbaImage CapturedFrame() const;

    SDL_Renderer* sdl() const { return renderer_; }

private:
    struct Slot {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int generation = 0;
        SoftwareTexture pixels;  // kept only where the canvas draws
    };
    Renderer(SDL_Renderer* renderer, SDL_Surface* surface);
    const Slot* Find(TextureId texture) const;
    SDL_Texture* MakeTexture(const RgbaImage& image) const;
    // Starts a new batch unless the open one has the same texture and blend mode.
    void Batch(int slot, BlendMode blend);
    // The canvas, ready to draw over everything sent before; null where SDL does all the drawing.
    SoftwareCanvas* Canvas();
    void PushQuad(const Vec2 corners[4], const Vec2 uv[4], Color tint);
    void Flush();
    void PresentShown();
    void Capture();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;          // the offscreen target; null for a window
    SDL_Window* window_ = nullptr;            // a window SDL draws in software
    std::unique_ptr<SoftwareCanvas> canvas_;  // draws into surface_ or window_'s pixels
    bool canvasOn_ = false;                   // for this frame
    // ShowAs's screen: its output size (0 when the real output is drawn on), its viewport, and
    // the picture it is drawn into (null where SDL cannot draw into one: it scales each draw).
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    RectF shownViewport_;
    SDL_Texture* shown_ = nullptr;
    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    std::vector<SDL_Vertex> vertices_;  // the open batch, four per quad
    std::vector<int> indices_;          // six per quad
    int batchSlot_ = -1;                // -1: untextured
    BlendMode batchBlend_ = BlendMode::Alpha;
    bool runOpen_ = false;
    int batchCount_ = 0;
    bool sdlDrawn_ = false;  // SDL has drawing queued that the canvas must wait for
    bool captureNext_ = false;
    int capturedWidth_ = 0;
    int capturedHeight_ = 0;
    std::vector<unsigned char> captured_;  // RGBA bytes, rows top to bottom
};

}  // namespace engine
