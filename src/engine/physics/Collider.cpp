/*
 * Enters a collider into the physics world while it is enabled, and finds its body by walking up
 * the parents.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

RigidBody* Collider::attachedRigidbody() const {
    for (const SceneObject* o = &sceneObject(); o; o = o->parent()) {
        // Passes over disabled bodies, so an enabled one further up can be returned while
        // bodyDisabled() is also true.
        if (RigidBody* body = o->GetComponent<RigidBody>(); body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

bool Collider::bodyDisabled() const {
    const RigidBody* body = nearestRigidbody();
    return body && !body->isActiveAndEnabled();
}

RigidBody* Collider::nearestRigidbody() const {
    for (const SceneObject* o = &sceneObject(); o; o = o->parent()) {
        if (RigidBody* body = o->GetComponent<RigidBody>()) return body;
    }
    return nullptr;
}

void Collider::OnEnable() {
    scene().System<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    // Without a world there is nothing to leave.
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace engine
