/*
 * Keeps rendered text as textures, looked up by text and look, and frees those that go unused. Get
 * renders on a miss and stamps the entry with the current frame; EndFrame advances that frame
 * count and drops old entries. The cache serves one renderer at a time.
 */
#include "engine/ui/TextTextureCache.h"

#include <tuple>

namespace engine {

namespace {

// All three comparisons go through this one field order, so borrowed and stored keys sort alike. A
// field left out here would make two different looks share a texture.
auto Fields(std::string_view text, const TextKey& k) {
    return std::make_tuple(text, k.face, k.pixelSize, k.outlinePx, k.wrapWidth, k.align);
}

}  // namespace

bool TextTextureCache::KeyOrder::operator()(const StoredKey& a, const StoredKey& b) const {
    return Fields(a.text, a.look) < Fields(b.text, b.look);
}

bool TextTextureCache::KeyOrder::operator()(const StoredKey& a, const TextKey& b) const {
    return Fields(a.text, a.look) < Fields(b.text, b);
}

bool TextTextureCache::KeyOrder::operator()(const TextKey& a, const StoredKey& b) const {
    return Fields(a.text, a) < Fields(b.text, b.look);
}

TextTextureCache::~TextTextureCache() = default;  // the renderer frees its textures itself

const TextTexture* TextTextureCache::Get(Renderer& renderer, const TextKey& key) {
    if (key.text.empty()) return nullptr;
    if (renderer_ != &renderer) {
        // Clear must come before the switch, because it destroys the textures through the renderer
        // that made them, which must still be alive.
        Clear();
        renderer_ = &renderer;
    }
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // Text that renders to nothing (only spaces) is remembered too, as an invalid texture.
        StoredKey stored{std::string(key.text), key};
        // The caller's text may not outlive this call, so the stored key must not keep a view of
        // it.
        stored.look.text = {};
        RgbaImage image =
            UiFonts::Render(key.face, key.pixelSize, key.outlinePx, stored.text, key.wrapWidth, key.align);
        Entry entry;
        if (!image.Empty()) entry.texture = {renderer.CreateTexture(image), image.Width(), image.Height()};
        it = entries_.emplace(std::move(stored), entry).first;
    }
    it->second.lastUsed = frame_;
    // The pointer leads into the map entry, so it holds only until EndFrame or Clear erases that
    // entry.
    return it->second.texture.texture.valid() ? &it->second.texture : nullptr;
}

void TextTextureCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used at frame 10 stays through frame 130 and goes at 131.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (renderer_ && it->second.texture.texture.valid())
                renderer_->DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextTextureCache::Clear() {
    if (renderer_) {
        for (auto& [key, entry] : entries_) {
            if (entry.texture.texture.valid()) renderer_->DestroyTexture(entry.texture.texture);
        }
    }
    entries_.clear();
    renderer_ = nullptr;
}

}  // namespace engine
