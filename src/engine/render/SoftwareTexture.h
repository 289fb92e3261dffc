#pragma once
// A texture's pixels kept on the CPU for the SoftwareCanvas, with every row's visible pixels listed
// as runs, so that drawing skips what is transparent and copies what is opaque.
//
//   engine::SoftwareTexture texture(image);
//   for (const auto& run : texture.Runs(y)) ...   // left to right, never empty
//
// A run holds only opaque pixels or only see-through ones (alpha between 1 and 254: text edges);
// the pixels of no run are fully transparent. The pixels are kept in the byte order of the surface
// they are drawn into (a window's is often blue, green, red): Rgba8's r is then blue.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/RgbaImage.h"

namespace engine {

// The colour bytes of a 32-bit pixel in memory, the fourth being alpha (or unused).
enum class ByteOrder { Rgba, Bgra };

// Red and blue swapped where the order asks it.
inline Rgba8 InOrder(Rgba8 colour, ByteOrder order) {
    return order == ByteOrder::Rgba ? colour : Rgba8{colour.b, colour.g, colour.r, colour.a};
}

class SoftwareTexture {
public:
    struct Run {
        int begin = 0, end = 0;  // columns, end exclusive
        bool opaque = false;
    };

    SoftwareTexture() = default;
    explicit SoftwareTexture(const RgbaImage& image, ByteOrder order = ByteOrder::Rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    const Rgba8* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::span<const Run> Runs(int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
    std::vector<Run> runs_;
    std::vector<int> rowStarts_;  // row y's runs are runs_[rowStarts_[y]] up to rowStarts_[y + 1]
};

}  // namespace engine
