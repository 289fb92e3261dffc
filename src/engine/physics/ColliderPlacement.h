#pragma once
// Where a collider's shapes sit in the frame of the body that carries them: the physics world
// rebuilds a collider's fixtures whenever this changes (resized, moved on its parent, re-parented,
// trigger switched, another body).

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A collider's shape in the frame of the body that carries it.
struct PlacedShape {
    Collider::Shape shape;
    float angle = 0;  // degrees, for boxes
    friend bool operator==(const PlacedShape&, const PlacedShape&) = default;
};

// Everything a collider's fixtures are built from.
struct ColliderPlacement {
    const RigidBody* body = nullptr;  // null: the collider's own static body
    bool trigger = false;
    std::vector<PlacedShape> shapes;  // empty shapes (zero radius or size) left out
    friend bool operator==(const ColliderPlacement&, const ColliderPlacement&) = default;
};

// Places a collider in the frame of `body`'s object, or of its own object when `body` is null.
// Writes into `out`, reusing its storage, so that a collider looked at every physics step costs
// the heap nothing; `scratch` holds the collider's local shapes meanwhile.
void Place(const Collider& collider, const RigidBody* body, ColliderPlacement& out,
           std::vector<Collider::Shape>& scratch);

}  // namespace engine
