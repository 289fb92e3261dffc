/*
 * Each setter stores its value in the component first, so it holds even before a physics world
 * exists, and most then pass the change on to the scene's world if there is one.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void RigidBody::SetType(BodyType type) {
    type_ = type;
    Changed();
}

// Skips Changed() so that a per-frame velocity update does not reapply every other setting.
void RigidBody::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->ApplyVelocity(*this);
}

void RigidBody::SetMass(float mass) {
    mass_ = mass;
    Changed();
}

void RigidBody::SetLinearDamping(float damping) {
    linearDamping_ = damping;
    Changed();
}

void RigidBody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    Changed();
}

// Only stores the flag; no Apply follows.
void RigidBody::SetCrowd(bool crowd) {
    crowd_ = crowd;
}

void RigidBody::Changed() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->Apply(*this);
}

// System, unlike the FindSystem used elsewhere here, brings the world to life if this is its first
// body.
void RigidBody::OnEnable() {
    scene().System<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace engine
