#pragma once
// Packs the frames of many sprite sheets, and any RGBA images made in code (a 9-slice panel, a
// white pixel for plain colour), into one RGBA image that the renderer uploads as one texture.
// CPU side only: this file knows nothing of SDL.
//
//     Atlas atlas;
//     for (const SpriteSheet& sheet : folder.sheets) atlas.AddSheet(sheet);  // errors: log, skip
//     atlas.AddImage("panel", MakePanel());
//     if (!atlas.Pack().Ok()) ...                    // fails only if it exceeds kMaxSize
//     const AtlasFrame* frame = atlas.Find("gem_blue", 2);   // null if unknown
//     Upload(atlas.Image());                          // SDL_PIXELFORMAT_RGBA32
//
// Frames are laid out on shelves with kPadding transparent pixels around each, so neighbours
// never bleed into each other. The image is the smallest power-of-two rectangle that holds them.
// Lookups answer only after Pack(); adding more afterwards needs another Pack().

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RgbaImage.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/AssetResult.h"

namespace engine {

struct AtlasFrame {
    int x = 0, y = 0, w = 0, h = 0;  // the frame's pixels in the atlas image
    float pivotX = 0.5f;             // the pivot as a fraction of w and h from the top-left corner
    float pivotY = 0.5f;
};

class Atlas {
public:
    static constexpr int kMaxSize = 4096;
    static constexpr int kPadding = 1;

    AssetResult<void> AddSheet(const SpriteSheet& sheet);  // fails if the name is taken
    AssetResult<void> AddImage(const std::string& name, const RgbaImage& image, float pivotX = 0.5f,
                               float pivotY = 0.5f);
    AssetResult<void> Pack();

    const AtlasFrame* Find(std::string_view name, int frame = 0) const;
    int FrameCount(std::string_view name) const;  // 0 if unknown
    const RgbaImage& Image() const { return image_; }

private:
    struct Entry {
        int firstFrame = 0;
        int frameCount = 0;
    };

    AssetResult<void> Add(const std::string& name, std::vector<RgbaImage> frames, float pivotX, float pivotY);

    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<RgbaImage> sources_;  // every frame's pixels, in the order added
    std::vector<AtlasFrame> frames_;  // parallel to sources_
    RgbaImage image_;
    bool packed_ = false;
};

}  // namespace engine
