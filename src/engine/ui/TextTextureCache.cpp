#include "engine/ui/TextTextureCache.h"

namespace engine {

TextTextureCache::~TextTextureCache() = default;  // the renderer frees its textures itself

const TextTexture* TextTextureCache::Get(Renderer& renderer, const TextKey& key) {
    if (key.text.empty()) return nullptr;
    if (renderer_ != &renderer) {
        Clear();
        renderer_ = &renderer;
    }
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // Text that renders to nothing (only spaces) is remembered too, as an invalid texture.
        RgbaImage image =
            UiFonts::Render(key.face, key.pixelSize, key.outlinePx, key.text, key.wrapWidth, key.align);
        Entry entry;
        if (!image.Empty()) entry.texture = {renderer.CreateTexture(image), image.Width(), image.Height()};
        it = entries_.emplace(key, entry).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture.texture.valid() ? &it->second.texture : nullptr;
}

void TextTextureCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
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
