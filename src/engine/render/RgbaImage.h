#pragma once
// A CPU-side picture of 8-bit RGBA pixels: what sprite sheets are parsed into and what the atlas
// packs them into. Bytes are R, G, B, A in memory, rows top to bottom with no gaps (pitch =
// Width() * 4), so the renderer can upload Data() as SDL_PIXELFORMAT_RGBA32.
//
//     RgbaImage panel(12, 12);                  // starts fully transparent
//     panel.Set(0, 0, Rgba8{255, 255, 255, 255});
//     RgbaImage corner = panel.Crop(0, 0, 4, 4);
//
// Coordinates outside the image are programmer errors (asserted).

#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    int Pitch() const { return width_ * 4; }
    const std::uint8_t* Data() const { return bytes_.data(); }

    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 colour);

    RgbaImage Crop(int x, int y, int width, int height) const;
    void Paste(const RgbaImage& source, int x, int y);  // source must lie wholly inside

private:
    bool Contains(int x, int y, int width, int height) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
