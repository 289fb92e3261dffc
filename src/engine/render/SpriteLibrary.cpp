/*
 * Turns sprite sheets into sprites that share one atlas texture. Loading narrows down to one
 * function: LoadAssets reads the palette, Load parses the folder, and FromSheets packs the atlas,
 * uploads it and builds an entry per sheet. The lookups only read that finished table, and the
 * pointers Find returns point into it.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/render/Atlas.h"
#include "engine/scene/Log.h"

namespace engine {

SpriteLibrary SpriteLibrary::LoadAssets(const std::filesystem::path& assetFolder, Renderer* renderer) {
    AssetResult<Palette> palette = Palette::LoadFile(assetFolder / "palette.txt");
    if (!palette.Ok()) {
        Log::Warning(palette.Error().ToString());
        return {};
    }
    return Load(assetFolder / "sprites", palette.Value(), renderer);
}

SpriteLibrary SpriteLibrary::Load(const std::filesystem::path& spriteFolder, const Palette& palette,
                                  Renderer* renderer) {
    return FromSheets(LoadSpriteSheetFolder(spriteFolder, palette).sheets, renderer);
}

SpriteLibrary SpriteLibrary::FromSheets(const std::vector<SpriteSheet>& sheets, Renderer* renderer,
                                        float pixelsPerUnit) {
    Atlas atlas;
    // Points into the caller's sheets, for this call only. A sheet the atlas refused is left out,
    // because the loop below looks up every frame of the sheets listed here.
    std::vector<const SpriteSheet*> added;
    for (const SpriteSheet& sheet : sheets) {
        if (AssetResult<void> r = atlas.AddSheet(sheet); r.Ok()) {
            added.push_back(&sheet);
        } else {
            Log::Warning(r.Error().ToString());
        }
    }
    // Packing waits until every sheet is added, and comes before the image and the frame
    // rectangles are read.
    if (AssetResult<void> packed = atlas.Pack(); !packed.Ok()) {
        Log::Warning(packed.Error().ToString());
        return {};
    }

    SpriteLibrary library;
    // The texture id must be set before the loop, since each sprite is given it there.
    if (renderer && !atlas.Image().Empty()) library.texture_ = renderer->CreateTexture(atlas.Image());
    for (const SpriteSheet* sheet : added) {
        Entry& entry = library.sheets_[sheet->name];
        entry.animations = sheet->animations;
        for (int i = 0; i < sheet->FrameCount(); ++i) {
            const AtlasFrame* f = atlas.Find(sheet->name, i);
            entry.frames.push_back({library.texture_,
                                    {f->x, f->y, f->w, f->h},
                                    {f->pivotX, f->pivotY},
                                    pixelsPerUnit,
                                    sheet->name,
                                    i});
        }
    }
    return library;
}

const Sprite* SpriteLibrary::Find(std::string_view sheet, int frame) const {
    auto it = sheets_.find(sheet);
    // With 4 frames, 0 to 3 are found, while -1 and 4 give null.
    if (it == sheets_.end() || frame < 0 || frame >= static_cast<int>(it->second.frames.size()))
        return nullptr;
    return &it->second.frames[static_cast<std::size_t>(frame)];
}

int SpriteLibrary::FrameCount(std::string_view sheet) const {
    auto it = sheets_.find(sheet);
    return it == sheets_.end() ? 0 : static_cast<int>(it->second.frames.size());
}

std::optional<AnimationFrames> SpriteLibrary::FindAnimation(std::string_view sheet,
                                                            std::string_view animation) const {
    auto it = sheets_.find(sheet);
    if (it == sheets_.end()) return std::nullopt;
    for (const SpriteAnimation& a : it->second.animations) {
        // The sheet name comes from the stored key, which lives as long as the entry, not from the
        // caller's view.
        if (a.name == animation) return AnimationFrames::Of(it->first, a);
    }
    return std::nullopt;
}

}  // namespace engine
