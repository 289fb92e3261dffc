/*
 * Converts an image to the target byte order once, and splits each row into the longest stretches
 * of one alpha kind on the way. Runs then slices the shared run list through per-row offsets.
 */
#include "engine/render/SoftwareTexture.h"

namespace engine {

namespace {

enum class Kind { Transparent, Opaque, SeeThrough };

Kind KindOf(Rgba8 pixel) {
    if (pixel.a == 0) return Kind::Transparent;
    return pixel.a == 255 ? Kind::Opaque : Kind::SeeThrough;
}

}  // namespace

SoftwareTexture::SoftwareTexture(const RgbaImage& image, ByteOrder order)
    : width_(image.Width()), height_(image.Height()) {
    pixels_.reserve(static_cast<std::size_t>(width_) * height_);
    rowStarts_.reserve(static_cast<std::size_t>(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        rowStarts_.push_back(static_cast<int>(runs_.size()));
        for (int x = 0; x < width_;) {
            const Kind kind = KindOf(image.At(x, y));
            int end = x;
            // The pixel at x matches its own kind, so end moves on at least one column. Alphas 0,
            // 0, 255, 128 give an opaque run [2, 3) and a see-through run [3, 4).
            for (; end < width_ && KindOf(image.At(end, y)) == kind; ++end)
                pixels_.push_back(InOrder(image.At(end, y), order));
            if (kind != Kind::Transparent) runs_.push_back({x, end, kind == Kind::Opaque});
            x = end;
        }
    }
    // A closing offset, so that the last row can read y + 1 too.
    rowStarts_.push_back(static_cast<int>(runs_.size()));
}

std::span<const SoftwareTexture::Run> SoftwareTexture::Runs(int y) const {
    const auto first = static_cast<std::size_t>(rowStarts_[static_cast<std::size_t>(y)]);
    const auto last = static_cast<std::size_t>(rowStarts_[static_cast<std::size_t>(y) + 1]);
    return std::span<const Run>(runs_).subspan(first, last - first);
}

}  // namespace engine
