#pragma once
// The 2D physics of a scene: a scene system that steps the rigid bodies and reports contacts.
// It comes to life with the first rigid body or collider that is enabled; game code does not call
// it. Zero gravity, no sleeping (a still body with nothing but triggers is only left out of the
// step, which could not move it), one step per fixed step of the frame (see Scene::Frame):
//
//   1. transforms to bodies: an object moved by code since the last step is teleported there
//   2. the simulation step
//   3. bodies to transforms: dynamic and kinematic bodies write back position (and rotation, if
//      not frozen) and velocity
//   4. contact hooks, from the pair list kept here, never from inside the simulation
//
// Which pairs report:
//   - trigger hooks when either collider is a trigger and at least one of the two has a rigid
//     body (of any type): the shapes overlap, nothing is pushed;
//   - collision hooks when both are solid and touching, which needs a dynamic body on at least
//     one side; dynamic bodies push each other, kinematic ones push without being pushed;
//   - colliders on the same body never report against each other;
//   - a hook goes only to behaviours whose kind has its own (Behaviour::heardContacts), and a pair
//     that no behaviour on either side hears for its kind is not kept at all: a behaviour added
//     to an object later hears its pairs begin on the next step.
// Enter comes on the step a pair starts to touch, Stay on every later step while it touches, Exit
// on the step it stops, or at once when either collider is disabled, its rigid body is disabled, or
// its object is deactivated or removed. A collider whose own rigid body (or the nearest one up its
// parents) is disabled touches nothing until the body is enabled again. A pair reports once however
// many parts its colliders have.
//
// Crowds (RigidBody::SetCrowd): a walker within 40 units of another dynamic body with a solid
// shape (the hero) is simulated with the walkers around it, so that body meets a wall; the others
// make no simulation contacts with walkers and rest through the simulation, and after it a crowd
// pass of the engine's own separates every touching pair of walkers with a far one among them with
// the simulation's position-solver arithmetic. Two walkers, near or far, only push each other:
// their contacts report no collision hooks; a walker's contacts with everything else report as
// any body's do.
//
// Who is told: every active, enabled behaviour on the collider's object and, when the collider
// belongs to a parent's body, on that body's object; each side gets the other side's collider.
// Every object told a pair's Enter is told its Exit: a parent whose body is disabled hears its
// child's contacts end (and begin again when the body is back).
// Hooks may remove, deactivate or disable anything: a pair that has ended gets no later hook.
// Templates never have bodies; a clone gets its own when it becomes active.

#include <memory>

#include "engine/scene/Scene.h"

namespace engine {

class Collider;
class RigidBody;

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep(float dt) override;
    // On by default; off, crowd walkers are simulated as every other body (for comparisons).
    void SetCrowdPass(bool on);

private:
    friend class RigidBody;
    friend class Collider;
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Apply(RigidBody& body);          // settings changed by code
    void ApplyVelocity(RigidBody& body);  // only the velocity: set by many bodies every frame
    void Add(Collider& collider);
    void Remove(Collider& collider);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
