/*
 * Gathers named groups of images and packs them into one image on demand. Add gives each name a
 * run of consecutive slots in two parallel vectors, one for pixels and one for positions. Pack
 * sorts the frames, tries each power-of-two width with PlaceOnShelves, keeps the best layout and
 * pastes the sources into it. The sources are kept afterwards, so packing again after an addition
 * starts from the original pixels. The packed_ flag ties Find to a layout that matches the current
 * contents.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace engine {

namespace {

struct Placement {
    int width = 0;
    int height = 0;
    std::vector<AtlasFrame> spots;  // x and y for each source, by source index
};

// The smallest power of two not below `value`: 64 stays 64, 65 gives 128, and 1 or less gives 1.
int NextPowerOfTwo(int value) {
    int power = 1;
    while (power < value)
        power *= 2;
    return power;
}

// Shelves across an image `width` wide, tallest frames first; nothing if it will not fit.
std::optional<Placement> PlaceOnShelves(const std::vector<RgbaImage>& sources,
                                        const std::vector<size_t>& order, int width) {
    constexpr int pad = Atlas::kPadding;
    Placement placement{width, 0, std::vector<AtlasFrame>(sources.size())};
    int x = pad;
    int shelfY = pad;
    int shelfHeight = 0;
    for (size_t index : order) {
        const RgbaImage& source = sources[index];
        // A frame too wide for an empty shelf fits on none, so this width is given up. Past this
        // test, a frame moved to a new shelf is sure to fit.
        if (source.Width() + 2 * pad > width) return std::nullopt;
        // Starts a new shelf when the frame and its right padding would pass the edge. At width
        // 16, frames of 6x6, 6x5 and 4x4 go to x 1, x 8, and then, as 15 + 4 + 1 is over 16, to x
        // 1 on a shelf at y 1 + 6 + 1 = 8. The height needed is 8 + 4 + 1 = 13, rounded up to 16.
        if (x + source.Width() + pad > width) {
            shelfY += shelfHeight + pad;
            x = pad;
            shelfHeight = 0;
        }
        placement.spots[index].x = x;
        placement.spots[index].y = shelfY;
        x += source.Width() + pad;
        shelfHeight = std::max(shelfHeight, source.Height());
    }
    placement.height = NextPowerOfTwo(shelfY + shelfHeight + pad);
    if (placement.height > Atlas::kMaxSize) return std::nullopt;
    return placement;
}

// Smaller area wins; at equal area the squarer image (kinder to texture limits).
bool IsBetter(const Placement& candidate, const std::optional<Placement>& best) {
    // 64x64 beats 128x32, since the areas match and its longer side is shorter. A full tie, such
    // as 64x32 against 32x64, returns false and so keeps the earlier candidate.
    if (!best) return true;
    long long area = static_cast<long long>(candidate.width) * candidate.height;
    long long bestArea = static_cast<long long>(best->width) * best->height;
    if (area != bestArea) return area < bestArea;
    return std::max(candidate.width, candidate.height) < std::max(best->width, best->height);
}

}  // namespace

AssetResult<void> Atlas::AddSheet(const SpriteSheet& sheet) {
    std::vector<RgbaImage> frames;
    for (int frame = 0; frame < sheet.FrameCount(); ++frame)
        frames.push_back(sheet.FrameImage(frame));
    // The sheet's pivot is in pixels and the atlas wants a fraction: pixel 4 of a 16-wide frame
    // becomes 0.25. Every frame of the sheet gets the same pivot.
    return Add(sheet.name, std::move(frames), sheet.pivotX / static_cast<float>(sheet.frameWidth),
               sheet.pivotY / static_cast<float>(sheet.frameHeight));
}

AssetResult<void> Atlas::AddImage(const std::string& name, const RgbaImage& image, float pivotX,
                                  float pivotY) {
    if (image.Empty()) return AssetError{name, 0, "cannot add an empty image to the atlas"};
    return Add(name, {image}, pivotX, pivotY);
}

AssetResult<void> Atlas::Add(const std::string& name, std::vector<RgbaImage> frames, float pivotX,
                             float pivotY) {
    if (name.empty()) return AssetError{"atlas", 0, "cannot add an image without a name"};
    if (entries_.contains(name)) return AssetError{name, 0, "the atlas already holds an image of this name"};
    // Must be recorded before the loop, while sources_.size() is still the index of this name's
    // first frame. Both refusals above come before any change, so a failed Add leaves the atlas as
    // it was.
    entries_[name] = {static_cast<int>(sources_.size()), static_cast<int>(frames.size())};
    for (RgbaImage& frame : frames) {
        // The size has to be read before the next statement moves the pixels away.
        frames_.push_back({0, 0, frame.Width(), frame.Height(), pivotX, pivotY});
        sources_.push_back(std::move(frame));
    }
    packed_ = false;
    return {};
}

AssetResult<void> Atlas::Pack() {
    // Cleared first, so a failed pack leaves an empty image and Find returning null, not the
    // previous layout.
    packed_ = false;
    image_ = RgbaImage();

    // Tallest first, then widest; ties keep the order added, so the layout is deterministic.
    std::vector<size_t> order(sources_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sources_[a].Height() != sources_[b].Height()) return sources_[a].Height() > sources_[b].Height();
        return sources_[a].Width() > sources_[b].Width();
    });

    std::optional<Placement> best;
    // Widths rise from 16 to 4096, nine tries in all, so a full tie goes to the narrower image.
    for (int width = 16; width <= kMaxSize; width *= 2) {
        std::optional<Placement> candidate = PlaceOnShelves(sources_, order, width);
        if (candidate && IsBetter(*candidate, best)) best = std::move(candidate);
    }
    if (!best)
        return AssetError{"atlas", 0,
                          "the frames do not fit in a " + std::to_string(kMaxSize) + "x" +
                              std::to_string(kMaxSize) + " atlas"};

    image_ = RgbaImage(best->width, best->height);
    for (size_t i = 0; i < sources_.size(); ++i) {
        // Spots are stored by source index, not in sorted order, so `i` matches across sources_,
        // frames_ and spots.
        frames_[i].x = best->spots[i].x;
        frames_[i].y = best->spots[i].y;
        image_.Paste(sources_[i], frames_[i].x, frames_[i].y);
    }
    packed_ = true;
    return {};
}

// The frame is checked against this name's own count, since a larger number would land in the next
// name's run. The pointer leads into frames_, so a later add may invalidate it.
const AtlasFrame* Atlas::Find(std::string_view name, int frame) const {
    auto entry = entries_.find(name);
    if (!packed_ || entry == entries_.end() || frame < 0 || frame >= entry->second.frameCount) return nullptr;
    return &frames_[entry->second.firstFrame + frame];
}

// Answers before Pack too, because the count is known as soon as the name is added.
int Atlas::FrameCount(std::string_view name) const {
    auto entry = entries_.find(name);
    return entry == entries_.end() ? 0 : entry->second.frameCount;
}

}  // namespace engine
