/*
 * Converts a collider's local shapes into the space of the body that carries it, with scale baked
 * in. Place collects the shapes, and ToFrame moves each centre up the parent chain.
 */
#include "engine/physics/ColliderPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Places `p`, a point in `object`'s local space, in the local space of its ancestor `frame`.
Vec2 ToFrame(Vec2 p, const SceneObject& object, const SceneObject& frame, float& angle) {
    angle = 0;
    // The frame must be the object itself or an ancestor, or the walk would run off the root. With
    // no body the two are the same, and the angle stays 0.
    for (const SceneObject* o = &object; o != &frame; o = o->parent()) {
        Vec3 scaled = Scale(Vec3{p}, o->localScale());
        p = o->localPosition().xy() + Rotate(scaled.xy(), o->localRotation());
        angle += o->localRotation();
    }
    Vec3 scale = frame.lossyScale();  // Box2D bodies have no scale: it goes into the shapes
    return {p.x * scale.x, p.y * scale.y};
}

}  // namespace

void Place(const Collider& collider, const RigidBody* body, ColliderPlacement& out,
           std::vector<Collider::Shape>& scratch) {
    out.body = body;
    out.trigger = collider.isTrigger;
    out.shapes.clear();
    scratch.clear();
    collider.AppendShapes(scratch);
    const SceneObject& object = collider.sceneObject();
    const SceneObject& frame = body ? body->sceneObject() : object;
    Vec3 scale = object.lossyScale();
    // Mirrored objects have negative scale, but sizes must stay positive: scale (-2, 3) turns
    // radius 0.5 into 1.5 and a 1 by 1 box into 2 by 3.
    Vec2 size{std::fabs(scale.x), std::fabs(scale.y)};
    for (Collider::Shape s : scratch) {
        float angle = 0;
        s.center = ToFrame(s.center, object, frame, angle);
        s.radius *= std::max(size.x, size.y);
        s.size = {s.size.x * size.x, s.size.y * size.y};
        bool empty = s.kind == Collider::Shape::Kind::Circle ? s.radius <= 0 : s.size.x <= 0 || s.size.y <= 0;
        if (!empty) out.shapes.push_back({s, angle});
    }
}

}  // namespace engine
