#pragma once
// Textures of rendered text for one renderer, so a label that does not change is rendered once.
// The UiSystem owns one; UiText asks it for its textures while drawing.
//
//   const engine::TextTexture* t = cache.Get(renderer, key);   // null for empty text
//   cache.EndFrame();   // frees textures no label has used for kKeepFrames frames

#include <map>
#include <string>
#include <tuple>

#include "engine/render/Renderer.h"
#include "engine/ui/UiFonts.h"

namespace engine {

struct TextKey {
    std::string text;
    FontFace face = FontFace::Sans;
    int pixelSize = 0;
    int outlinePx = 0;  // 0: the glyphs; otherwise their rim
    int wrapWidth = 0;
    TextLineAlign align = TextLineAlign::Left;

    friend bool operator<(const TextKey& a, const TextKey& b) {
        return std::tie(a.text, a.face, a.pixelSize, a.outlinePx, a.wrapWidth, a.align) <
               std::tie(b.text, b.face, b.pixelSize, b.outlinePx, b.wrapWidth, b.align);
    }
};

struct TextTexture {
    TextureId texture;
    int width = 0;
    int height = 0;
};

class TextTextureCache {
public:
    static constexpr int kKeepFrames = 120;

    TextTextureCache() = default;
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    const TextTexture* Get(Renderer& renderer, const TextKey& key);
    void EndFrame();
    // Frees every texture (before the renderer goes, or when switching renderers).
    void Clear();
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        TextTexture texture;
        long long lastUsed = 0;
    };
    Renderer* renderer_ = nullptr;
    std::map<TextKey, Entry> entries_;
    long long frame_ = 0;
};

}  // namespace engine
