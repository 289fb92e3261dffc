#pragma once
// Shows a sprite on its scene object. The WorldRenderer draws every active one the main camera
// sees, back to front by sorting layer, then sortingOrder, then creation order.
//
//   auto& sr = hero.AddComponent<engine::SpriteRenderer>();
//   sr.sprite = *library.Find("hero", 0);       // see SpriteLibrary.h
//   sr.sortingLayerName = "Player";
//   sr.sortingOrder = -100 * y;                 // lower on the field draws in front
//   sr.color = {1, 1, 1, 0.5f};                 // tint and see-through
//   sr.flipX = true;                            // mirrored around the sprite's pivot
//   sr.material = engine::Material::Garlic;     // the bright power-up look
//
// The sprite is placed by its pivot at the object's world position, turned by its world rotation
// and sized by its lossy scale (a negative x scale mirrors, as flipX does). The object's z is its
// depth: the camera's perspective shows it smaller the farther it is.

#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

namespace engine {

enum class Material {
    Normal,
    Garlic,  // the garlic power's glow: the sprite tinted by `color`, then that light added on top
};

class SpriteRenderer final : public Cloneable<SpriteRenderer, Behaviour> {
public:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Material material = Material::Normal;

    // The sprite's axis-aligned bounds in world units: x, y the lower-left corner (y up), w, h
    // the size. A zero-size rect at the object's position when there is no sprite.
    RectF bounds() const;
    // The four corners in world space, clockwise from the frame's top-left pixel as drawn.
    void WorldCorners(Vec2 corners[4]) const;

    // Grows with every renderer made, clones included: the last tie-break of the draw order.
    std::uint64_t creationIndex() const { return creation_.index; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A copy is a new renderer, so it takes a new number.
    struct CreationStamp {
        CreationStamp();
        CreationStamp(const CreationStamp&) : CreationStamp() {}
        CreationStamp& operator=(const CreationStamp&) = delete;
        std::uint64_t index;
    };
    CreationStamp creation_;
    // Where it stands in its scene's draw list, -1 while out of it; a copy is in no list yet.
    friend class SpriteDrawList;
    struct DrawSlot {
        DrawSlot() = default;
        DrawSlot(const DrawSlot&) {}
        DrawSlot& operator=(const DrawSlot&) = delete;
        int index = -1;
    };
    DrawSlot slot_;
};

}  // namespace engine
