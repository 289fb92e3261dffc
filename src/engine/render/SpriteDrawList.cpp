#include "engine/render/SpriteDrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/SpriteRenderer.h"

namespace engine {

// Each renderer knows its place in the list, so that joining and leaving cost the same however
// many sprites there are (a volley's damage numbers come and go among thousands).
void SpriteDrawList::Add(SpriteRenderer& sprite) {
    if (sprite.slot_.index >= 0) return;
    sprite.slot_.index = static_cast<int>(sprites_.size());
    sprites_.push_back(&sprite);
}

void SpriteDrawList::Remove(SpriteRenderer& sprite) {
    const int at = sprite.slot_.index;
    if (at < 0) return;
    SpriteRenderer* last = sprites_.back();  // the list is sorted before every use: its order does not matter
    sprites_[static_cast<std::size_t>(at)] = last;
    last->slot_.index = at;
    sprites_.pop_back();
    sprite.slot_.index = -1;
}

const std::vector<SpriteRenderer*>& SpriteDrawList::Sorted() {
    keyed_.clear();
    for (SpriteRenderer* s : sprites_)
        keyed_.push_back({layers_.OrderOf(s->sortingLayerName), s->sortingOrder, s->creationIndex(), s});
    std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.layer, a.order, a.creation) < std::tie(b.layer, b.order, b.creation);
    });
    for (std::size_t i = 0; i < keyed_.size(); ++i) {
        sprites_[i] = keyed_[i].sprite;
        sprites_[i]->slot_.index = static_cast<int>(i);
    }
    return sprites_;
}

}  // namespace engine
