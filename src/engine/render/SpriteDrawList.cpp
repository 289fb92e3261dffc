/*
 * Holds pointers to renderers it does not own and puts them in drawing order on request, looking
 * up each layer's place once per sort rather than in every comparison.
 */
#include "engine/render/SpriteDrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteDrawList::Add(SpriteRenderer& sprite) {
    // A renderer that joins twice must not be drawn twice, and Remove takes out one entry only.
    if (std::find(sprites_.begin(), sprites_.end(), &sprite) == sprites_.end()) sprites_.push_back(&sprite);
}

void SpriteDrawList::Remove(SpriteRenderer& sprite) {
    auto it = std::find(sprites_.begin(), sprites_.end(), &sprite);
    if (it == sprites_.end()) return;
    *it = sprites_.back();  // the list is sorted before every use, so its order does not matter
    sprites_.pop_back();
}

const std::vector<SpriteRenderer*>& SpriteDrawList::Sorted() {
    keyed_.clear();
    for (SpriteRenderer* s : sprites_)
        keyed_.push_back({layers_.OrderOf(s->sortingLayerName), s->sortingOrder, s->creationIndex(), s});
    std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.layer, a.order, a.creation) < std::tie(b.layer, b.order, b.creation);
    });
    // Both lists have the same length here, so the sorted pointers replace the old ones exactly.
    for (std::size_t i = 0; i < keyed_.size(); ++i)
        sprites_[i] = keyed_[i].sprite;
    return sprites_;
}

}  // namespace engine
