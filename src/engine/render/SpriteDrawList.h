#pragma once
// The scene's list of sprite renderers to draw, and its sorting layer table. Sprite renderers
// join it when they become active and enabled and leave it when they stop (or are removed), so
// the list only ever holds live renderers.
//
//   engine::SpriteDrawList& list = scene.System<engine::SpriteDrawList>();
//   list.layers().Set({"Background", "Default", "Player"});
//   for (engine::SpriteRenderer* sprite : list.Sorted()) ...   // back to front
//
// Back to front means: sorting layer order, then sortingOrder, then creation order (a clone is
// newer than everything that existed when it was made).

#include <cstdint>
#include <vector>

#include "engine/render/SortingLayers.h"
#include "engine/scene/Scene.h"

namespace engine {

class SpriteRenderer;

class SpriteDrawList : public SceneSystem {
public:
    explicit SpriteDrawList(Scene&) {}

    SortingLayers& layers() { return layers_; }
    const SortingLayers& layers() const { return layers_; }

    void Add(SpriteRenderer& sprite);
    void Remove(SpriteRenderer& sprite);
    int size() const { return static_cast<int>(sprites_.size()); }

    // The renderers back to front; valid until a renderer joins or leaves.
    const std::vector<SpriteRenderer*>& Sorted();

private:
    struct Keyed {
        int layer;
        int order;
        std::uint64_t creation;
        SpriteRenderer* sprite;
    };
    SortingLayers layers_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<Keyed> keyed_;  // kept between frames so sorting allocates nothing
};

}  // namespace engine
