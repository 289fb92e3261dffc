#pragma once
// Textures of rendered text for one renderer, so a label that does not change is rendered once.
// The UiSystem owns one; UiText asks it for its textures while drawing.
//
//   const engine::TextTexture* t = cache.Get(renderer, key);   // null for empty text
//   cache.EndFrame();   // frees textures no label has used for kKeepFrames frames

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/ui/UiFonts.h"

namespace engine {

// What a label asks for. The text is only borrowed for the look-up, so asking for a texture that
// is already made copies nothing.
struct TextKey {
    std::string_view text;
    FontFace face = FontFace::Sans;
    int pixelSize = 0;
    int outlinePx = 0;  // 0: the glyphs; otherwise their rim
    int wrapWidth = 0;
    TextLineAlign align = TextLineAlign::Left;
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
    // A made texture's key, holding its own copy of the text.
    struct StoredKey {
        std::string text;
        TextKey look;  // its own text left empty: `text` stands for it
    };
    // Orders stored keys and borrowed ones alike, so a borrowed key finds its entry.
    struct KeyOrder {
        using is_transparent = void;
        bool operator()(const StoredKey& a, const StoredKey& b) const;
        bool operator()(const StoredKey& a, const TextKey& b) const;
        bool operator()(const TextKey& a, const StoredKey& b) const;
    };
    Renderer* renderer_ = nullptr;
    std::map<StoredKey, Entry, KeyOrder> entries_;
    long long frame_ = 0;
};

}  // namespace engine
