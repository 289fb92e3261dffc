#pragma once
// Colliders give scene objects a 2D shape for contacts. A collider joins the rigid body on its own
// object or, failing that, the nearest one up the parents; with no body anywhere it is a static
// shape that follows its object's transform.
//
//   auto& circle = ring.AddComponent<engine::CircleCollider>();   // ring: a child of the hero
//   circle.isTrigger = true;
//   circle.radius = 1.5f;             // may change at any time; used from the next physics step
//   circle.SetEnabled(false);         // ends its contacts at once (exit hooks), like deactivation
//
// Solid colliders collide (and dynamic bodies push each other); a trigger only reports overlaps.
// Contact hooks are in Behaviour.h; which pairs report what is told in PhysicsWorld.h.
// Shapes follow the object's scale: a circle's radius by the larger axis, boxes per axis.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class RigidBody;

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{};  // centre of the shape in the object's local space

    // The enabled rigid body this collider moves with: on its object or the nearest parent; null
    // for a static collider.
    RigidBody* attachedRigidbody() const;
    // The nearest rigid body on its object or up the parents is there but disabled: the collider
    // is out of the simulation meanwhile.
    bool bodyDisabled() const;
    // The nearest rigid body on its object or up the parents, enabled or not; null if none.
    RigidBody* nearestRigidbody() const;

    // A primitive of the collider, in the object's local space (offset included).
    struct Shape {
        enum class Kind { Circle, Box };
        Kind kind = Kind::Circle;
        Vec2 center{};
        float radius = 0;  // circles
        Vec2 size{};       // boxes: full width and height
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    virtual void AppendShapes(std::vector<Shape>& out) const = 0;

protected:
    Collider() = default;
    Collider(const Collider&) = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
