#pragma once
// Every sprite of the game, by sheet name and frame: the sheets in assets/sprites packed into one
// atlas and uploaded as one texture, so the world draws in few batches.
//
//   auto library = std::make_shared<engine::SpriteLibrary>(
//       engine::SpriteLibrary::LoadAssets(GAME_ASSET_DIR, renderer.get()));
//   const engine::Sprite* gem = library->Find("example_gem", 2);     // null if unknown
//   std::optional<engine::AnimationFrames> shine = library->FindAnimation("example_gem", "shine");
//   builder.State("Shine", *shine);                                    // for an AnimatorController
//
// Without a renderer (headless, or before a window exists) the atlas is still packed: sprites
// have their frame rects, pivots and sizes but an invalid texture, and draw nothing. Sheets that
// fail to load are logged and skipped; the rest of the game's art still loads.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimatorController.h"
#include "engine/render/Palette.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"

namespace engine {

class SpriteLibrary {
public:
    static constexpr float kPixelsPerUnit = Sprite::kPixelsPerUnit;

    // palette.txt and every sheet in sprites/ of the asset folder. Empty (logged) if the palette
    // fails to load.
    static SpriteLibrary LoadAssets(const std::filesystem::path& assetFolder, Renderer* renderer);
    static SpriteLibrary Load(const std::filesystem::path& spriteFolder, const Palette& palette,
                              Renderer* renderer);
    // Sheets already parsed (tests, tools). Empty (logged) if they do not fit one atlas.
    static SpriteLibrary FromSheets(const std::vector<SpriteSheet>& sheets, Renderer* renderer,
                                    float pixelsPerUnit = kPixelsPerUnit);

    SpriteLibrary() = default;

    const Sprite* Find(std::string_view sheet, int frame = 0) const;
    int FrameCount(std::string_view sheet) const;  // 0 if unknown
    std::optional<AnimationFrames> FindAnimation(std::string_view sheet, std::string_view animation) const;
    // The atlas texture, owned by the renderer; invalid when loaded without one.
    TextureId texture() const { return texture_; }

private:
    struct Entry {
        std::vector<Sprite> frames;
        std::vector<SpriteAnimation> animations;
    };
    std::map<std::string, Entry, std::less<>> sheets_;
    TextureId texture_;
};

}  // namespace engine
