/*
 * Keeps a picture as one gapless byte array and copies rectangles in and out of it row by row,
 * each access asserting its bounds through Contains.
 */
#include "engine/render/RgbaImage.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace engine {

RgbaImage::RgbaImage(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 4, 0) {
    assert(width >= 0 && height >= 0);
}

bool RgbaImage::Contains(int x, int y, int width, int height) const {
    // A rectangle may touch the right and bottom edges, and an empty one passes too.
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= width_ && y + height <= height_;
}

Rgba8 RgbaImage::At(int x, int y) const {
    assert(Contains(x, y, 1, 1));
    // Widened before multiplying, so large images do not overflow int. In an image 12 wide, pixel
    // (3, 2) starts at byte (2 * 12 + 3) * 4 = 108.
    const std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void RgbaImage::Set(int x, int y, Rgba8 colour) {
    assert(Contains(x, y, 1, 1));
    std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

RgbaImage RgbaImage::Crop(int x, int y, int width, int height) const {
    assert(Contains(x, y, width, height));
    RgbaImage part(width, height);
    for (int row = 0; row < height; ++row) {
        auto from = bytes_.begin() + (static_cast<std::ptrdiff_t>(y + row) * width_ + x) * 4;
        std::copy_n(from, width * 4, part.bytes_.begin() + static_cast<std::ptrdiff_t>(row) * width * 4);
    }
    return part;
}

// Overwrites all four channels, alpha included; nothing is blended.
void RgbaImage::Paste(const RgbaImage& source, int x, int y) {
    assert(Contains(x, y, source.width_, source.height_));
    for (int row = 0; row < source.height_; ++row) {
        auto from = source.bytes_.begin() + static_cast<std::ptrdiff_t>(row) * source.width_ * 4;
        std::copy_n(from, source.width_ * 4,
                    bytes_.begin() + (static_cast<std::ptrdiff_t>(y + row) * width_ + x) * 4);
    }
}

}  // namespace engine
