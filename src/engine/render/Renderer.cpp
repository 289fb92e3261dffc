/*
 * Turns each draw into either direct pixel writes or queued vertices, keeping the two in
 * submission order. DrawQuad and FillRect announce their texture and blend mode to Batch, round
 * their corners, then offer the shape to the canvas; what it declines goes through PushQuad and
 * waits in vertices_ and indices_ for Flush. sdlDrawn_ records whether SDL holds work that must
 * reach the pixels before the canvas draws. BeginFrame resets this state, so draws belong between
 * it and EndFrame, which flushes, captures where wanted and presents. Texture ids are looked up in
 * slots_, whose generation counters turn away stale ones.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/SoftwareCanvas.h"
#include "engine/scene/Log.h"

namespace engine {

namespace {

// Channels outside 0 to 1 are clamped before scaling, so 1.5 gives 255 instead of wrapping round;
// 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

Rgba8 ToBytes(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

SDL_Color ToSdl(Color c) {
    const Rgba8 bytes = ToBytes(c);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

// Corners land on whole pixels, so that every renderer covers the same ones.
void Snap(const Vec2 corners[4], Vec2 snapped[4]) {
    // Each corner is rounded by itself, not the width, so neighbours that share an edge still
    // meet: quads from 0 to 10.5 and from 10.5 to 21 cover 0 to 11 and 11 to 21. Their widths may
    // differ by a pixel, and a very thin shape can round to nothing.
    for (int i = 0; i < 4; ++i)
        snapped[i] = {std::round(corners[i].x), std::round(corners[i].y)};
}

SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

// Takes ownership of both pointers. A surface brings its canvas with it; for a window, surface is
// null and CreateForWindow adds a canvas afterwards if the window's pixels suit one.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer),
      surface_(surface),
      canvas_(surface ? std::make_unique<SoftwareCanvas>(surface) : nullptr) {}

// The order matters: textures belong to the SDL renderer and must go before it, and an offscreen
// renderer draws into surface_, so the surface goes last. A window's surface belongs to the window
// and is not freed here.
Renderer::~Renderer() {
    for (const Slot& slot : slots_) {
        if (slot.texture) SDL_DestroyTexture(slot.texture);
    }
    if (shown_) SDL_DestroyTexture(shown_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::Warning(std::string("cannot create the window's renderer: ") + SDL_GetError());
        return nullptr;
    }
    auto result = std::unique_ptr<Renderer>(new Renderer(renderer, nullptr));
    // Where SDL draws the window in software (no GPU), the canvas draws into the window's pixels.
    SDL_RendererInfo info{};
    SDL_Surface* pixels = nullptr;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        pixels = SDL_GetWindowSurface(window);
    // window_ is set only together with a canvas, and tells BeginFrame to fetch the window's
    // surface anew each frame.
    if (SoftwareCanvas::OrderOf(pixels)) {
        result->canvas_ = std::make_unique<SoftwareCanvas>(pixels);
        result->window_ = window;
    }
    return result;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning(std::string("cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Warning(std::string("cannot create the software renderer: ") + SDL_GetError());
        // No Renderer owns the surface yet, so this failure path has to free it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, surface));
}

// ---------------------------------------------------------------------------------------------
// Textures

SDL_Texture* Renderer::MakeTexture(const RgbaImage& image) const {
    // The caller owns the result; no slot is touched here, which lets CreateTexture and
    // UpdateTexture fail without disturbing what they already hold.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.Width(), image.Height());
    if (!texture) {
        Log::Warning(std::string("cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.Data(), image.Pitch());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);  // crisp pixel art at any scale
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

TextureId Renderer::CreateTexture(const RgbaImage& image) {
    if (image.Empty()) {
        Log::Warning("cannot create a texture from an empty image");
        return {};
    }
    SDL_Texture* texture = MakeTexture(image);
    if (!texture) return {};
    int index;
    // A freed slot is reused before the table grows. Its generation was raised when its texture
    // was destroyed, so the id returned below differs from every id handed out earlier for that
    // slot. Growing slots_ may move it, so a pointer from Find must not be kept across this call.
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    slot.texture = texture;
    slot.width = image.Width();
    slot.height = image.Height();
    // The test is canvas_, not canvasOn_: the CPU copy is kept even if the canvas sits out the
    // current frame, since a later frame may use it.
    if (canvas_) slot.pixels = SoftwareTexture(image, canvas_->order());
    return {index, slot.generation};
}

// Null for a default id, an index out of range, an emptied slot or an old generation. If {3, 0} is
// destroyed, slot 3 moves to generation 1; the next texture placed there is {3, 1}, and {3, 0}
// still finds nothing.
const Renderer::Slot* Renderer::Find(TextureId texture) const {
    if (texture.index < 0 || texture.index >= static_cast<int>(slots_.size())) return nullptr;
    const Slot& slot = slots_[static_cast<std::size_t>(texture.index)];
    if (!slot.texture || slot.generation != texture.generation) return nullptr;
    return &slot;
}

bool Renderer::HasTexture(TextureId texture) const {
    return Find(texture) != nullptr;
}

void Renderer::UpdateTexture(TextureId texture, const RgbaImage& image) {
    if (!Find(texture) || image.Empty()) return;
    Slot& slot = slots_[static_cast<std::size_t>(texture.index)];
    if (batchSlot_ == texture.index) Flush();  // quads already queued show the old pixels
    if (slot.width == image.Width() && slot.height == image.Height()) {
        SDL_UpdateTexture(slot.texture, nullptr, image.Data(), image.Pitch());
    } else {
        // The replacement is made before the old texture is destroyed, so on failure the id keeps
        // its old picture in both SDL's texture and the canvas's copy. The generation stays as it
        // is, which keeps existing ids valid.
        SDL_Texture* replacement = MakeTexture(image);
        if (!replacement) return;
        SDL_DestroyTexture(slot.texture);
        slot.texture = replacement;
        slot.width = image.Width();
        slot.height = image.Height();
    }
    if (canvas_) slot.pixels = SoftwareTexture(image, canvas_->order());
}

void Renderer::DestroyTexture(TextureId texture) {
    if (!Find(texture)) return;
    // Queued quads hold only the slot number, and Flush looks up the texture when it sends them,
    // so they must go out while the texture still exists.
    if (batchSlot_ == texture.index) Flush();
    Slot& slot = slots_[static_cast<std::size_t>(texture.index)];
    SDL_DestroyTexture(slot.texture);
    slot = Slot{nullptr, 0, 0, slot.generation + 1, {}};
    freeSlots_.push_back(texture.index);
}

// ---------------------------------------------------------------------------------------------
// Output

int Renderer::outputWidth() const {
    if (shownWidth_ > 0) return shownWidth_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::outputHeight() const {
    if (shownHeight_ > 0) return shownHeight_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Compares the output with the 9:16 shape to choose which side gets bars. 1920x1080 is too wide:
// the width becomes round(607.5) = 608 and x is 656. 1080x2400 is too tall: the height becomes
// 1920 and y is 240. An output without area gives an empty rectangle.
RectF Renderer::LetterboxViewport(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return {};
    // Whole pixels, so the game's pixel art lands on the output's pixel grid.
    if (static_cast<float>(outputWidth) > static_cast<float>(outputHeight) * kAspect) {
        float w = std::round(static_cast<float>(outputHeight) * kAspect);
        return {std::floor((static_cast<float>(outputWidth) - w) / 2), 0, w,
                static_cast<float>(outputHeight)};
    }
    float h = std::round(static_cast<float>(outputWidth) / kAspect);
    return {0, std::floor((static_cast<float>(outputHeight) - h) / 2), static_cast<float>(outputWidth), h};
}

RectF Renderer::viewport() const {
    if (shownWidth_ > 0) return shownViewport_;
    return LetterboxViewport(outputWidth(), outputHeight());
}

void Renderer::ShowAs(RectF viewport) {
    shownViewport_ = viewport;
    // The margin before the viewport is doubled to centre it: x 656 and width 608 give a screen
    // 1920 wide. Rounding up keeps a fractional viewport inside the screen.
    shownWidth_ = static_cast<int>(std::ceil(2 * viewport.x + viewport.w));
    shownHeight_ = static_cast<int>(std::ceil(2 * viewport.y + viewport.h));
    // Drawn whole into a picture of that screen, which is then scaled onto the output in one
    // piece: scaling each sprite instead would open seams between the ground's tiles.
    if (shown_) SDL_DestroyTexture(shown_);
    shown_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, shownWidth_,
                               shownHeight_);
    if (shown_) {
        SDL_SetTextureScaleMode(shown_, SDL_ScaleModeLinear);
    } else {
        // SDL scales every draw onto the output instead.
        Log::Warning(std::string("the screen is scaled draw by draw: ") + SDL_GetError());
        SDL_RenderSetLogicalSize(renderer_, shownWidth_, shownHeight_);
    }
}

// The shown screen's picture onto the output, as large as fits, centred on black.
void Renderer::PresentShown() {
    // The target is reset before the size is asked for below, because SDL reports the size of a
    // render target while one is set.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The smaller ratio makes both sides fit. A 1920x1080 screen on a 1280x1024 output scales by
    // 2/3 to 1280x720, placed at y 152.
    const float scale = std::min(static_cast<float>(w) / static_cast<float>(shownWidth_),
                                 static_cast<float>(h) / static_cast<float>(shownHeight_));
    const int fitW = static_cast<int>(std::round(static_cast<float>(shownWidth_) * scale));
    const int fitH = static_cast<int>(std::round(static_cast<float>(shownHeight_) * scale));
    const SDL_Rect to{(w - fitW) / 2, (h - fitH) / 2, fitW, fitH};
    SDL_RenderCopy(renderer_, shown_, nullptr, &to);
}

// ---------------------------------------------------------------------------------------------
// Frame

void Renderer::BeginFrame(Color clear) {
    vertices_.clear();
    indices_.clear();
    // Closing the run makes the first draw start a new batch, even if it matches the last one of
    // the previous frame.
    runOpen_ = false;
    batchCount_ = 0;

    if (shown_) SDL_SetRenderTarget(renderer_, shown_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending, the fill below writes the clear colour as it is, even when its alpha is
    // below 1.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    RectF area = viewport();
    SDL_Rect clip{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                  static_cast<int>(area.h)};
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    // The clear and fill may still be queued in SDL; the first canvas draw has to wait for them or
    // they would land on top of it.
    sdlDrawn_ = true;
    // A window's pixels are another surface after a resize; one of another format is left to SDL.
    canvasOn_ =
        canvas_ && shownWidth_ == 0 && (!window_ || canvas_->SetTarget(SDL_GetWindowSurface(window_)));
    // Set every frame, because SetTarget widens the clip to the whole surface and the viewport
    // follows the output's size.
    if (canvasOn_) canvas_->SetClip({clip.x, clip.y, clip.w, clip.h});
}

// Only neighbouring draws are merged: textures A, A, B, A make three batches. Flush must come
// before the assignments, since it sends the waiting vertices with the old slot and blend mode.
void Renderer::Batch(int slot, BlendMode blend) {
    if (runOpen_ && slot == batchSlot_ && blend == batchBlend_) return;
    Flush();
    batchSlot_ = slot;
    batchBlend_ = blend;
    runOpen_ = true;
    ++batchCount_;
}

// Two steps bring earlier drawing into the pixels: Flush hands waiting vertices to SDL, and
// SDL_RenderFlush makes SDL carry out its queue. Clearing sdlDrawn_ spares a row of canvas draws
// the second step. With the canvas on, a turned quad therefore stays queued only until the next
// draw.
SoftwareCanvas* Renderer::Canvas() {
    if (!canvasOn_) return nullptr;
    Flush();
    if (sdlDrawn_) SDL_RenderFlush(renderer_);  // what SDL has queued lies below what comes next
    sdlDrawn_ = false;
    return canvas_.get();
}

void Renderer::PushQuad(const Vec2 corners[4], const Vec2 uv[4], Color tint) {
    const int first = static_cast<int>(vertices_.size());
    const SDL_Color colour = ToSdl(tint);
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({{corners[i].x, corners[i].y}, colour, {uv[i].x, uv[i].y}});
    // Two triangles sharing the diagonal from corner 0 to corner 2. The second quad of a batch
    // starts at vertex 4 and adds 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(first + i);
}

void Renderer::DrawQuad(TextureId texture, RectI source, const Vec2 corners[4], Color tint, BlendMode blend) {
    const Slot* slot = Find(texture);
    // A fully transparent tint shows nothing in either blend mode, as both weigh the source by its
    // alpha. Leaving before Batch keeps such a draw from splitting the open run.
    if (!slot || source.w <= 0 || source.h <= 0 || tint.a <= 0) return;
    Batch(texture.index, blend);
    Vec2 snapped[4];
    Snap(corners, snapped);
    SoftwareCanvas* canvas = Canvas();
    if (canvas && canvas->DrawQuad(slot->pixels, source, snapped, ToBytes(tint), blend)) return;
    const float w = static_cast<float>(slot->width), h = static_cast<float>(slot->height);
    // SDL takes texture coordinates as fractions of the whole texture: a source of {16, 0, 16, 16}
    // in a 64x32 texture runs from u 0.25 to 0.5 and v 0 to 0.5.
    const float u0 = static_cast<float>(source.x) / w, u1 = static_cast<float>(source.x + source.w) / w;
    const float v0 = static_cast<float>(source.y) / h, v1 = static_cast<float>(source.y + source.h) / h;
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    PushQuad(snapped, uv, tint);
}

void Renderer::DrawQuad(TextureId texture, RectI source, RectF destination, Color tint, bool flipX,
                        BlendMode blend) {
    const float left = destination.x, right = destination.x + destination.w;
    const float top = destination.y, bottom = destination.y + destination.h;
    Vec2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    // The source keeps its order while the left and right corners trade places, which mirrors the
    // picture. A destination of {10, 20, 32, 32} then starts at (42, 20) and goes on to (10, 20).
    if (flipX) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
    DrawQuad(texture, source, corners, tint, blend);
}

void Renderer::FillRect(RectF destination, Color color) {
    if (destination.w <= 0 || destination.h <= 0 || color.a <= 0) return;
    // Slot -1 stands for no texture, so neighbouring rectangles share a batch whatever their
    // colours, which travel in the vertices.
    Batch(-1, BlendMode::Alpha);
    const float left = destination.x, right = destination.x + destination.w;
    const float top = destination.y, bottom = destination.y + destination.h;
    const Vec2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    Vec2 snapped[4];
    Snap(corners, snapped);
    SoftwareCanvas* canvas = Canvas();
    if (canvas && canvas->FillRect(snapped, ToBytes(color))) return;
    const Vec2 uv[4] = {};
    PushQuad(snapped, uv, color);
}

void Renderer::Flush() {
    if (indices_.empty()) return;  // SDL_RenderGeometry refuses an empty batch
    // A blend mode belongs to the texture when there is one and to the renderer otherwise. It is
    // set for each batch because the same texture may be drawn with either mode. The run stays
    // open after a flush, so later matching draws continue it without raising batchCount_.
    SDL_Texture* texture = batchSlot_ >= 0 ? slots_[static_cast<std::size_t>(batchSlot_)].texture : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, ToSdl(batchBlend_));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(batchBlend_));
    }
    if (SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size())) != 0) {
        static bool warned = false;  // once: a broken renderer would otherwise log every frame
        if (!warned) Log::Warning(std::string("drawing failed: ") + SDL_GetError());
        warned = true;
    }
    sdlDrawn_ = true;
    vertices_.clear();
    indices_.clear();
}

// Capture comes after PresentShown, so it sees the scaled picture, and before SDL_RenderPresent,
// after which the back buffer's contents can no longer be relied on. A capture request is used up
// even if reading fails.
void Renderer::EndFrame() {
    Flush();
    if (shown_) PresentShown();
    if (surface_ || captureNext_) Capture();
    captureNext_ = false;
    if (!surface_) SDL_RenderPresent(renderer_);
}

// ---------------------------------------------------------------------------------------------
// Screenshots

void Renderer::Capture() {
    // The picture is the real output's, bars and all, whatever screen it shows.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const bool scaled = shownWidth_ > 0 && !shown_;
    // A null rectangle reads SDL's current viewport, which a logical size narrows to the part
    // inside the bars. The logical size is lifted for the read and put back for the next frame.
    if (scaled) SDL_RenderSetLogicalSize(renderer_, 0, 0);
    captured_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    const int read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, captured_.data(), w * 4);
    if (scaled) SDL_RenderSetLogicalSize(renderer_, shownWidth_, shownHeight_);
    if (read != 0) {
        Log::Warning(std::string("cannot read the frame back: ") + SDL_GetError());
        // Dropping the old picture makes SavePng report that there is no frame instead of writing
        // an earlier one.
        captured_.clear();
        capturedWidth_ = capturedHeight_ = 0;
        return;
    }
    capturedWidth_ = w;
    capturedHeight_ = h;
}

// Builds a separate copy that later captures do not change. Rows follow each other without gaps,
// so p simply moves on four bytes a pixel.
RgbaImage Renderer::CapturedFrame() const {
    RgbaImage image(capturedWidth_, capturedHeight_);
    const unsigned char* p = captured_.data();
    for (int y = 0; y < capturedHeight_; ++y) {
        for (int x = 0; x < capturedWidth_; ++x, p += 4)
            image.Set(x, y, Rgba8{p[0], p[1], p[2], p[3]});
    }
    return image;
}

bool Renderer::SavePng(const std::string& path) {
    if (captured_.empty()) {
        Log::Warning("no finished frame to save as " + path);
        return false;
    }
    // The surface borrows captured_ without copying it; freeing the surface leaves those bytes
    // alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        captured_.data(), capturedWidth_, capturedHeight_, 32, capturedWidth_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning(std::string("cannot save ") + path + ": " + SDL_GetError());
        return false;
    }
    // The file is ours to close, so that a write that fails at the end (a full disk) is seen.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        SDL_FreeSurface(surface);
        Log::Warning("cannot save " + path + ": " + std::strerror(errno));
        return false;
    }
    // SDL_FALSE leaves the FILE open when the SDL stream is closed, so the flush and error checks
    // below can still use it.
    SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
    bool saved = out && IMG_SavePNG_RW(surface, out, 0) == 0;
    if (out) SDL_RWclose(out);
    SDL_FreeSurface(surface);
    saved = saved && std::fflush(file) == 0 && !std::ferror(file);
    // fclose stands first in the condition so that the file is closed even when an earlier step
    // failed. Its own failure also counts, since it may be the last write.
    saved = std::fclose(file) == 0 && saved;
    if (!saved) Log::Warning("cannot save " + path + ": the file could not be written whole");
    return saved;
}

}  // namespace engine
